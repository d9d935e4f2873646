#include "locus_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "extended_reference.h"
#include "model_test_support.h"

namespace {

using LocusValuesTest = ModelTest;

// The stored values for parameters as the scroll bars set them. The expected
// Singles are exact: the scroll bars' Single a, d and p as rationals, M as the
// frequency-weighted sum of -a, d, +a, and each stored value rounded once to
// the nearest Single (python3, fractions.Fraction).
TEST_F(LocusValuesTest, StoredValuesForTypicalParameters) {
  struct Case {
    int aPos, dPos, pPos;
    Single meanminusa, meand, meanplusa, GPop, GPPop;
  };
  const Case cases[] = {
      {50, 50, 50, -0.5f, 0.0f, 0.5f, 0.0f, 0.0f},                // start-up: M = 0
      {50, 75, 50, -0.75f, 0.25f, 0.25f, -0.25f, 0.0f},           // p = 0.5: M = d / 2
      {100, 100, 50, -1.5f, 0.5f, 0.5f, -0.5f, 0.0f},             // M = d / 2 whatever a is
      {40, 65, 100, -0.8f, -0.099999994f, 0.0f, -0.9f, 0.0f},     // p = 1: M = a
      {40, 65, 0, 0.0f, 0.70000005f, 0.8f, 1.5f, 0.0f},           // p = 0: M = -a
      {3, 30, 30, 0.15f, -0.22f, 0.21000001f, 0.14000002f, 1.0728837e-09f},  // M = -0.18
      {1, 50, 51, -0.010199999f, -0.0001999998f, 0.0098f, -0.0005999991f, 7.181079e-11f},  // M = 0.0002
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.aPos << " d " << c.dPos << " p " << c.pPos);
    SetFromPositions(1, c.aPos, c.dPos, c.pPos);
    EXPECT_EQ(ModelState.meanminusa[1], c.meanminusa);
    EXPECT_EQ(ModelState.meand[1], c.meand);
    EXPECT_EQ(ModelState.meanplusa[1], c.meanplusa);
    EXPECT_EQ(ModelState.PPop, 1.0f);
    EXPECT_EQ(ModelState.GPop, c.GPop);
    EXPECT_EQ(ModelState.GPPop, c.GPPop);
    // The one mapping from genotype codes to the stored values.
    EXPECT_EQ(MeanCentredValue(1, A2A2), c.meanminusa);
    EXPECT_EQ(MeanCentredValue(1, A1A2), c.meand);
    EXPECT_EQ(MeanCentredValue(1, A1A1), c.meanplusa);
    EXPECT_EQ(MeanCentredValue(1, NoGenotype), 0);
  }
}

TEST_F(LocusValuesTest, StartUpFrequenciesAndWeightedValuesAreExact) {
  SetFromPositions(1, 50, 50, 50);
  const LocusParameters x = ParametersOf(1);
  EXPECT_EQ(x.a, 0.5);
  EXPECT_EQ(x.d, 0);
  EXPECT_EQ(x.p, 0.5);
  EXPECT_EQ(WeightedMeanCentredValue(1, A2A2), -0.125);
  EXPECT_EQ(WeightedMeanCentredValue(1, A1A2), 0.0);
  EXPECT_EQ(WeightedMeanCentredValue(1, A1A1), 0.125);
}

// The weighted values are formed in Extended from the stored Singles; a Single
// shortcut would land on the other side of 0.0735 and show "0.073".
TEST_F(LocusValuesTest, WeightedValueStaysExtended) {
  SetFromPositions(1, 3, 30, 30);
  const Extended weighted = WeightedMeanCentredValue(1, A2A2);
  // Compared exactly, as integers: 0.0735 < weighted < 0.07350000042.
  EXPECT_GT(ToReference(weighted) * 10000, 735);
  EXPECT_LT(ToReference(weighted) * 100000000000, 7350000042);
  EXPECT_LT(static_cast<double>(static_cast<Single>(weighted)) * 10000, 735);
}

// Over every scroll-bar setting: PPop is exactly 1, totval is exactly d and
// GPPop vanishes up to the rounding of the stored values.
TEST_F(LocusValuesTest, IdentitiesOverAllScrollBarPositions) {
  for (int pPos = 0; pPos <= 100; ++pPos) {
    for (int aPos = 0; aPos <= 100; aPos += 7) {
      for (int dPos = 0; dPos <= 100; dPos += 9) {
        SetFromPositions(2, aPos, dPos, pPos);
        ASSERT_EQ(ModelState.PPop, 1.0f) << pPos;
        ASSERT_EQ(SumOfGenotypicValues(ParametersOf(2)), Extended{ModelState.d[2]}) << aPos << " " << dPos;
        ASSERT_LT(std::fabs(ModelState.GPPop), 1e-6f) << aPos << " " << dPos << " " << pPos;
      }
    }
  }
}

TEST_F(LocusValuesTest, OtherLocusIsLeftAlone) {
  ModelState.meanminusa[2] = -0.25f;
  ModelState.meand[2] = 0.125f;
  ModelState.meanplusa[2] = 0.75f;
  SetFromPositions(1, 80, 10, 40);
  EXPECT_EQ(ModelState.meanminusa[2], -0.25f);
  EXPECT_EQ(ModelState.meand[2], 0.125f);
  EXPECT_EQ(ModelState.meanplusa[2], 0.75f);
}

// The least-squares line through (0, -a), (1, d), (2, a): slope a,
// intercept d / 3 - a, whatever p is.
TEST_F(LocusValuesTest, RegressionLineOfTheTrueValues) {
  const struct {
    int aPos, dPos, pPos;
    Single slope, intercept;
  } cases[] = {
      {50, 50, 50, 0.5f, -0.5f},                                        // start-up
      {50, 75, 50, 0.5f, static_cast<Single>(-1.0 / 3)},               // d = 0.5
      {0, 50, 30, 0.0f, 0.0f},                                          // no effect
      {100, 100, 0, 1.0f, static_cast<Single>(-2.0 / 3)},               // the extremes
      {0, 0, 100, 0.0f, static_cast<Single>(-1.0 / 3)},                 // d = -1 alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.aPos << " d " << c.dPos << " p " << c.pPos);
    SetFromPositions(2, c.aPos, c.dPos, c.pPos);
    EXPECT_EQ(ModelState.regSlope, c.slope);
    EXPECT_EQ(ModelState.regIntercept, c.intercept);
    // The residuals of the three true values sum to zero.
    const Extended a = ModelState.a[2], d = ModelState.d[2];
    const Extended b = ModelState.regSlope, c0 = ModelState.regIntercept;
    EXPECT_NEAR(static_cast<double>((-a - c0) + (d - c0 - b) + (a - c0 - 2 * b)), 0.0, 1e-7);
  }
}

}  // namespace
