#pragma once
// A window as a user finds it after starting the program: the model and the
// random generator at their program-start state, the window created (with
// its start-up sequence) and shown. The decimal separator is read from the
// system again afterwards, for tests that change it.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model_state.h"
#include "program_start.h"
#include "random_source.h"
#include "text/format_fixed.h"
#include "window/main_window.h"

// The program started afresh in `form`: the window it held gone, the model
// and the generator at their program-start state, a new window created,
// `beforeShow` done with it (what the program does between creating its
// window and showing it), and the window shown. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void StartAfresh(std::unique_ptr<TForm1>& form, const std::function<void(TForm1&)>& beforeShow = {}) {
  form.reset();
  ResetToProgramStart();
  form = std::make_unique<TForm1>();
  if (beforeShow) beforeShow(*form);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QApplication::processEvents();
}

// The histogram's tallest bar (the first of them where several are).
inline TShape* TallestBar(const TForm1& form) {
  TShape* tallest = form.gBar[0];
  for (TShape* bar : form.gBar)
    if (bar->Height() > tallest->Height()) tallest = bar;
  return tallest;
}

class FreshWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAfresh(form)); }
  void TearDown() override { ReadDecimalSeparator(); }

  // Gene L (1 or 2) chosen from code, as a click on it in the list would.
  void ChooseGene(Locus L) {
    form->Gene->SetItemIndex(L - 1);
    form->GeneClick();
  }

  // The three bars of the current gene moved from code; each change of
  // position runs its handler and the whole refresh cycle.
  void SetBars(int aPosition, int dPosition, int pPosition) {
    form->aBar->SetPosition(aPosition);
    form->dBar->SetPosition(dPosition);
    form->pBar->SetPosition(pPosition);
  }

  // Changes of both genes and the residual variance, set from code: a and d
  // of Gene A, then Gene B chosen, its p and the residual variance.
  void ChangeBothGenesAndTheResidualVariance() {
    form->aBar->SetPosition(37);
    form->dBar->SetPosition(19);
    ChooseGene(2);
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
