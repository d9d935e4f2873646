#include "sample_theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "locus_values.h"
#include "model_test_support.h"
#include "simulation.h"

namespace {

using SampleTheoryTest = ModelTest;

// The individuals that filter 0..6 selects, spelled out.
bool Selected(int filter, int i) {
  if (filter == 0) return true;
  const int locus = filter <= 3 ? 1 : 2;
  const int code = filter <= 3 ? filter : filter - 3;
  return ModelState.indGeno[i][locus] == code;
}

TEST_F(SampleTheoryTest, SampleStatisticsEqualADirectComputation) {
  std::mt19937 random(12);
  std::normal_distribution<float> phenotype(0.3f, 1.5f);
  std::uniform_int_distribution<int> genotype(1, 3);
  for (int i = 0; i < PopSize; ++i) {
    ModelState.indPhen[i] = phenotype(random);
    ModelState.indGeno[i][1] = genotype(random);
    ModelState.indGeno[i][2] = genotype(random);
  }
  for (int filter = 0; filter <= 6; ++filter) {
    SCOPED_TRACE(filter);
    double n = 0, sum = 0, squares = 0;
    for (int i = 0; i < PopSize; ++i) {
      if (!Selected(filter, i)) continue;
      n += 1;
      sum += ModelState.indPhen[i];
      squares += double(ModelState.indPhen[i]) * ModelState.indPhen[i];
    }
    const SampleSummary s = SummariseSample(filter);
    EXPECT_EQ(s.count, n);
    EXPECT_NEAR(double(s.mean), sum / n, 1e-12);
    EXPECT_NEAR(double(s.variance), (squares - sum * sum / n) / (n - 1), 1e-9);
  }
}

TEST_F(SampleTheoryTest, EmptyAndSingleSamplesHaveNoSpread) {
  for (int i = 0; i < PopSize; ++i) {
    ModelState.indGeno[i][1] = A1A2;
    ModelState.indGeno[i][2] = A1A2;
    ModelState.indPhen[i] = 1.5f;
  }
  const SampleSummary none = SummariseSample(3);  // A1A1 at Gene A
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.mean, 0);
  EXPECT_EQ(none.variance, 0);
  ModelState.indGeno[7][1] = A1A1;
  ModelState.indPhen[7] = -2.25f;
  const SampleSummary one = SummariseSample(3);
  EXPECT_EQ(one.count, 1);
  EXPECT_EQ(one.mean, -2.25);
  EXPECT_EQ(one.variance, 0);
}

// Gene A: a = 1, d = 1, p = 0.5; Gene B: a = 0, d = -1, p = 0.25; a residual
// variance of 0.25. Worked by hand with exact fractions: Gene A has M = 0.5,
// mean-centred values -1.5, 0.5, 0.5, VA = 0.5, VD = 0.25; Gene B has
// q = 0.75, M = -0.375, mean-centred values 0.375, -0.625, 0.375,
// alpha = -0.5, VA = 0.375 * 0.25 = 0.09375, VD = 0.375^2 = 0.140625. Both
// genes' weighted mean-centred values sum to exactly 0. The square roots are
// those of the exact figures, to 25 digits (python3, decimal).
TEST_F(SampleTheoryTest, ExpectationsFromHardyWeinbergAndTheVarianceComponents) {
  SetFromPositions(1, 100, 100, 50);
  SetFromPositions(2, 0, 0, 25);
  ModelState.proSpecVar = 0.25f;
  const struct {
    std::int32_t filter;
    Extended frequency, count, genotypeValue, variance;
    double countSd, meanSe;
  } cases[] = {
      {0, 1, 1000, 0, 1.234375, 0, 0.03513367330638799003631644},     // everyone
      {3, 0.25, 250, 0.5, 0.484375, 13.69306393762915283642424,        // A1A1 at Gene A: p^2
       0.04401704215414752286442307},
      {4, 0.5625, 562.5, 0.375, 1.0, 15.68737549751391652459073,       // A2A2 at Gene B: q^2
       0.04216370213557839109331858},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    const SampleExpectation e = ExpectSample(c.filter);
    EXPECT_EQ(e.frequency, c.frequency);
    EXPECT_EQ(e.count, c.count);
    EXPECT_EQ(e.genotypeValue, c.genotypeValue);
    EXPECT_EQ(e.otherGenes, 0);
    EXPECT_EQ(e.mean, c.genotypeValue);
    EXPECT_EQ(e.variance, c.variance);
    EXPECT_NEAR(AsDouble(e.countSd), c.countSd, 1e-14);
    EXPECT_NEAR(AsDouble(e.meanSe), c.meanSe, 1e-16);
  }
}

// Where the stored mean-centred values are rounded their weighted sum is not
// 0, and the other gene's expected contribution is that sum. Gene A at the
// bars a 3, d 30, p 30: the exact sum over the stored Singles, with the
// frequencies of the Single p, is 1.0728836912221612e-9 (python3,
// fractions.Fraction). The program's sum carries the rounding of its three
// Extended products and two sums, each within 2^-68 of terms below 0.08.
TEST_F(SampleTheoryTest, OtherGeneContributesItsWeightedMeanCentredValues) {
  SetFromPositions(1, 3, 30, 30);
  SetFromPositions(2, 0, 0, 25);
  const SampleExpectation b22 = ExpectSample(4);
  EXPECT_NEAR(AsDouble(b22.otherGenes), 1.072883691222161235e-9, 2e-20);
  EXPECT_NEAR(AsDouble(b22.mean), 0.375 + 1.072883691222161235e-9, 1e-17);
  // Gene B's own sum is 0, so all individuals expect Gene A's alone.
  EXPECT_EQ(ExpectSample(0).otherGenes, b22.otherGenes);
}

// The theory describes what the simulation draws: over 20 populations the
// sample means and variances of the whole population and of one genotype
// class lie where the expectations and their standard errors say.
TEST_F(SampleTheoryTest, SimulatedPopulationsMatchTheExpectations) {
  SetFromPositions(1, 80, 90, 30);
  SetFromPositions(2, 40, 20, 60);
  ModelState.proSpecVar = 0.1f;
  for (int filter : {0, 2, 6}) {
    SCOPED_TRACE(filter);
    const SampleExpectation e = ExpectSample(filter);
    Extended meanOfMeans = 0, meanOfVariances = 0, meanOfCounts = 0;
    constexpr int Populations = 20;
    for (int run = 0; run < Populations; ++run) {
      DrawGenotypes();
      DrawEnvironment();
      const SampleSummary s = SummariseSample(filter);
      meanOfMeans += s.mean / Populations;
      meanOfVariances += s.variance / Populations;
      meanOfCounts += Extended(s.count) / Populations;
    }
    EXPECT_NEAR(AsDouble(meanOfCounts), AsDouble(e.count), AsDouble(4 * e.countSd) / std::sqrt(Populations) + 1e-9);
    EXPECT_NEAR(AsDouble(meanOfMeans), AsDouble(e.mean), AsDouble(4 * e.meanSe) / std::sqrt(Populations));
    EXPECT_NEAR(AsDouble(meanOfVariances), AsDouble(e.variance), 0.1 * AsDouble(e.variance));
  }
}

}  // namespace
