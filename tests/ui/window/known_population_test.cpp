// The promise "the same actions give the same population", held to a known
// answer: a fixed sequence of user actions from program start, and the
// population CSV it must produce, byte for byte.
//
// The expected file is tests/data/known_population.csv, built into this
// test as the Qt resource ":/known_population.csv", so the test binary
// needs no path to the source tree wherever it runs. The file is a contract:
// faster code, other compilers and other platforms must all give these bytes.
// It changes only when the population of these actions is meant to change.

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "files/open_example.h"
#include "fresh_window.h"
#include "population_csv.h"
#include "window/main_window.h"

namespace {

using KnownPopulation = FreshWindow;

std::string ExpectedCsv(const char* resource = ":/known_population.csv") {
  QFile file(QString::fromLatin1(resource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The first line where two texts differ, numbered from 1, with both lines.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) return "the texts differ only in their line ends";
    if (!moreA || !moreE || lineA != lineE)
      return "line " + std::to_string(n) + ": got \"" + (moreA ? lineA : "<end>") + "\", expected \"" +
             (moreE ? lineE : "<end>") + "\"";
  }
}

void Keys(QWidget* control, Qt::Key key, int times) {
  control->setFocus();
  for (int i = 0; i < times; ++i) QTest::keyClick(control, key);
}

TEST_F(KnownPopulation, FixedActionsGiveTheKnownCsv) {
  // Gene A: p up, a down, d up.
  Keys(form->pBar, Qt::Key_Right, 3);
  Keys(form->aBar, Qt::Key_Left, 2);
  Keys(form->dBar, Qt::Key_Right, 5);
  // Gene B: the switch sets its bars, then a, d and p of its own.
  Keys(form->Gene, Qt::Key_Down, 1);
  Keys(form->aBar, Qt::Key_Right, 4);
  Keys(form->dBar, Qt::Key_Left, 3);
  Keys(form->pBar, Qt::Key_Left, 7);
  // Both track bars, and a filter, which draws nothing.
  Keys(form->proSpecVarBar, Qt::Key_PageDown, 1);
  Keys(form->TrackBar1, Qt::Key_End, 1);
  QTest::mouseClick(form->gB12, Qt::LeftButton);
  // Back to Gene A, and one more change there.
  Keys(form->Gene, Qt::Key_Up, 1);
  Keys(form->dBar, Qt::Key_Left, 1);
  Keys(form->proSpecVarBar, Qt::Key_Left, 1);

  ASSERT_EQ(ModelState.curGene, 1);
  ASSERT_TRUE(form->gB12->Checked());
  const std::string expected = ExpectedCsv();
  ASSERT_FALSE(expected.empty()) << "the resource :/known_population.csv is missing";
  const std::string actual = PopulationCsv(form->PopulationsDrawn());
  EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
}

// A link made on Linux, as a teacher hands it out: a window of Gene B, away
// from its start, at its 37th population. Every platform that opens it must
// show that population, whose CSV is tests/data/link_population.csv.
TEST_F(KnownPopulation, AKnownLinkOpensToTheKnownCsv) {
  ASSERT_TRUE(OpenExampleLink(*form, QStringLiteral("https://school.example/genetics/tarnwick.html"
                                                    "#v=1&gene=B&a=40,12&d=65,30&p=20,71&res=7&scale=6&show=B:A1A2&pop=37")));
  ASSERT_EQ(form->PopulationsDrawn(), 37);
  const std::string expected = ExpectedCsv(":/link_population.csv");
  ASSERT_FALSE(expected.empty()) << "the resource :/link_population.csv is missing";
  const std::string actual = PopulationCsv(form->PopulationsDrawn());
  EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);
}

}  // namespace
