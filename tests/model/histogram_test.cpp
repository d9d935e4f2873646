#include "histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "model_test_support.h"

namespace {

constexpr Single FarAway = 1.0e6f;  // outside every class at every scale

class HistogramTest : public ModelTest {
 protected:
  // Every individual far outside the classes, heterozygous at both loci;
  // each test places the few individuals it needs.
  void SetUp() override {
    ModelTest::SetUp();
    for (int i = 0; i < PopSize; ++i) {
      ModelState.indPhen[i] = FarAway;
      ModelState.indGeno[i][1] = A1A2;
      ModelState.indGeno[i][2] = A1A2;
    }
  }

  // L(j) = j * classWidth + histLo, exact in Extended.
  static Extended Limit(const Histogram& h, int j) {
    return static_cast<Extended>(j) * Extended{h.classWidth} + Extended{h.histLo};
  }

  static int Total(const std::array<std::int32_t, HistClasses>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
  }
};

TEST_F(HistogramTest, RangeAndClassWidth) {
  struct Case {
    std::int32_t s;
    Single histLo, histHi, classWidth;
    bool lastLimitBelowHistHi;
  };
  const Case cases[] = {
      {1, -1.1f, 1.1f, 0.088f, true},
      {3, -3.3f, 3.3f, 0.264f, false},
      {4, -4.4f, 4.4f, 0.352f, true},
      {10, -11.0f, 11.0f, 0.88f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    const Histogram h = ComputeHistogram(c.s);
    EXPECT_EQ(h.histLo, c.histLo);
    EXPECT_EQ(h.histHi, c.histHi);
    EXPECT_EQ(h.classWidth, c.classWidth);
    EXPECT_EQ(Limit(h, HistClasses) < Extended{h.histHi}, c.lastLimitBelowHistHi);
    EXPECT_NE(Limit(h, HistClasses), Extended{h.histHi});
  }
}

// Where one phenotype is counted: class k holds L(k-1) <= x < L(k), the last
// class also L(25); 0 means no class.
TEST_F(HistogramTest, ClassOfOnePhenotype) {
  struct Case {
    std::int32_t s;
    Single phen;
    int expectedClass;
  };
  const Single below = -std::numeric_limits<Single>::infinity();
  const Case cases[] = {
      {4, 4.048f, 25},                         // exactly on L(24): the upper class only
      {4, std::nextafter(4.048f, below), 24},
      {4, 4.4f, 0},                            // histHi lies above L(25)
      {4, std::nextafter(4.4f, below), 25},    // the Single just below L(25)
      {4, -4.4f, 1},                           // histLo = L(0)
      {4, std::nextafter(-4.4f, below), 0},
      {3, 3.3f, 25},                           // here L(25) lies above histHi
      {1, 1.2f, 0},
      {1, -1.2f, 0},
      {1, 0.0f, 13},
      {10, -11.0f, 1},
      {10, 0.0f, 13},
      {10, 11.0f, 0},
      {10, 10.9999f, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "s " << c.s << " phenotype " << c.phen);
    ModelState.indPhen[0] = c.phen;
    const Histogram h = ComputeHistogram(c.s);
    EXPECT_EQ(Total(h.allCount), c.expectedClass == 0 ? 0 : 1);
    if (c.expectedClass != 0) {
      EXPECT_EQ(h.allCount[c.expectedClass - 1], 1);
    }
  }
  EXPECT_EQ(Extended{4.048f}, Limit(ComputeHistogram(4), 24));
}

// The one-pass count agrees with the class rule at every scale for phenotypes
// on and around every limit and spread over the whole range.
TEST_F(HistogramTest, CountsFollowTheClassRuleAtEveryScale) {
  std::mt19937 random(20240611u);
  for (std::int32_t s = 1; s <= 10; ++s) {
    SCOPED_TRACE(s);
    const HistogramRange range = ComputeHistogramRange(s);
    const Histogram empty = ComputeHistogram(s);
    std::vector<Single> phen;
    for (int j = 0; j <= HistClasses; ++j) {
      const Extended limit = Limit(empty, j);
      const Single nearest = static_cast<Single>(limit);
      for (Single x : {std::nextafter(nearest, -1e9f), nearest, std::nextafter(nearest, 1e9f)}) {
        phen.push_back(x);
      }
    }
    phen.push_back(range.histLo);
    phen.push_back(range.histHi);
    std::uniform_real_distribution<Single> spread(-1.2f * s, 1.2f * s);
    while (phen.size() < PopSize) phen.push_back(spread(random));
    std::copy(phen.begin(), phen.end(), ModelState.indPhen.begin());

    const Histogram h = ComputeHistogram(s);
    std::array<std::int32_t, HistClasses> rule{};
    for (Single x : phen) {
      for (int k = 1; k <= HistClasses; ++k) {
        const bool inside = Limit(h, k - 1) <= x && (x < Limit(h, k) || (k == HistClasses && x == Limit(h, k)));
        rule[k - 1] += inside;
      }
    }
    EXPECT_EQ(h.allCount, rule);
    EXPECT_EQ(h.selCount, rule);
    EXPECT_EQ(h.maxCount, *std::max_element(rule.begin(), rule.end()));
  }
}

TEST_F(HistogramTest, ZeroPopulationFillsTheMiddleClass) {
  ModelState = TModelState{};  // the record before any simulation: phenotypes 0, codes 0
  for (std::int32_t filter = 0; filter <= 6; ++filter) {
    ModelState.genoFilter = filter;
    for (std::int32_t s = 1; s <= 10; ++s) {
      SCOPED_TRACE(testing::Message() << "filter " << filter << " s " << s);
      const Histogram h = ComputeHistogram(s);
      ASSERT_EQ(h.allCount[12], PopSize);
      ASSERT_EQ(h.maxCount, PopSize);
      for (int k = 0; k < HistClasses; ++k) {
        ASSERT_EQ(h.barHeight[k], filter == 0 && k == 12 ? FullBarHeight : 0) << k;
      }
    }
  }
}

TEST_F(HistogramTest, GenotypeFilterSelectsItsClass) {
  // All in the middle class: 100 with codes (1, 3), 200 with (2, 1), 700 with (3, 2).
  for (int i = 0; i < PopSize; ++i) {
    ModelState.indPhen[i] = 0.0f;
    const bool first = i < 100, second = i >= 100 && i < 300;
    ModelState.indGeno[i][1] = first ? A2A2 : second ? A1A2 : A1A1;
    ModelState.indGeno[i][2] = first ? A1A1 : second ? A2A2 : A1A2;
  }
  const std::int32_t selected[] = {1000, 100, 200, 700, 200, 700, 100};
  for (std::int32_t filter = 0; filter <= 6; ++filter) {
    ModelState.genoFilter = filter;
    const Histogram h = ComputeHistogram(5);
    EXPECT_EQ(h.selCount[12], selected[filter]) << filter;
    EXPECT_EQ(h.allCount[12], PopSize) << filter;
    EXPECT_EQ(h.barHeight[12], selected[filter] / 5) << filter;
  }
}

// A filtered bar is scaled to the fullest class of all individuals: 30
// matching individuals beside a class of 100 give 60 pixels.
TEST_F(HistogramTest, FilteredBarsUseTheScaleOfAllIndividuals) {
  for (int i = 0; i < 100; ++i) ModelState.indPhen[i] = 0.0f;  // class 13, code 2 at locus 1
  for (int i = 100; i < 150; ++i) {
    ModelState.indPhen[i] = -2.8f;  // class 5 at s = 4
    ModelState.indGeno[i][1] = i < 130 ? A2A2 : A1A1;
  }
  ModelState.genoFilter = 1;
  const Histogram h = ComputeHistogram(4);
  EXPECT_EQ(h.maxCount, 100);
  EXPECT_EQ(h.allCount[4], 50);
  EXPECT_EQ(h.selCount[4], 30);
  EXPECT_EQ(h.barHeight[4], 60);
  EXPECT_EQ(h.barHeight[12], 0);
}

TEST_F(HistogramTest, NothingInRangeGivesZeroBars) {
  const Histogram h = ComputeHistogram(1);
  EXPECT_EQ(h.maxCount, 0);
  EXPECT_EQ(Total(h.allCount), 0);
  for (std::int32_t height : h.barHeight) EXPECT_EQ(height, 0);
}

TEST_F(HistogramTest, BarHeightRoundsTheExtendedProduct) {
  struct Case {
    std::int32_t sel, max, height;
  };
  const Case cases[] = {
      {47, 80, 117},  // the quotient lies just below 0.5875 in Extended
      {1, 16, 12},    // 12.5, 37.5 and 62.5 go to the even neighbour
      {3, 16, 38},
      {5, 16, 62},
      {30, 100, 60},
      {80, 80, 200},
      {0, 80, 0},
      {0, 0, 0},      // every class empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarHeight(c.sel, c.max), c.height) << c.sel << "/" << c.max;
  }
}

}  // namespace
