#include "cosine.h"

#include "exact_sums.h"

namespace {

// pi/2 in four pieces: three of 32 bits, whose products with the quadrant
// number are exact, and the next 64 bits.
constexpr Extended PiHalf1 = ExtendedOf(0x1921FB544, -32);
constexpr Extended PiHalf2 = ExtendedOf(0x42D18469, -64);
constexpr Extended PiHalf3 = ExtendedOf(0x898CC517, -96);
constexpr Extended PiHalf4 = ExtendedOf(0x01B839A252049C11, -160);
constexpr Extended TwoOverPi = ExtendedOf(0xA2F9836E4E441529, -64);

// Taylor coefficients (-1)^k / (2k)! for k = 2 .. 11 and (-1)^k / (2k+1)!
// for k = 1 .. 11; on |y| <= pi/4 the first term left out is below 2^-72
// of the result. Every factorial here is exact in Extended, so each
// coefficient is one correctly rounded division. The factorials beyond
// 2^64 are written as their odd part times a power of two.
constexpr Extended One = 1;
constexpr Extended CosCoefficients[] = {
    One / 24, -One / 720, One / 40320, -One / 3628800, One / 479001600,
    -One / 87178291200, One / 20922789888000, -One / 6402373705728000,
    One / 2432902008176640000, -One / ExtendedOf(2143861251406875, 19)};
constexpr Extended SinCoefficients[] = {
    -One / 6, One / 120, -One / 5040, One / 362880, -One / 39916800,
    One / 6227020800, -One / 1307674368000, One / 355687428096000,
    -One / 121645100408832000, One / ExtendedOf(194896477400625, 18),
    -One / ExtendedOf(49308808782358125, 19)};

// cos(y + yy) for |y| <= pi/4 and yy below half an ulp of y.
Extended KernelCos(Extended y, Extended yy) {
  const Sum z = TwoProduct(y, y);
  Extended r = CosCoefficients[9];
  for (int i = 8; i >= 0; --i) r = r * z.hi + CosCoefficients[i];
  r = z.hi * z.hi * r;
  // 1 - z/2 with the rounding error of the subtraction and the low part of
  // z carried into the small terms.
  const Extended half = Extended{0.5} * z.hi;
  const Extended w = 1 - half;
  return w + ((((1 - w) - half) - Extended{0.5} * z.lo) + (r - y * yy));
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
  x = Abs(x);
  // The nearest multiple n of pi/2, and x - n pi/2 as y + yy: the first
  // subtraction is exact, the others keep their rounding errors.
  const Extended n = NearestInteger(x * TwoOverPi);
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
