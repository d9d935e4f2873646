// The number format of every decimal the window shows.

#include "text/format_fixed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "extended_in_tests.h"

namespace {

// The values are the tests' own long doubles, each read as the Extended
// with the same bits (x87) or as the nearest Extended (IEEE quad).
struct Case {
  long double value;
  int decimals;
  const char* text;
};

// The Extended neighbour of 10^exponent10 below or above it (10^-k is
// never a binary fraction, so both differ from it): the nearest one, read
// from its text, and the next one on the other side where the nearest lies
// on the wrong side. (strtold under a directed rounding mode would give it
// at once, but MinGW's strtold rounds to nearest whatever the mode.) The
// nearest lies below exactly when its full expansion starts with a 9.
long double PowerOfTenNeighbour(int exponent10, bool above) {
  const long double nearest = OnExtendedGrid(std::strtold(("1e" + std::to_string(exponent10)).c_str(), nullptr));
  std::vector<char> text(11620);
  std::snprintf(text.data(), text.size(), "%.*Le", 11600, nearest);
  const bool nearestIsAbove = text[0] == '1';
  if (nearestIsAbove == above) return nearest;
  return NextExtendedToward(nearest, above ? 1.0L : 0.0L);
}

class FormatFixedTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
  void TearDown() override { ReadDecimalSeparator(); }

  static void ExpectTable(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(FormatFixed(FromLongDouble(c.value), c.decimals).toStdString(), c.text)
          << "value " << static_cast<double>(c.value) << " with " << c.decimals << " decimals";
    }
  }
};

TEST_F(FormatFixedTest, TableOfTheValueBoxes) {
  ExpectTable({
      {0.5L, 3, "0.500"},         {0.5L, 2, "0.50"},
      {1.0L, 3, "1.000"},         {1.0L, 2, "1.00"},
      {-1.0L, 3, "-1.000"},       {-1.0L, 2, "-1.00"},
      {0.0625L, 3, "0.063"},      {0.0625L, 2, "0.06"},
      {0.5625L, 3, "0.563"},      {0.5625L, 2, "0.56"},
      {-0.0002L, 3, "-0.000"},    {-0.0002L, 2, "0.00"},
      {-0.0004L, 3, "-0.000"},    {-0.0004L, 2, "0.00"},
      {-0.0005L, 3, "-0.001"},    {-0.0005L, 2, "0.00"},
      {-0.00005L, 3, "0.000"},    {-0.00005L, 2, "0.00"},
      {-0.0L, 3, "0.000"},        {-0.0L, 2, "0.00"},
      {0.0L, 3, "0.000"},         {0.0L, 2, "0.00"},
      {1234.5678L, 3, "1234.570"}, {1234.5678L, 2, "1234.57"},
  });
}

TEST_F(FormatFixedTest, HalvesGoAwayFromZeroAndCarry) {
  ExpectTable({
      {-0.0625L, 3, "-0.063"},
      {0.375L, 3, "0.375"},
      {0.125L, 2, "0.13"},
      {-0.125L, 2, "-0.13"},
      {0.005L, 2, "0.01"},       // no digit kept, the half carries into one
      {0.00095L, 3, "0.001"},
      {0.0015L, 3, "0.002"},
      {0.9995L, 3, "1.000"},     // carry through every kept digit
      {-0.9995L, 3, "-1.000"},
      {9.9996L, 3, "10.000"},
      {99.995L, 2, "100.00"},
      {0.99949L, 3, "0.999"},
      {2.5L, 0, "3"},
      {-2.5L, 0, "-3"},
      {-0.4L, 0, "-0"},
  });
}

