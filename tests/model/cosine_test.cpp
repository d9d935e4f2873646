#include "cosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "extended_reference.h"
#include "model_test_support.h"
#include "random_source.h"

namespace {

// The cosine's argument in the normal deviates: 2 pi times a Single in [0, 1].
Extended Argument(Single u) { return TwoPi * Extended{u}; }

// Every platform must give these very bits; among them the arguments next
// to pi/2 and 3 pi/2, where the cosine is tiny and a careless argument
// reduction loses its leading digits.
TEST(Cosine, KnownBitsOnEveryPlatform) {
  const struct {
    Single u;
    Extended cosine;
  } cases[] = {
      {0x0p+0f, Extended{1}},
      {0x1p-32f, ExtendedOf(0xFFFFFFFFFFFFFFEC, -64)},
      {0x1.99999ap-4f, ExtendedOf(0xCF1BBCC51CC41EEC, -64)},
      {0x1.fffffep-3f, ExtendedOf(0xC90FDAA220C473B4, -87)},
      {0x1p-2f, -ExtendedOf(0xECE675D1FC8F8CBB, -129)},
      {0x1.000002p-2f, -ExtendedOf(0xC90FDAA2219C5213, -86)},
      {0x1p-1f, -Extended{1}},
      {0x1.7ffffep-1f, -ExtendedOf(0xC90FDAA2218E69DB, -85)},
      {0x1.8p-1f, ExtendedOf(0xD8D66C2EBEB5D4C6, -126)},
      {0x1.ccccccp-1f, ExtendedOf(0xCF1BBB629190E6DF, -64)},
      {0x1p+0f, Extended{1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Cosine(Argument(c.u)), c.cosine) << "u = " << c.u;
}

// Within 0.86 units in the last place of the exact cosine (a 113-bit
// reference), over a sweep of every argument that a Single in [0, 1] gives.
TEST(Cosine, AccurateOverTheWholeRange) {
  double worst = 0;
  for (std::uint32_t bits = 0x2f800000u; bits <= 0x3f800000u; bits += 997u) {
    Single u;
    std::memcpy(&u, &bits, sizeof u);
    const Extended x = Argument(u);
    const double error = UlpError(Cosine(x), ReferenceCos(ToReference(x)));
    if (error > worst) worst = error;
    ASSERT_LT(error, 0.86) << "u = " << u;
  }
  EXPECT_GT(worst, 0.5);  // the sweep reaches the hard cases
}

#ifdef TARNWICK_HARDWARE_EXTENDED
// The arithmetic runs with the full 64-bit significand: a platform whose
// start-up code leaves the x87 unit at double precision would round here.
TEST(Cosine, ExtendedArithmeticKeepsAllSixtyFourBits) {
  volatile Extended one = 1;
  volatile Extended tiny = 0x1p-63L;
  EXPECT_NE(one + tiny, one);
  EXPECT_EQ(one + tiny - one, tiny);
}
#endif

#if defined(__GLIBC__) && defined(TARNWICK_HARDWARE_EXTENDED)
// The populations are those that glibc's logl and cosl gave before the
// model had a logarithm and a cosine of its own: every normal deviate of the
// first 300 populations after start-up is the same Single with either.
TEST(Cosine, SameDeviatesAsTheCLibraryOnLinux) {
  std::uint32_t state = 0;
  for (int i = 0; i < 300 * 1000; ++i) {
    genState = state;
    const Single deviate = NormalDeviate();
    genState = state;
    const Single u1 = static_cast<Single>(UniformRandom());
    const Single u2 = static_cast<Single>(UniformRandom());
    state = genState;
    const Extended r = std::sqrt(logl(Extended{u1}) * Extended{-2.0f});
    ASSERT_EQ(deviate, static_cast<Single>(r * cosl(Argument(u2)))) << "deviate " << i;
  }
}
#endif

}  // namespace
