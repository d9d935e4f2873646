#include "breeding_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "locus_values.h"
#include "model_test_support.h"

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
        const LocusParameters x = ParametersOf(2);
        const Extended f[] = {GenotypeFrequency(x, A2A2), GenotypeFrequency(x, A1A2), GenotypeFrequency(x, A1A1)};
        const Extended value[] = {-x.a, x.d, x.a};

        Extended meanK = 0, meanG = 0;
        for (int k = 0; k < 3; ++k) {
          meanK += f[k] * k;
          meanG += f[k] * value[k];
        }
        EXPECT_NEAR(AsDouble(PopulationMean(x)), AsDouble(meanG), 1e-15);
        Extended covariance = 0, varianceK = 0;
        for (int k = 0; k < 3; ++k) {
          covariance += f[k] * (k - meanK) * (value[k] - meanG);
          varianceK += f[k] * (k - meanK) * (k - meanK);
        }
        if (varianceK > 0) {
          EXPECT_NEAR(AsDouble(AverageEffect(x)), AsDouble(covariance / varianceK), 1e-12);
        }

        Extended meanBreeding = 0, meanDominance = 0, varianceA = 0, varianceD = 0;
        for (int k = 0; k < 3; ++k) {
          const std::int32_t code = Genotypes[k];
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
        const VarianceComponents v = LocusVariance(x);
        EXPECT_NEAR(AsDouble(varianceA), AsDouble(v.additive), 1e-15);
        EXPECT_NEAR(AsDouble(varianceD), AsDouble(v.dominance), 1e-15);
      }
    }
  }
}

// Hand-worked cases of exact binary fractions, compared exactly. The
// breeding values are alpha (k - 2p) for k A1 alleles, alpha the slope of the
// frequency-weighted least-squares line of -a, d, +a on k (a + d (q - p) at
// fixation), and the dominance deviations what they leave of the genotypic
// values less M; worked with python3's fractions.Fraction.
TEST_F(BreedingValuesTest, HandWorkedCases) {
  const struct {
    Single a, d, p;
    Extended breeding[3], dominance[3];  // A2A2, A1A2, A1A1
  } cases[] = {
      {1.0f, 0.5f, 0.25f, {-0.625, 0.625, 1.875}, {-0.0625, 0.1875, -0.5625}},
      {0.0f, -1.0f, 0.25f, {0.25, -0.25, -0.75}, {0.125, -0.375, 1.125}},
      {0.625f, -0.375f, 0.875f, {-1.5859375, -0.6796875, 0.2265625}, {0.57421875, -0.08203125, 0.01171875}},
      {0.75f, -0.5f, 1.0f, {-2.5, -1.25, 0.0}, {1.0, 0.0, 0.0}},  // A1 fixed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " d " << c.d << " p " << c.p);
    ModelState.a[1] = c.a;
    ModelState.d[1] = c.d;
    ModelState.p[1] = c.p;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(BreedingValue(1, Genotypes[k]), c.breeding[k]) << k;
      EXPECT_EQ(DominanceDeviation(1, Genotypes[k]), c.dominance[k]) << k;
    }
    // Genotype code 0 (nothing drawn yet) has no value.
    EXPECT_EQ(BreedingValue(1, NoGenotype), 0);
    EXPECT_EQ(DominanceDeviation(1, NoGenotype), 0);
  }
}

// Bars at a 0, d 0, p 20: a = 0, d = -1 and p the Single nearest 0.2. The
// figures are the exact values for these Singles (python3,
// fractions.Fraction, to 21 digits); the program's are within a few units in
// the last place of Extended.
TEST_F(BreedingValuesTest, ValuesOfAWindowSetting) {
  SetFromPositions(1, 0, 0, 20);
  const long double expected[][2] = {
      {0.240000001192092859981L, 0.0800000023841858087792L},    // A2A2
      {-0.359999992847442662480L, -0.320000003576278668760L},   // A1A2
      {-0.959999986886978184941L, 1.27999999046325685370L},     // A1A1
  };
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(AsDouble(BreedingValue(1, Genotypes[k])), static_cast<double>(expected[k][0]), 3e-16) << k;
    EXPECT_NEAR(AsDouble(DominanceDeviation(1, Genotypes[k])), static_cast<double>(expected[k][1]), 3e-16) << k;
  }
}

}  // namespace
