// SoftExtended against the x87 unit, operation by operation, on sampled
// operands of every kind (tools/soft_extended_check runs the long
// comparison). The whole chain, from the generator to the window's texts
// and pictures, is compared by the suite run once more in a build with the
// software type (make test-soft).

#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bar_encoding.h"
#include "random_source.h"
#include "soft_extended_comparison.h"

namespace {

using namespace soft_extended_comparison;

void ExpectNoDifference(const Tally& t) {
  for (int op = 0; op < OperationCount; ++op) {
    EXPECT_EQ(t.differed[op], 0u) << OperationNames[op] << " differed in " << t.differed[op] << " of "
                                  << t.compared[op];
  }
  for (const std::string& d : t.firstDifferences) ADD_FAILURE() << d;
}

TEST(SoftExtended, SameBitsAsTheX87OnSampledOperands) {
  Tally t;
  CompareSampled(t, 20261215, 100000);
  ExpectNoDifference(t);
}

// Every float's exponent with several significands, both ways.
TEST(SoftExtended, SameBitsAsTheX87ForFloats) {
  Tally t;
  for (std::uint32_t high = 0; high < 0x200; ++high) {
    for (std::uint32_t low : {0x000000u, 0x000001u, 0x400000u, 0x3FFFFFu, 0x7FFFFFu, 0x2AAAAAu}) {
      const std::uint32_t bits = (high << 23) | low;
      CompareFromFloat(t, bits);
      float f;
      std::memcpy(&f, &bits, sizeof f);
      CompareToBinary(t, SoftExtended(f));
    }
  }
  EXPECT_EQ(t.differed[FromFloat] + t.differed[ToFloat] + t.differed[ToDouble], 0u);
  for (const std::string& d : t.firstDifferences) ADD_FAILURE() << d;
}

// The x87 quiets a signalling NaN in every operation and keeps its payload;
// of two NaNs the larger significand wins, the positive one on a tie; an
// invalid operation gives the negative "real indefinite".
TEST(SoftExtended, NotANumberAsTheX87) {
  const SoftExtended signalling = SoftExtended::FromBits(0x7FFF, 0x8000000000000001u);
  const SoftExtended quietNegative = SoftExtended::FromBits(0xFFFF, 0xC000000000000001u);
  const SoftExtended indefinite = SoftExtended::FromBits(0xFFFF, 0xC000000000000000u);
  const SoftExtended one = 1, zero = 0, infinity = SoftExtended::FromBits(0x7FFF, 0x8000000000000000u);
  struct Case {
    SoftExtended result, expected;
  } cases[] = {
      {signalling + one, SoftExtended::FromBits(0x7FFF, 0xC000000000000001u)},
      {one * signalling, SoftExtended::FromBits(0x7FFF, 0xC000000000000001u)},
      {SquareRoot(signalling), SoftExtended::FromBits(0x7FFF, 0xC000000000000001u)},
      {signalling - quietNegative, quietNegative},
      {quietNegative / SoftExtended::FromBits(0x7FFF, 0xC000000000000001u), SoftExtended::FromBits(0x7FFF, 0xC000000000000001u)},
      {infinity - infinity, indefinite},
      {zero * infinity, indefinite},
      {zero / zero, indefinite},
      {SquareRoot(-one), indefinite},
  };
  Tally t;
  for (const Case& c : cases) {
    EXPECT_TRUE(SameBits(c.result, c.expected)) << Bits(c.result) << " instead of " << Bits(c.expected);
    CompareBinary(t, c.result, c.expected);
  }
  ExpectNoDifference(t);
}

// The model's constants, written as significand and exponent, have the bits
// of the long double literals they stand for.
TEST(SoftExtended, ConstantsKeepTheirBits) {
  const auto soft = [](Extended x) {
#ifdef TARNWICK_HARDWARE_EXTENDED
    return Soft(x);
#else
    return x;
#endif
  };
  EXPECT_TRUE(SameBits(soft(TwoPi), Soft(0xC90FDAA22168C235p-61L)));
  EXPECT_TRUE(SameBits(soft(Hundredth), Soft(0.01L)));
  EXPECT_TRUE(SameBits(soft(TwoHundredths), Soft(0.02L)));
  EXPECT_TRUE(SameBits(soft(ExtendedOf(0xCCCCCCCCCCCCCCCD, -68)), Soft(0.05L)));
  EXPECT_TRUE(SameBits(SoftExtended(1) / SoftExtended::Scaled(2143861251406875, 19),
                       Soft(1.0L / 1124000727777607680000.0L)));
}

}  // namespace
