#include "cosine.h"

#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstring>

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
      {0x0p+0f, 0x8p-3L},
      {0x1p-32f, 0xf.fffffffffffffecp-4L},
      {0x1.99999ap-4f, 0xc.f1bbcc51cc41eecp-4L},
      {0x1.fffffep-3f, 0xc.90fdaa220c473b4p-27L},
      {0x1p-2f, -0xe.ce675d1fc8f8cbbp-69L},
      {0x1.000002p-2f, -0xc.90fdaa2219c5213p-26L},
      {0x1p-1f, -0x8p-3L},
      {0x1.7ffffep-1f, -0xc.90fdaa2218e69dbp-25L},
      {0x1.8p-1f, 0xd.8d66c2ebeb5d4c6p-66L},
      {0x1.ccccccp-1f, 0xc.f1bbb629190e6dfp-4L},
      {0x1p+0f, 0x8p-3L},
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
    const __float128 exact = cosq(static_cast<__float128>(x));
    const Extended ulp = std::ldexp(Extended{1}, std::ilogb(static_cast<Extended>(exact)) - 63);
    const double error = static_cast<double>(
        fabsq((static_cast<__float128>(Cosine(x)) - exact) / static_cast<__float128>(ulp)));
    if (error > worst) worst = error;
    ASSERT_LT(error, 0.86) << "u = " << u;
  }
  EXPECT_GT(worst, 0.5);  // the sweep reaches the hard cases
}

// The arithmetic runs with the full 64-bit significand: a platform whose
// start-up code leaves the x87 unit at double precision would round here.
TEST(Cosine, ExtendedArithmeticKeepsAllSixtyFourBits) {
  volatile Extended one = 1;
  volatile Extended tiny = 0x1p-63L;
  EXPECT_NE(one + tiny, one);
  EXPECT_EQ(one + tiny - one, tiny);
}

#ifdef __GLIBC__
// The populations are those that glibc's cosl gave before the model had a
// cosine of its own: every normal deviate of the first 300 populations
// after start-up is the same Single with either.
TEST(Cosine, SameDeviatesAsTheCLibraryOnLinux) {
  std::uint32_t state = 0;
  for (int i = 0; i < 300 * 1000; ++i) {
    genState = state;
    const Single deviate = NormalDeviate();
    genState = state;
    const Single u1 = static_cast<Single>(UniformRandom());
    const Single u2 = static_cast<Single>(UniformRandom());
    state = genState;
    const Extended r = std::sqrt(std::log(Extended{u1}) * Extended{-2.0f});
    ASSERT_EQ(deviate, static_cast<Single>(r * cosl(Argument(u2)))) << "deviate " << i;
  }
}
#endif

}  // namespace
