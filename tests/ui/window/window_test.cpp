// The whole program driven as a user drives it: input events on the real
// controls, checked against what the window shows.

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fresh_window.h"
#include "program_start.h"
#include "qstring_in_tests.h"
#include "random_source.h"
#include "user_actions.h"
#include "window/filter_buttons.h"
#include "window/main_window.h"
#include "window_oracle.h"

namespace {

class Window : public FreshWindow {
 protected:
  // Populations drawn since `mark`, a generator state taken earlier.
  long PopulationsSince(std::uint32_t mark) const {
    const long draws = DrawsBetween(mark, genState, 10 * DrawsPerPopulation);
    EXPECT_GE(draws, 0);
    EXPECT_EQ(draws % DrawsPerPopulation, 0);
    return draws / DrawsPerPopulation;
  }

  std::vector<int> BarHeights() const {
    std::vector<int> h;
    for (TShape* bar : form->gBar) h.push_back(bar->Height());
    return h;
  }
};

TEST_F(Window, StartUpShowsTheValueTableAndTheSecondPopulation) {
  const struct {
    TEdit* box;
    const char* text;
  } expected[] = {
      {form->alabel, "0.50"},          {form->dlabel, "0.00"},
      {form->p1Box, "0.500"},          {form->p2Box, "0.500"},
      {form->a2a2Box, "0.250"},        {form->a1a2Box, "0.500"},
      {form->a1a1Box, "0.250"},        {form->minusaBox, "-0.500"},
      {form->dBox, "0.000"},           {form->plusaBox, "0.500"},
      {form->meanminusaBox, "-0.500"}, {form->meandBox, "0.000"},
      {form->meanplusaBox, "0.500"},   {form->totvalBox, "0.000"},
      {form->gfminaBox, "-0.125"},     {form->gfdBox, "0.000"},
      {form->gfplusaBox, "0.125"},     {form->GPopBox, "0.000"},
      {form->PPopBox, "1.000"},        {form->GPPopBox, "0.000"},
      {form->qtlVarA, "0.13"},         {form->qtlVarB, "0.00"},
      {form->qtlDVarA, "0.00"},        {form->qtlDVarB, "0.00"},
  };
  for (const auto& e : expected) EXPECT_EQ(e.box->Text(), e.text) << e.box->objectName().toStdString();

  EXPECT_EQ(form->aBar->Position(), 50);
  EXPECT_EQ(form->dBar->Position(), 50);
  EXPECT_EQ(form->pBar->Position(), 50);
  EXPECT_EQ(form->proSpecVarlabel->Caption(), "0.20");
  EXPECT_EQ(ModelState.proSpecVar, Single(10 * 0.02L));
  EXPECT_EQ(form->minLabel->Caption(), "-4");
  EXPECT_EQ(form->maxLabel->Caption(), "+4");

  // Exactly two populations, both before the window first showed.
  EXPECT_EQ(PopulationsSince(0), 2);

  // The bars show the second population, worked out afresh from the draws.
  ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheModel(*form));
  const std::vector<int> shown = BarHeights();
  EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 200);
  for (TShape* bar : form->gBar) EXPECT_EQ(bar->Top() + bar->Height(), 210);
}

// Gene A's states whose figures lie within a float's rounding of a half of
// their last digit: each box shows the digits of its long double, where the
// figure rounded to float first would show the neighbour (the values were
// worked out over every state of the bars).
TEST_F(Window, FiguresNextToAHalfShowTheDigitsOfTheirLongDouble) {
  const struct {
    int a, d, p;  // bar positions
    TEdit* TForm1::*box;
    const char* text;
  } cases[] = {
      {3, 30, 30, &TForm1::gfminaBox, "0.074"},    // 0.0735000004172
      {1, 4, 75, &TForm1::gfdBox, "-0.217"},       // -0.2174999937415
      {2, 14, 75, &TForm1::gfplusaBox, "0.158"},   // 0.1575000006706
      {10, 100, 5, &TForm1::qtlVarA, "0.10"},      // 0.0950000013411
      {63, 47, 25, &TForm1::qtlVarA, "0.13"},      // 0.1349999981560
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a " << c.a << ", d " << c.d << ", p " << c.p);
    SetBars(c.a, c.d, c.p);
    EXPECT_EQ(((*form).*c.box)->Text(), c.text);
    ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheModel(*form));
  }
}