TEST_F(FormatFixedTest, CutsFromEighteenSignificantDigits) {
  // Computed slightly above 0.0735, as a frequency-weighted value is.
  EXPECT_EQ(FormatFixed(FromLongDouble(0.07350000041L), 3), "0.074");
  // The same quantity rounded to Single lies just below 0.0735.
  EXPECT_EQ(FormatFixed(Extended(0.0735f), 3), "0.073");
  // Two units of the last place below 0.0735: the exact value would cut to
  // 0.073, its 18-digit form is 0.0735 and cuts to 0.074.
  const long double justBelow = NextExtendedToward(NextExtendedToward(OnExtendedGrid(0.0735L), 0.0L), 0.0L);
  ASSERT_LT(justBelow, 0.0735L);
  EXPECT_EQ(FormatFixed(FromLongDouble(justBelow), 3), "0.074");

  // Below 0.0735 by 10^-19, a unit of the 18th significant digit: 18
  // digits keep 0.0734999999999999999 and cut to 0.073, where 17 digits
  // would round it up to 0.0735.
  const long double unit18 = OnExtendedGrid(0.0735L - 1e-19L);
  ASSERT_GT(unit18, 0.0735L - 1.1e-19L);
  ASSERT_LT(unit18, 0.0735L - 0.9e-19L);
  EXPECT_EQ(FormatFixed(FromLongDouble(unit18), 3), "0.073");
}

TEST_F(FormatFixedTest, AtMostSixSignificantDigits) {
  ExpectTable({
      {1.0L / 3, 8, "0.33333300"},
      {123456.789L, 3, "123457.000"},
      {999999.4L, 3, "999999.000"},
      {0.000123456789L, 8, "0.00012346"},
      {12.3456789L, 3, "12.346"},
  });
}

TEST_F(FormatFixedTest, TinyMagnitudesShowAsUnsignedZero) {
  const long double belowTenThousandth = PowerOfTenNeighbour(-4, false);
  const long double aboveTenThousandth = PowerOfTenNeighbour(-4, true);
  const long double belowThousandth = PowerOfTenNeighbour(-3, false);
  const long double aboveThousandth = PowerOfTenNeighbour(-3, true);
  ExpectTable({
      // The boundary is 10^-(decimals + 1) exactly, even where 18 digits
      // cannot tell the two neighbours apart.
      {-belowTenThousandth, 3, "0.000"},
      {-aboveTenThousandth, 3, "-0.000"},
      {-belowThousandth, 2, "0.00"},
      {-aboveThousandth, 2, "-0.00"},
      {belowTenThousandth, 3, "0.000"},
      {-0.0000999L, 3, "0.000"},
      {0x1p-16445L, 3, "0.000"},   // Extended's smallest subnormal
      {-0x1p-16382L, 2, "0.00"},   // and smallest normal magnitude
      {0.09L, 0, "0"},
  });
}

TEST_F(FormatFixedTest, ScientificFormFromTenToTheSixth) {
  ExpectTable({
      {1234567.0L, 3, "1.23457E6"},
      {-1234567.0L, 3, "-1.23457E6"},
      {1000000.0L, 3, "1E6"},
      {1200000.0L, 2, "1.2E6"},
      {999999.5L, 3, "1E6"},        // the carry reaches 10^6
      {-999999.5L, 2, "-1E6"},
      {1e20L, 3, "1E20"},
      {0x1.fffffffffffffffep+16383L, 3, "1.18973E4932"},  // the largest Extended
  });
}

TEST_F(FormatFixedTest, OtherDecimalCounts) {
  ExpectTable({
      {1234.0L, -2, "1200"},
      {1250.0L, -2, "1300"},
      {5.0L, -2, "0"},             // below 10^1: tiny
      {-49.0L, -2, "-0"},          // the cut leaves no digit
      {-149.0L, -2, "-100"},
      {0.25L, 1, "0.3"},
      {7.0L, 0, "7"},
  });
}

TEST_F(FormatFixedTest, NotANumberAndInfinity) {
  ExpectTable({
      {std::numeric_limits<long double>::quiet_NaN(), 3, "NAN"},
      {std::numeric_limits<long double>::infinity(), 3, "INF"},
      {-std::numeric_limits<long double>::infinity(), 2, "-INF"},
  });
}

TEST_F(FormatFixedTest, UsesTheDecimalSeparatorInForceWhenWriting) {
  SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
  ExpectTable({
      {0.5L, 3, "0,500"},
      {-0.0004L, 3, "-0,000"},
      {0.0L, 2, "0,00"},
      {1234567.0L, 3, "1,23457E6"},
      {2.5L, 0, "3"},
  });
}

}  // namespace
