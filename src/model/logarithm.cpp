#include "logarithm.h"

#include <cstdint>
#include <limits>

#include "exact_sums.h"
#include "logarithm_table.h"

namespace {

// ln 2 in two pieces: 49 bits, whose products with any exponent are exact,
// and the next 64 bits.
constexpr Extended Ln2Hi = ExtendedOf(0x162E42FEFA39E, -49);
constexpr Extended Ln2Lo = ExtendedOf(0xF35793C7673007E6, -113);

// ln(1 + r) = r - r^2/2 + r^3 (1/3 - r/4 + r^2/5 - ... - r^5/8) for
// |r| <= 2^-9 (1 + 2^-14); the first term left out is below 2^-74 of the
// result.
constexpr Extended One = 1;
constexpr Extended Coefficients[] = {One / 3, -One / 4, One / 5, -One / 6, One / 7, -One / 8};

constexpr Extended TwoToMinus32 = ExtendedOf(1, -32);

}  // namespace

Extended Logarithm(Extended x) {
  if (!(x > 0) || IsInfinite(x)) {
    if (IsNan(x)) return x + x;
    if (x < 0) return Extended{std::numeric_limits<double>::quiet_NaN()};
    if (x == 0) return -Extended{std::numeric_limits<double>::infinity()};
    return x;
  }

  // x = 2^e * m with m in [1, 2) given by its 64-bit significand; c = 1 +
  // i/256 is the nearest table point to m, and the table holds F, close to
  // 1/c with 24 bits, and -ln F (less ln 2 from c = 1.5 on, where e counts
  // one more, so that a result near zero never comes from a cancellation).
  const std::uint64_t significand = IntegerSignificand(x);
  const unsigned i = static_cast<unsigned>(((significand >> 54) - 511) >> 1);
  const LogarithmTableEntry& entry = LogarithmTable[i];
  const int e = ExponentOf(x) + (i >= 128 ? 1 : 0);

  // r = m F - 1 exactly, as rHi + rLo: m's two 32-bit halves times F are
  // exact, and the subtraction from the high one is exact (Sterbenz).
  const Extended high = static_cast<Extended>(static_cast<std::int64_t>(significand >> 32)) * entry.factor;
  const Extended low = static_cast<Extended>(static_cast<std::int64_t>(significand & 0xFFFFFFFFu)) * entry.factor;
  const Sum r = TwoSum(high - 1, low * TwoToMinus32);

  const Extended z = r.hi * r.hi;
  Extended q = Coefficients[5];
  for (int k = 4; k >= 0; --k) q = q * r.hi + Coefficients[k];
  const Extended series = (r.lo - Extended{0.5} * z) + z * r.hi * q;

  // e ln 2 - ln F is exact in its leading part; with r it is kept exactly
  // until the last step.
  const Extended E = e;
  const Sum lead = FastTwoSum(E * Ln2Hi + entry.logHi, r.hi);
  return lead.hi + (lead.lo + ((E * Ln2Lo + entry.logLo) + series));
}
