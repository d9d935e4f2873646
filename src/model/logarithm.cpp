#include "logarithm.h"

#include <limits>

#include "exact_sums.h"

namespace {

// ln 2 in two pieces: 49 bits, whose products with any exponent are exact,
// and the next 64 bits.
constexpr Extended Ln2Hi = ExtendedOf(0x162E42FEFA39E, -49);
constexpr Extended Ln2Lo = ExtendedOf(0xF35793C7673007E6, -113);
// The split point of the reduced argument, about sqrt(2).
constexpr Extended SqrtTwo = ExtendedOf(0xB504F333F9DE6484, -63);

// 1 / (2k + 3) for k = 0 .. 11: ln(1 + f) = 2s + 2s^3 (1/3 + s^2/5 + ...)
// with s = f / (2 + f). For |s| <= 0.1716 the first term left out is below
// 2^-70 of the result.
constexpr Extended One = 1;
constexpr Extended Coefficients[] = {One / 3,  One / 5,  One / 7,  One / 9,  One / 11, One / 13,
                                     One / 15, One / 17, One / 19, One / 21, One / 23, One / 25};

}  // namespace

Extended Logarithm(Extended x) {
  if (IsNan(x)) return x + x;
  if (x < 0) return Extended{std::numeric_limits<double>::quiet_NaN()};
  if (x == 0) return -Extended{std::numeric_limits<double>::infinity()};
  if (IsInfinite(x)) return x;

  // x = 2^e * m with m in [sqrt(1/2), sqrt(2)), both exact.
  int e = ExponentOf(x);
  Extended m = ScaleByPowerOfTwo(x, -e);
  if (m >= SqrtTwo) {
    m = ScaleByPowerOfTwo(m, -1);
    ++e;
  }

  // f = m - 1 is exact; s = f / (2 + f) as sHi + sLo, from the exact
  // remainder of the rounded quotient.
  const Extended f = m - 1;
  const Sum u = TwoSum(2, f);
  const Extended inverse = 1 / u.hi;
  const Extended sHi = f * inverse;
  const Sum p = TwoProduct(sHi, u.hi);
  const Extended sLo = (((f - p.hi) - p.lo) - sHi * u.lo) * inverse;

  const Extended z = sHi * sHi;
  Extended r = Coefficients[11];
  for (int i = 10; i >= 0; --i) r = r * z + Coefficients[i];
  const Extended twoS = 2 * sHi;
  const Extended tail = twoS * (z * r);

  // e ln 2 + 2s + tail, the leading sum kept exactly until the last step.
  const Extended E = e;
  const Sum lead = TwoSum(E * Ln2Hi, twoS);
  return lead.hi + (lead.lo + (E * Ln2Lo + (2 * sLo + tail)));
}
