// Test entry for widget tests: one QApplication for the whole run, with the
// same fixed style as the program.
#include <QApplication>
#include <gtest/gtest.h>

#include "controls.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseFixedStyle();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
