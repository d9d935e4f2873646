#include "sample_theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "breeding_values.h"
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

TEST_F(SampleTheoryTest, ExpectationsFromHardyWeinbergAndTheVarianceComponents) {
  SetFromPositions(1, 100, 100, 50);  // a = 1, d = 1, p = 0.5: VA 0.5, VD 0.25
  SetFromPositions(2, 0, 0, 20);      // a = 0, d = -1, p = 0.2: VA 0.1152, VD 0.1024
  ModelState.proSpecVar = 0.2f;
  const Extended residual = ModelState.proSpecVar;

  const SampleExpectation all = ExpectSample(0);
  EXPECT_EQ(all.count, 1000);
  EXPECT_EQ(all.countSd, 0);
  EXPECT_NEAR(AsDouble(all.mean), 0, 1e-6);
  EXPECT_NEAR(AsDouble(all.variance), 0.5 + 0.25 + 0.1152 + 0.1024 + AsDouble(residual), 1e-6);

  // Filter 3: A1A1 at Gene A, frequency p^2 = 0.25; Gene B varies.
  const SampleExpectation a11 = ExpectSample(3);
  EXPECT_EQ(a11.count, 250);
  EXPECT_NEAR(AsDouble(a11.countSd), std::sqrt(1000 * 0.25 * 0.75), 1e-12);
  EXPECT_EQ(a11.genotypeValue, Extended(ModelState.meanplusa[1]));
  EXPECT_NEAR(AsDouble(a11.mean), ModelState.meanplusa[1], 1e-6);
  EXPECT_NEAR(AsDouble(a11.variance), 0.1152 + 0.1024 + AsDouble(residual), 1e-6);
  EXPECT_NEAR(AsDouble(a11.meanSe), std::sqrt(AsDouble(a11.variance) / 250), 1e-15);

  // Filter 4: A2A2 at Gene B, frequency q^2 = 0.64; Gene A varies.
  const SampleExpectation b22 = ExpectSample(4);
  EXPECT_NEAR(AsDouble(b22.count), 640, 1e-4);
  EXPECT_EQ(b22.genotypeValue, Extended(ModelState.meanminusa[2]));
  EXPECT_NEAR(AsDouble(b22.variance), 0.5 + 0.25 + AsDouble(residual), 1e-6);
  // The other gene's contribution is its frequency-weighted mean-centred values.
  Extended contribution = 0;
  for (std::int32_t code : {A2A2, A1A2, A1A1})
    contribution += GenotypeFrequency(1, code) * MeanCentredValue(1, code);
  EXPECT_EQ(b22.otherGenes, contribution);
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
