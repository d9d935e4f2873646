// The whole program driven as a user drives it: input events on the real
// controls, checked against what the window shows.

#include <QListWidgetItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "fresh_window.h"
#include "histogram.h"
#include "locus_values.h"
#include "main_window.h"
#include "program_start.h"
#include "random_source.h"
#include "simulation.h"

namespace {

// Sends key presses and mouse clicks to the controls of the fixture's window, then compares its
// boxes, labels and bars with the global ModelState or with figures worked out here. Populations
// are counted through genState: a test saves it as a mark before acting, and the distance the
// generator has moved since, divided by the draws one population takes, gives the count. The fixed
// cases cover start-up, single controls and the ends of a range. The last test plays a long seeded
// mix of actions and checks rules that hold for whichever state results.
class Window : public FreshWindow {
 protected:
  // Populations drawn since `mark`, a generator state taken earlier.
  long PopulationsSince(std::uint32_t mark) const {
    const long draws = DrawsBetween(mark, genState, 10 * DrawsPerPopulation);
    // A negative count means genState was not reached within ten populations of the mark. The
    // checks are EXPECT ones because a fatal ASSERT can't be used in a function that returns a
    // value.
    EXPECT_GE(draws, 0);
    // A remainder would mean that a population was drawn in part, or that something else used the
    // generator.
    EXPECT_EQ(draws % DrawsPerPopulation, 0);
    return draws / DrawsPerPopulation;
  }

  std::vector<int> BarHeights() const {
    std::vector<int> h;
    for (TShape* bar : form->gBar) h.push_back(bar->Height());
    return h;
  }

  void ClickGene(int item) {
    // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
    // coordinates, so the click goes there and not to the list itself.
    QListWidget* list = form->Gene;
    const QPoint at = list->visualItemRect(list->item(item)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  }
};

TEST_F(Window, StartUpShowsTheValueTableAndTheSecondPopulation) {
  // The figures follow from a = 0.5, d = 0 and p = 0.5 for the first gene. For example, gfminaBox
  // is 0.25 * -0.5 = -0.125, and qtlVarA is 0.5 * 0.5 * 0.5 = 0.125, shown as 0.13 because a half
  // goes away from zero.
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
  // The d bar is centred: position 50 stands for d = (50 - 50) * 0.02 = 0.
  EXPECT_EQ(form->dBar->Position(), 50);
  EXPECT_EQ(form->pBar->Position(), 50);
  EXPECT_EQ(form->proSpecVarlabel->Caption(), "0.20");
  EXPECT_EQ(ModelState.proSpecVar, Single(10 * 0.02L));
  EXPECT_EQ(form->minLabel->Caption(), "-4");
  EXPECT_EQ(form->maxLabel->Caption(), "+4");

  // Exactly two populations, both before the window first showed.
  EXPECT_EQ(PopulationsSince(0), 2);

  // The bars show the second population, rebuilt here from the model alone.
  const std::vector<int> shown = BarHeights();
  // The rebuild overwrites the global model, so the shown heights had to be copied out first.
  ResetToProgramStart();
  InitialiseModel();
  ComputeLocusValues(1);
  // Genotypes come before environment, since both take their numbers from one stream. The first
  // pair is drawn only to bring the generator to where the second population starts.
  DrawGenotypes();
  DrawEnvironment();
  DrawGenotypes();
  DrawEnvironment();
  // Scale 4 matches the -4 and +4 labels checked above.
  const Histogram second = ComputeHistogram(4);
  EXPECT_EQ(shown, std::vector<int>(second.barHeight.begin(), second.barHeight.end()));
  EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 200);
  for (TShape* bar : form->gBar) EXPECT_EQ(bar->Top() + bar->Height(), 210);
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
  // Only the a bar has to move, from 50 to 0. The second gene's d and p equal the first's, so
  // their bars stay put and a single population results.
  ClickGene(1);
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
  ClickGene(1);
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
  // Heights are scaled by the fullest class of the whole population, not of the selected part.
  // With 100 in the fullest class, a class of 60 with 15 selected falls from 120 to 30 and can't
  // rise.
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
    // ComputeHistogram works on the population now stored, so the expected heights belong to the
    // last of the two draws.
    EXPECT_EQ(BarHeights(), [&] {
      const Histogram h = ComputeHistogram(c.position);
      return std::vector<int>(h.barHeight.begin(), h.barHeight.end());
    }());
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
        // Each addition is done in Extended and rounded to Single, locus 1 before locus 2, because
        // the comparison below is for exact equality.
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

// Thousands of random user actions; after each one, what must always hold.
TEST_F(Window, RandomUserActionsKeepTheInvariants) {
  // The fixed seed repeats the same run, so a failing step number can be reached again.
  std::mt19937 rng(20261215);
  // Gives 0 to n - 1, so each argument below must equal the length of the array it indexes.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  TScrollBar* bars[] = {form->aBar, form->dBar, form->pBar};
  TTrackBar* tracks[] = {form->proSpecVarBar, form->TrackBar1};
  TRadioButton* radios[] = {form->gALL, form->gA11, form->gA12, form->gA22,
                            form->gB11, form->gB12, form->gB22};
  const Qt::Key barKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
  const Qt::Key trackKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                               Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

  for (int step = 0; step < 3000; ++step) {
    switch (pick(5)) {
      case 0: {
        TScrollBar* bar = bars[pick(3)];
        bar->setFocus();
        QTest::keyClick(bar, barKeys[pick(4)]);
        break;
      }
      case 1: ClickGene(pick(2)); break;
      case 2: QTest::mouseClick(radios[pick(7)], Qt::LeftButton); break;
      case 3: {
        TTrackBar* track = tracks[pick(2)];
        track->setFocus();
        QTest::keyClick(track, trackKeys[pick(6)]);
        break;
      }
      default: QTest::mouseClick(form->GenoBox, Qt::LeftButton, {}, QPoint(pick(237), pick(251)));
    }
    SCOPED_TRACE("step " + std::to_string(step));

    // ItemIndex counts from 0, loci from 1.
    const Locus L = form->Gene->ItemIndex() + 1;
    ASSERT_EQ(ModelState.curGene, L);
    // These hold for every a, d and p: the genotype frequencies sum to 1, the deviations from the
    // mean weighted by them sum to 0, and -a + d + a leaves d.
    ASSERT_EQ(form->PPopBox->Text(), "1.000");
    ASSERT_EQ(form->GPPopBox->Text(), "0.000");
    ASSERT_EQ(form->totvalBox->Text(), form->dBox->Text());
    // Exact float equality works because the product is formed in long double and rounded once.
    // For d, position 75 gives 25 * 0.02 = 0.5.
    ASSERT_EQ(ModelState.a[L], Single(form->aBar->Position() * 0.01L));
    ASSERT_EQ(ModelState.d[L], Single((form->dBar->Position() - 50) * 0.02L));
    ASSERT_EQ(ModelState.p[L], Single(form->pBar->Position() * 0.01L));

    int tallest = 0;
    for (TShape* bar : form->gBar) {
      ASSERT_EQ(bar->Top() + bar->Height(), 210);
      ASSERT_GE(bar->Height(), 0);
      ASSERT_LE(bar->Height(), 200);
      tallest = std::max(tallest, bar->Height());
    }
    // Some bar must reach 200 only when no filter is set and at least one individual falls inside
    // the axis. Under a filter the fullest class may be partly unselected, and with nobody counted
    // all heights are 0.
    if (ModelState.genoFilter == 0 && ComputeHistogram(form->TrackBar1->Position()).maxCount > 0) {
      ASSERT_EQ(tallest, 200);
    }
  }
}

}  // namespace
