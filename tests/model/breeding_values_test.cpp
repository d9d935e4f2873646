#include "breeding_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "locus_values.h"
#include "model_test_support.h"
#include "simulation.h"

namespace {

using BreedingValuesTest = ModelTest;

constexpr std::int32_t Genotypes[] = {A2A2, A1A2, A1A1};

// Over a grid of scroll-bar positions, the frequency-weighted regression
// that quantitative genetics uses: alpha is the slope of the weighted
// least-squares line of genotypic value on the number of A1 alleles, the
// breeding values and dominance deviations split each mean-centred value and
// have mean 0, and their variances are the window's VA and VD.
TEST_F(BreedingValuesTest, FrequencyWeightedRegressionOverTheParameterGrid) {
  for (int aPos = 0; aPos <= 100; aPos += 20) {
    for (int dPos = 0; dPos <= 100; dPos += 15) {
      for (int pPos = 0; pPos <= 100; pPos += 10) {
        SCOPED_TRACE(testing::Message() << "a " << aPos << " d " << dPos << " p " << pPos);
        SetFromPositions(2, aPos, dPos, pPos);
        const Extended a = ModelState.a[2], d = ModelState.d[2], p = ModelState.p[2];
        const Extended f[] = {(1 - p) * (1 - p), 2 * p * (1 - p), p * p};
        const Extended value[] = {-a, d, a};

        Extended meanK = 0, meanG = 0;
        for (int k = 0; k < 3; ++k) {
          meanK += f[k] * k;
          meanG += f[k] * value[k];
        }
        EXPECT_NEAR(AsDouble(PopulationMean(2)), AsDouble(meanG), 1e-15);
        Extended covariance = 0, varianceK = 0;
        for (int k = 0; k < 3; ++k) {
          covariance += f[k] * (k - meanK) * (value[k] - meanG);
          varianceK += f[k] * (k - meanK) * (k - meanK);
        }
        if (varianceK > 0) {
          EXPECT_NEAR(AsDouble(AverageEffect(2)), AsDouble(covariance / varianceK), 1e-12);
        }

        Extended meanBreeding = 0, meanDominance = 0, varianceA = 0, varianceD = 0;
        for (int k = 0; k < 3; ++k) {
          const std::int32_t code = Genotypes[k];
          EXPECT_EQ(GenotypeFrequency(2, code), f[k]);
          const Extended breeding = BreedingValue(2, code);
          const Extended dominance = DominanceDeviation(2, code);
          EXPECT_NEAR(AsDouble(breeding + dominance), AsDouble(MeanCentredValue(2, code)), 1e-6);
          meanBreeding += f[k] * breeding;
          meanDominance += f[k] * dominance;
          varianceA += f[k] * breeding * breeding;
          varianceD += f[k] * dominance * dominance;
        }
        EXPECT_NEAR(AsDouble(meanBreeding), 0, 1e-15);
        EXPECT_NEAR(AsDouble(meanDominance), 0, 1e-15);
        const VarianceComponents v = LocusVariance(2);
        EXPECT_NEAR(AsDouble(varianceA), AsDouble(v.additive), 1e-15);
        EXPECT_NEAR(AsDouble(varianceD), AsDouble(v.dominance), 1e-15);
      }
    }
  }
}

TEST_F(BreedingValuesTest, KnownValues) {
  // a = 0, d = -1, p = 0.2: alpha = -1 * (0.8 - 0.2) = -0.6.
  SetFromPositions(1, 0, 0, 20);
  EXPECT_NEAR(AsDouble(AverageEffect(1)), -0.6, 1e-7);
  EXPECT_NEAR(AsDouble(BreedingValue(1, A1A1)), 2 * 0.8 * -0.6, 1e-7);
  EXPECT_NEAR(AsDouble(BreedingValue(1, A2A2)), -2 * 0.2 * -0.6, 1e-7);
  EXPECT_NEAR(AsDouble(DominanceDeviation(1, A1A2)), 2 * 0.2 * 0.8 * -1, 1e-7);
  // a = 0.03, d = -0.40, p = 0.30: M = -0.18.
  SetFromPositions(1, 3, 30, 30);
  EXPECT_NEAR(AsDouble(PopulationMean(1)), -0.18, 1e-7);
  // The mean that the stored mean-centred values were taken from.
  EXPECT_EQ(ModelState.meanplusa[1], static_cast<Single>(Extended(ModelState.a[1]) - PopulationMean(1)));
  // Genotype code 0 (nothing drawn yet) has no frequency and no value.
  EXPECT_EQ(GenotypeFrequency(1, NoGenotype), 0);
  EXPECT_EQ(BreedingValue(1, NoGenotype), 0);
}

}  // namespace
