#pragma once
// A window as a user finds it after starting the program: the model and the
// random generator at their program-start state, the window created (with
// its start-up sequence) and shown. The decimal separator is read from the
// system again afterwards, for tests that change it.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "format_fixed.h"
#include "main_window.h"
#include "model_state.h"
#include "program_start.h"
#include "random_source.h"

class FreshWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToProgramStart();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
  }
  void TearDown() override { ReadDecimalSeparator(); }

  // Changes of both genes and the residual variance, set from code: a and d
  // of Gene A, then Gene B chosen, its p and the residual variance.
  void ChangeBothGenesAndTheResidualVariance() {
    form->aBar->SetPosition(37);
    form->dBar->SetPosition(19);
    form->Gene->SetItemIndex(1);
    form->GeneClick();
    form->pBar->SetPosition(71);
    form->proSpecVarBar->SetPosition(7);
    form->proSpecVarBarChange();
  }

  std::unique_ptr<TForm1> form;
};

// A fresh window that is the active one, as when the user has just clicked
// into it; popups it opened are closed after each test.
class ActiveWindow : public FreshWindow {
 protected:
  void SetUp() override {
    FreshWindow::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
    FreshWindow::TearDown();
  }
};
