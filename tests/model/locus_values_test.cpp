#include "locus_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bar_encoding.h"
#include "extended_reference.h"
#include "model_test_support.h"

namespace {

class LocusValuesTest : public ModelTest {
 protected:
  // Parameters as the scroll bars set them.
  static void SetFromPositions(Locus L, int aPos, int dPos, int pPos) {
    ModelState.a[L] = aEncoding.ValueAt(aPos);
    ModelState.d[L] = dEncoding.ValueAt(dPos);
    ModelState.p[L] = pEncoding.ValueAt(pPos);
  }
};

TEST_F(LocusValuesTest, StoredValuesForTypicalParameters) {
  struct Case {
    int aPos, dPos, pPos;
    Extended meanminusa, meand, meanplusa;
  };
  // a, d, p; expected mean-centred values -a - M, d - M, a - M.
  const Case cases[] = {
      {50, 50, 50, -0.5, 0.0, 0.5},          // start-up: M = 0
      {50, 75, 50, -0.75, 0.25, 0.25},       // p = 0.5: M = d / 2
      {100, 100, 50, -1.5, 0.5, 0.5},        // M = d / 2 whatever a is
      {40, 65, 100, -0.8, -0.1, 0.0},        // p = 1: M = a
      {40, 65, 0, 0.0, 0.7, 0.8},            // p = 0: M = -a
      {3, 30, 30, 0.15, -0.22, 0.21},        // M = -0.18
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.aPos << " d " << c.dPos << " p " << c.pPos);
    SetFromPositions(1, c.aPos, c.dPos, c.pPos);
    ComputeLocusValues(1);
    EXPECT_FLOAT_EQ(ModelState.meanminusa[1], static_cast<Single>(c.meanminusa));
    EXPECT_FLOAT_EQ(ModelState.meand[1], static_cast<Single>(c.meand));
    EXPECT_FLOAT_EQ(ModelState.meanplusa[1], static_cast<Single>(c.meanplusa));
    EXPECT_EQ(ModelState.PPop, 1.0f);
    EXPECT_NEAR(ModelState.GPop, AsDouble(c.meanminusa + c.meand + c.meanplusa), 1e-6);
  }
}

TEST_F(LocusValuesTest, StartUpFrequenciesAndWeightedValuesAreExact) {
  SetFromPositions(1, 50, 50, 50);
  ComputeLocusValues(1);
  EXPECT_EQ(ModelState.meanminusa[1], -0.5f);
  EXPECT_EQ(ModelState.meand[1], 0.0f);
  EXPECT_EQ(ModelState.meanplusa[1], 0.5f);
  EXPECT_EQ(ModelState.GPop, 0.0f);
  EXPECT_EQ(ModelState.GPPop, 0.0f);
  EXPECT_EQ(q(1), 0.5);
  EXPECT_EQ(freqA2A2(1), 0.25);
  EXPECT_EQ(freqA1A2(1), 0.5);
  EXPECT_EQ(freqA1A1(1), 0.25);
  EXPECT_EQ(gfmina(1), -0.125);
  EXPECT_EQ(gfd(1), 0.0);
  EXPECT_EQ(gfplusa(1), 0.125);
  EXPECT_EQ(totval(1), 0.0);
}

// The weighted values are formed in Extended from the stored Singles; a Single
// shortcut would land on the other side of 0.0735 and show "0.073".
TEST_F(LocusValuesTest, WeightedValueStaysExtended) {
  SetFromPositions(1, 3, 30, 30);
  ComputeLocusValues(1);
  const Extended weighted = gfmina(1);
  // Compared exactly, as integers: 0.0735 < weighted < 0.07350000042.
  EXPECT_GT(ToReference(weighted) * 10000, 735);
  EXPECT_LT(ToReference(weighted) * 100000000000, 7350000042);
  EXPECT_LT(static_cast<double>(static_cast<Single>(weighted)) * 10000, 735);
}

TEST_F(LocusValuesTest, SmallMeanGivesSmallNegativeHeterozygoteValue) {
  SetFromPositions(1, 1, 50, 51);
  ComputeLocusValues(1);
  EXPECT_LT(ModelState.meand[1], 0.0f);
  EXPECT_NEAR(ModelState.meand[1], -0.0002, 1e-6);
  EXPECT_NEAR(ModelState.GPop, -0.0006, 1e-6);
}

// Over every scroll-bar setting: PPop is exactly 1, totval is exactly d and
// GPPop vanishes up to the rounding of the stored values.
TEST_F(LocusValuesTest, IdentitiesOverAllScrollBarPositions) {
  for (int pPos = 0; pPos <= 100; ++pPos) {
    for (int aPos = 0; aPos <= 100; aPos += 7) {
      for (int dPos = 0; dPos <= 100; dPos += 9) {
        SetFromPositions(2, aPos, dPos, pPos);
        ComputeLocusValues(2);
        ASSERT_EQ(ModelState.PPop, 1.0f) << pPos;
        ASSERT_EQ(totval(2), Extended{ModelState.d[2]}) << aPos << " " << dPos;
        ASSERT_LT(std::fabs(ModelState.GPPop), 1e-6f) << aPos << " " << dPos << " " << pPos;
        ASSERT_EQ(freqA2A2(2) + (freqA1A1(2) + freqA1A2(2)), 1);
      }
    }
  }
}

TEST_F(LocusValuesTest, OtherLocusIsLeftAlone) {
  ModelState.meanminusa[2] = -0.25f;
  ModelState.meand[2] = 0.125f;
  ModelState.meanplusa[2] = 0.75f;
  SetFromPositions(1, 80, 10, 40);
  ComputeLocusValues(1);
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
    ComputeLocusValues(2);
    EXPECT_EQ(ModelState.regSlope, c.slope);
    EXPECT_EQ(ModelState.regIntercept, c.intercept);
    // The residuals of the three true values sum to zero.
    const Extended a = ModelState.a[2], d = ModelState.d[2];
    const Extended b = ModelState.regSlope, c0 = ModelState.regIntercept;
    EXPECT_NEAR(static_cast<double>((-a - c0) + (d - c0 - b) + (a - c0 - 2 * b)), 0.0, 1e-7);
  }
}

}  // namespace