TEST_F(Window, ArrowKeyOnPBarDrawsOnePopulation) {
  const std::uint32_t mark = genState;
  form->pBar->setFocus();
  QTest::keyClick(form->pBar, Qt::Key_Right);
  EXPECT_EQ(form->pBar->Position(), 51);
  EXPECT_EQ(ModelState.p[1], Single(51 * 0.01L));
  EXPECT_EQ(form->p1Box->Text(), "0.510");
  EXPECT_EQ(form->p2Box->Text(), "0.490");
  EXPECT_EQ(form->a1a2Box->Text(), "0.500");  // 2 * 0.51 * 0.49 = 0.4998
  EXPECT_EQ(PopulationsSince(mark), 1);
}

TEST_F(Window, ChoosingGeneBFirstDrawsExactlyOnePopulation) {
  const std::uint32_t mark = genState;
  ClickGeneItem(*form, 1);
  EXPECT_EQ(ModelState.curGene, 2);
  EXPECT_EQ(form->aBar->Position(), 0);
  EXPECT_EQ(form->alabel->Text(), "0.00");
  EXPECT_EQ(form->dlabel->Text(), "0.00");
  EXPECT_EQ(form->p1Box->Text(), "0.500");
  EXPECT_EQ(form->meanminusaBox->Text(), "0.000");
  EXPECT_EQ(form->meanplusaBox->Text(), "0.000");
  EXPECT_EQ(PopulationsSince(mark), 1);

  // Choosing the locus that is already current draws nothing.
  const std::uint32_t again = genState;
  ClickGeneItem(*form, 1);
  EXPECT_EQ(genState, again);
}

TEST_F(Window, GenotypeFilterRedrawsTheStoredPopulation) {
  const std::uint32_t mark = genState;
  const std::vector<int> all = BarHeights();
  QTest::mouseClick(form->gA11, Qt::LeftButton);
  EXPECT_TRUE(form->gA11->Checked());
  EXPECT_EQ(ModelState.genoFilter, 1);
  EXPECT_EQ(genState, mark);  // no number drawn
  const std::vector<int> filtered = BarHeights();
  EXPECT_NE(filtered, all);
  for (std::size_t k = 0; k < all.size(); ++k) EXPECT_LE(filtered[k], all[k]);

  QTest::mouseClick(form->gALL, Qt::LeftButton);
  EXPECT_EQ(ModelState.genoFilter, 0);
  EXPECT_EQ(BarHeights(), all);
  EXPECT_EQ(genState, mark);
}

TEST_F(Window, ScaleTrackBarAtBothEnds) {
  const struct {
    Qt::Key key;
    int position;
    const char *min, *max;
  } cases[] = {{Qt::Key_Home, 1, "-1", "+1"}, {Qt::Key_End, 10, "-10", "+10"}};
  for (const auto& c : cases) {
    const std::uint32_t mark = genState;
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, c.key);
    EXPECT_EQ(form->TrackBar1->Position(), c.position);
    EXPECT_EQ(form->minLabel->Caption(), c.min);
    EXPECT_EQ(form->maxLabel->Caption(), c.max);
    // The move and the end of the key press each draw a population.
    EXPECT_EQ(PopulationsSince(mark), 2);
    ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheModel(*form));
  }
}

TEST_F(Window, ZeroResidualVarianceLeavesOnlyGeneticValues) {
  form->proSpecVarBar->setFocus();
  QTest::keyClick(form->proSpecVarBar, Qt::Key_Home);
  EXPECT_EQ(form->proSpecVarBar->Position(), 0);
  EXPECT_EQ(form->proSpecVarlabel->Caption(), "0.00");
  EXPECT_EQ(ModelState.proSpecVar, 0.0f);
  for (int i = 0; i < PopSize; ++i) {
    EXPECT_EQ(ModelState.indEnv[i], 0.0f);
    const Single genetic = [&] {
      Single sum = 0;
      for (Locus L = 1; L <= 2; ++L) {
        switch (ModelState.indGeno[i][L]) {
          case A1A1: sum = Single(Extended(sum) + ModelState.meanplusa[L]); break;
          case A1A2: sum = Single(Extended(sum) + ModelState.meand[L]); break;
          default: sum = Single(Extended(sum) + ModelState.meanminusa[L]); break;
        }
      }
      return sum;
    }();
    ASSERT_EQ(ModelState.indPhen[i], genetic) << "individual " << i;
  }
}

