// Test entry for widget tests: one QApplication for the whole run, with the
// same fixed style as the program.
//
// A run under a locale of its own names the decimal separator that its
// locale must give: --decimal_separator=, (ctest gives it). A locale that is
// missing on the machine leaves "." in force, and the run's tests would pass
// without ever seeing the separator they were run for; so before any test
// the window's number format must write that separator, and the C library's
// must too, or the run fails at once. It fails outside GoogleTest, whose
// failure in a global set-up reports every test as skipped, which ctest
// counts as no failure.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "text/format_fixed.h"
#include "window/fixed_style.h"

namespace {

constexpr char SeparatorFlag[] = "--decimal_separator=";

// The separator named by --decimal_separator=, if any.
std::optional<QString> SeparatorOfTheRun(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], SeparatorFlag, sizeof SeparatorFlag - 1) == 0)
      return QString::fromLocal8Bit(argv[i] + sizeof SeparatorFlag - 1);
  return std::nullopt;
}

// Why the numbers of this run do not take `separator`; nothing when they do.
std::optional<std::string> SeparatorNotInForce(const QString& separator) {
  const std::string locale = "LC_ALL=" + qEnvironmentVariable("LC_ALL").toStdString();
  if (separator.size() != 1) return std::string(SeparatorFlag) + " takes one character";
  // What the window does when it is created.
  ReadDecimalSeparator();
  const QString written = FormatFixed(0.5f, 3);
  if (written != QLatin1String("0") + separator + QLatin1String("500"))
    return locale + " did not give the window's numbers the separator " + separator.toStdString() +
           ": 0.5 is written \"" + written.toStdString() + "\"";
#ifndef Q_OS_WIN
  if (QString::fromLocal8Bit(std::localeconv()->decimal_point) != separator)
    return locale + " did not give the C library the separator " + separator.toStdString() +
           ": is the locale installed? `make deps` generates it";
#endif
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseFixedStyle();
  ::testing::InitGoogleTest(&argc, argv);
  if (const std::optional<QString> separator = SeparatorOfTheRun(argc, argv)) {
    if (const std::optional<std::string> problem = SeparatorNotInForce(*separator)) {
      std::cerr << "No test run: " << *problem << '\n';
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
