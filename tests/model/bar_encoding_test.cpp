// The bar positions and the values they stand for, every position both ways.

#include "bar_encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model_test_support.h"

namespace {

// The Single nearest to the decimal `hundredths` / 100, read from its text.
Single Hundredths(int hundredths) {
  char text[16];
  // The sign is written apart because integer division drops it for small values: -4 / 100 is 0,
  // so -4 would become "0.04" instead of "-0.04".
  std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "", std::abs(hundredths) / 100,
                std::abs(hundredths) % 100);
  return std::strtof(text, nullptr);
}

// The expected value comes from the table alone. At dBar position 65 it is (65 - 50) * 2 = 30
// hundredths, or 0.30, and at position 0 it is -1.00.
TEST(BarEncoding, EveryPositionStandsForItsValueAndBack) {
  const struct {
    const BarEncoding& encoding;
    const char* bar;
    int lowest, highest;     // the bar's range
    int step, offset;        // in hundredths: value = (position - offset) * step / 100
    int decimals;            // as the window writes the value
  } bars[] = {
      {aEncoding, "aBar", 0, 100, 1, 0, 2},
      {dEncoding, "dBar", 0, 100, 2, 50, 2},
      {pEncoding, "pBar", 0, 100, 1, 0, 3},
      {proSpecVarEncoding, "proSpecVarBar", 0, 20, 2, 0, 2},
  };
  for (const auto& b : bars) {
    EXPECT_STREQ(b.encoding.bar, b.bar);
    EXPECT_EQ(b.encoding.settings.min, b.lowest) << b.bar;
    EXPECT_EQ(b.encoding.settings.max, b.highest) << b.bar;
    EXPECT_EQ(b.encoding.settings.decimals, b.decimals) << b.bar;
    for (int position = b.lowest; position <= b.highest; ++position) {
      SCOPED_TRACE(std::string(b.bar) + " at " + std::to_string(position));
      const Single value = b.encoding.ValueAt(position);
      EXPECT_EQ(value, Hundredths((position - b.offset) * b.step));
      // The way back must hit the position exactly, so two positions of a bar can never share a
      // value.
      EXPECT_EQ(b.encoding.PositionOf(value), position);
    }
  }
}

TEST(BarEncoding, EachBarSetsItsOwnValue) {
  TModelState m{};
  aEncoding.field(m, 2) = 1;
  dEncoding.field(m, 1) = 2;
  pEncoding.field(m, 2) = 3;
  proSpecVarEncoding.field(m, 1) = 4;
  // Written through locus 1 and read through locus 2: both loci share the one residual variance.
  EXPECT_EQ(proSpecVarEncoding.field(m, 2), 4);
  EXPECT_EQ(m.a[2], 1);
  EXPECT_EQ(m.d[1], 2);
  EXPECT_EQ(m.p[2], 3);
  EXPECT_EQ(m.proSpecVar, 4);
  // These elements were not written, so they still hold the zeros of m{}.
  EXPECT_EQ(m.a[1] + m.d[2] + m.p[1], 0);
}

using StartUp = ModelTest;

TEST_F(StartUp, ParametersAreThoseOfTheStartPositions) {
  InitialiseModel();
  EXPECT_EQ(ModelState.a[1], 0.5f);
  EXPECT_EQ(ModelState.a[2], 0.0f);
  for (Locus L : {1, 2}) {
    EXPECT_EQ(ModelState.d[L], 0.0f);
    // -0.0f == 0.0f holds, so the comparison above cannot tell a negative zero; the sign bit can.
    EXPECT_FALSE(std::signbit(ModelState.d[L]));
    EXPECT_EQ(ModelState.p[L], 0.5f);
  }
  EXPECT_EQ(ModelState.proSpecVar, Hundredths(20));
  EXPECT_EQ(proSpecVarEncoding.PositionOf(ModelState.proSpecVar), 10);
  EXPECT_EQ(ModelState.curGene, 1);
}

}  // namespace