// ------------------------------------------------------------ random actions

// What the window must show after any action, worked out from the model and
// from what the user did, never from the window's own handlers.
class Oracle {
 public:
  explicit Oracle(TForm1& form) : f_(form), checked_(form.gALL) {}

  // Plays the action and compares the whole window with the model.
  void Check(const UserAction& action) {
    SCOPED_TRACE(Describe(f_, action));
    const long populations = PopulationsDrawnBy(action);
    const std::uint32_t mark = genState;
    const std::int64_t counted = f_.PopulationsDrawn();
    Play(f_, action);
    if (action.kind == UserAction::ClickFilter)
      checked_ = FilterButton(f_, action.control);

    const long draws = DrawsBetween(mark, genState, 4 * DrawsPerPopulation);
    ASSERT_GE(draws, 0) << "more populations than any action draws";
    ASSERT_EQ(draws % DrawsPerPopulation, 0);
    ASSERT_EQ(draws / DrawsPerPopulation, populations) << "populations drawn";
    ASSERT_EQ(f_.PopulationsDrawn() - counted, populations) << "populations counted";

    // The filter: the button the user clicked last.
    ASSERT_TRUE(checked_->Checked()) << checked_->objectName().toStdString();
    // Everything else the window shows, against the model.
    ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheModel(f_));
  }

 private:
  // The position that `key` moves a bar to: a line is one step; a page is
  // one step on a scroll bar, two on a track bar.
  static int Target(const QAbstractSlider* bar, Qt::Key key, int page) {
    int target = bar->value();
    switch (key) {
      case Qt::Key_Left:
      case Qt::Key_Up: target -= 1; break;
      case Qt::Key_Right:
      case Qt::Key_Down: target += 1; break;
      case Qt::Key_PageUp: target -= page; break;
      case Qt::Key_PageDown: target += page; break;
      case Qt::Key_Home: target = bar->minimum(); break;
      default: target = bar->maximum(); break;
    }
    return std::clamp(target, bar->minimum(), bar->maximum());
  }

  // How many new populations the action must draw, from the counting rule.
  long PopulationsDrawnBy(const UserAction& action) const {
    const auto index = static_cast<std::size_t>(action.control);
    switch (action.kind) {
      case UserAction::ScrollBarKey: {
        // A scroll bar draws one when its position changes.
        const TScrollBar* bar = UserAction::ScrollBars(f_)[index];
        return Target(bar, action.key, 1) != bar->Position() ? 1 : 0;
      }
      case UserAction::TrackBarKey: {
        // A key on a track bar: a move (when the position changes) and the
        // end of the move, each with its own notification.
        const TTrackBar* bar = UserAction::TrackBars(f_)[index];
        return Target(bar, action.key, 2) != bar->Position() ? 2 : 1;
      }
      case UserAction::ClickGene: {
        // Choosing a gene sets the three bars to that gene's parameters: one
        // population for each bar whose position that moves.
        if (action.control == f_.Gene->ItemIndex()) return 0;
        const Locus L = action.control + 1;
        const struct {
          const TScrollBar* bar;
          float value;
          int scale, offset;
        } bars[] = {{f_.aBar, ModelState.a[L], 100, 0}, {f_.dBar, ModelState.d[L], 50, 50},
                    {f_.pBar, ModelState.p[L], 100, 0}};
        long moved = 0;
        for (const auto& b : bars) moved += ExpectedPosition(b.value, b.scale, b.offset) != b.bar->Position();
        return moved;
      }
      // A filter button redraws the histogram of the stored population; a
      // click on the plot repaints it. Neither draws.
      default: return 0;
    }
  }

  TForm1& f_;
  TRadioButton* checked_;
};

// Thousands of random user actions; after each one the window shows what
// the model says.
TEST_F(Window, RandomUserActionsShowWhatTheModelSays) {
  Oracle oracle(*form);
  const std::vector<UserAction> actions = RandomUserActions(3000, 20261215);
  for (std::size_t step = 0; step < actions.size(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    oracle.Check(actions[step]);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
