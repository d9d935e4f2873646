#include "cosine.h"

#include <cmath>

namespace {

// pi/2 in four pieces: three of 32 bits, whose products with the quadrant
// number are exact, and the next 64 bits.
constexpr Extended PiHalf1 = 0x1.921FB544p0L;
constexpr Extended PiHalf2 = 0x42D18469p-64L;
constexpr Extended PiHalf3 = 0x898CC517p-96L;
constexpr Extended PiHalf4 = 0x01B839A252049C11p-160L;
constexpr Extended TwoOverPi = 0xA2F9836E4E441529p-64L;

// Splits a 64-bit significand into two halves of 32 bits (Dekker).
constexpr Extended Splitter = 0x1p32L + 1;

// A value as an unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct Sum {
  Extended hi, lo;
};

// a + b exactly, for |a| >= |b|.
Sum FastTwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, for any a and b.
Sum TwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  const Extended bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly.
Sum TwoProduct(Extended a, Extended b) {
  const Extended p = a * b;
  const Extended ta = Splitter * a, ah = ta - (ta - a), al = a - ah;
  const Extended tb = Splitter * b, bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// Taylor coefficients (-1)^k / (2k)! for k = 2 .. 11 and (-1)^k / (2k+1)!
// for k = 1 .. 11; on |y| <= pi/4 the first term left out is below 2^-72
// of the result. Every factorial here is exact in Extended, so each
// coefficient is one correctly rounded division.
constexpr Extended CosCoefficients[] = {
    1.0L / 24, -1.0L / 720, 1.0L / 40320, -1.0L / 3628800, 1.0L / 479001600,
    -1.0L / 87178291200, 1.0L / 20922789888000, -1.0L / 6402373705728000,
    1.0L / 2432902008176640000, -1.0L / 1124000727777607680000.0L};
constexpr Extended SinCoefficients[] = {
    -1.0L / 6, 1.0L / 120, -1.0L / 5040, 1.0L / 362880, -1.0L / 39916800,
    1.0L / 6227020800, -1.0L / 1307674368000, 1.0L / 355687428096000,
    -1.0L / 121645100408832000, 1.0L / 51090942171709440000.0L,
    -1.0L / 25852016738884976640000.0L};

// cos(y + yy) for |y| <= pi/4 and yy below half an ulp of y.
Extended KernelCos(Extended y, Extended yy) {
  const Sum z = TwoProduct(y, y);
  Extended r = CosCoefficients[9];
  for (int i = 8; i >= 0; --i) r = r * z.hi + CosCoefficients[i];
  r = z.hi * z.hi * r;
  // 1 - z/2 with the rounding error of the subtraction and the low part of
  // z carried into the small terms.
  const Extended half = 0.5L * z.hi;
  const Extended w = 1.0L - half;
  return w + ((((1.0L - w) - half) - 0.5L * z.lo) + (r - y * yy));
}

// sin(y + yy) for |y| <= pi/4 and yy below half an ulp of y.
Extended KernelSin(Extended y, Extended yy) {
  const Extended z = y * y;
  Extended r = SinCoefficients[10];
  for (int i = 9; i >= 1; --i) r = r * z + SinCoefficients[i];
  const Extended cube = z * y;
  return y + (cube * SinCoefficients[0] + (cube * (z * r) + yy));
}

}  // namespace

Extended Cosine(Extended x) {
  x = std::fabs(x);
  // The nearest multiple n of pi/2, and x - n pi/2 as y + yy: the first
  // subtraction is exact, the others keep their rounding errors.
  const Extended n = std::nearbyint(x * TwoOverPi);
  const Sum t = TwoSum(x - n * PiHalf1, -(n * PiHalf2));
  const Sum u = TwoSum(t.hi, -(n * PiHalf3));
  const Sum y = FastTwoSum(u.hi, (t.lo + u.lo) - n * PiHalf4);
  switch (static_cast<long long>(n) & 3) {
    case 0:
      return KernelCos(y.hi, y.lo);
    case 1:
      return -KernelSin(y.hi, y.lo);
    case 2:
      return -KernelCos(y.hi, y.lo);
    default:
      return KernelSin(y.hi, y.lo);
  }
}
