#include "logarithm.h"
#include "logarithm_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cosine.h"
#include "extended_reference.h"
#include "model_test_support.h"
#include "random_source.h"

namespace {

// Exact answers, and the special arguments.
TEST(Logarithm, ExactAndSpecialValues) {
  EXPECT_EQ(Logarithm(1), 0);
  EXPECT_FALSE(SignBitOf(Logarithm(1)));
  const Extended infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Logarithm(0), -infinity);
  EXPECT_EQ(Logarithm(-Extended{0}), -infinity);
  EXPECT_EQ(Logarithm(infinity), infinity);
  EXPECT_TRUE(IsNan(Logarithm(-1)));
  EXPECT_TRUE(IsNan(Logarithm(-infinity)));
  EXPECT_TRUE(IsNan(Logarithm(Extended{std::numeric_limits<double>::quiet_NaN()})));
}

// Within 0.501 units in the last place of the exact logarithm (a 113-bit
// reference): over a sweep of every argument a Single in (0, 1] gives, as
// in the normal deviates, and over arguments of every exponent, the
// subnormals among them, with random significands.
TEST(Logarithm, AccurateOverTheWholeRange) {
  SKIP_WITHOUT_REFERENCE_LOG();
  double worst = 0;
  const auto check = [&worst](Extended x) {
    const double error = UlpError(Logarithm(x), ReferenceLog(ToReference(x)));
    if (error > worst) worst = error;
    return error;
  };
  for (std::uint32_t bits = 0x2f800000u; bits <= 0x3f800000u; bits += 331u) {
    Single u;
    std::memcpy(&u, &bits, sizeof u);
    ASSERT_LT(check(u), 0.501) << "u = " << u;
  }
  // Next to 1, where the result is small and must keep its relative accuracy.
  for (int k = 1; k <= 64; ++k) {
    ASSERT_LT(check(1 - ScaleByPowerOfTwo(Extended{1}, -k)), 0.501) << "1 - 2^-" << k;
    ASSERT_LT(check(1 + ScaleByPowerOfTwo(Extended{1}, -k)), 0.501) << "1 + 2^-" << k;
  }
  std::uint64_t random = 0x9E3779B97F4A7C15u;
  for (int exponent = -16445; exponent <= 16383; exponent += 7) {
    random = random * 6364136223846793005u + 1442695040888963407u;
    const Extended x = ScaleByPowerOfTwo(ExtendedOf(random | (std::uint64_t{1} << 63), -63), exponent);
    ASSERT_LT(check(x), 0.501) << "2^" << exponent;
  }
  EXPECT_GT(worst, 0.49);  // the sweep reaches arguments next to a halfway case
}

// Every table entry: F the 24-bit rounding of 1/c, and the leading part of
// its logarithm a multiple of 2^-49.
TEST(Logarithm, TableHoldsTheFactorsAndWholeLeadingParts) {
  for (int i = 0; i <= 256; ++i) {
    const LogarithmTableEntry& entry = LogarithmTable[i];
    const Reference c = 1 + Reference(i) / 256;
    const Reference factor = ReferenceScale(ToReference(entry.factor), 31);
    ASSERT_EQ(factor, Reference(static_cast<float>(1 / c))) << "entry " << i;
    const Reference hi = ReferenceScale(ToReference(entry.logHi), 49);
    ASSERT_EQ(hi, static_cast<Reference>(static_cast<long long>(hi))) << "entry " << i;
  }
}

// Every table entry: -ln F (less ln 2 from c = 1.5 on) as the leading part
// plus the rest to 64 bits.
TEST(Logarithm, TableHoldsTheLogarithmsOfItsFactors) {
  SKIP_WITHOUT_REFERENCE_LOG();
  const Reference ln2 = ReferenceLog(2);
  for (int i = 0; i <= 256; ++i) {
    const LogarithmTableEntry& entry = LogarithmTable[i];
    const Reference factor = ReferenceScale(ToReference(entry.factor), 31);
    const Reference exact = -ReferenceLog(factor) - (i >= 128 ? ln2 : 0);
    const Reference error = ToReference(entry.logHi) + ToReference(entry.logLo) - exact;
    ASSERT_LE(ReferenceAbs(error), ReferenceScale(1, -111)) << "entry " << i;
  }
}

#if defined(__GLIBC__) && defined(TARNWICK_HARDWARE_EXTENDED)
// The normal deviates are the Singles that glibc's logl gave before the
// model had a logarithm of its own, sampled over the first 50,000
// populations after start-up (tools/compare_logarithm checks all of them).
TEST(Logarithm, SameDeviatesAsTheCLibraryOnLinux) {
  constexpr std::uint64_t DrawsPerPopulation = 4 * PopSize;
  constexpr std::uint64_t Populations = 50000;
  for (std::uint64_t draw = 2 * PopSize; draw < Populations * DrawsPerPopulation; draw += 2 * 499) {
    const std::uint32_t state = GeneratorStateAfter(0, draw);
    genState = state;
    const Single deviate = NormalDeviate();
    genState = state;
    const Single u1 = static_cast<Single>(UniformRandom());
    const Single u2 = static_cast<Single>(UniformRandom());
    const Extended r = std::sqrt(logl(Extended{u1}) * Extended{-2.0f});
    ASSERT_EQ(deviate, static_cast<Single>(r * Cosine(TwoPi * Extended{u2}))) << "draw " << draw;
  }
}
#endif

}  // namespace
