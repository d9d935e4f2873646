#pragma once
// Number types and rounding shared by the whole model.
//
// Every expression is evaluated in Extended, the x87 80-bit format (64-bit
// significand, 15-bit exponent), each operation rounded to nearest with ties
// to even; a value is rounded to Single only where it is stored in the
// model. Where the compiler's long double is the x87 format (x86 Linux and
// Windows), Extended is long double itself and the hardware computes.
// Everywhere else, and on x86 too when built with TARNWICK_SOFT_EXTENDED,
// Extended is SoftExtended, the same format in integer arithmetic with the
// same bits. Only the operations below are used on Extended values, so both
// kinds give the same results.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

#if !defined(TARNWICK_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define TARNWICK_HARDWARE_EXTENDED 1
#endif

#ifdef TARNWICK_HARDWARE_EXTENDED

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the x87 80-bit format with a 64-bit significand");

inline Extended SquareRoot(Extended x) { return std::sqrt(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
// The nearest integer, halves to the even neighbour under the default
// rounding mode; a zero result keeps x's sign.
inline Extended NearestInteger(Extended x) { return std::nearbyint(x); }
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool SignBitOf(Extended x) { return std::signbit(x); }
// The exponent of x's leading bit (x finite and not zero), from its bits
// where x is normal.
inline int ExponentOf(Extended x) {
  std::uint16_t signExponent;
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signExponent);
  const int field = signExponent & 0x7FFF;
  return field != 0 ? field - 16383 : std::ilogb(x);
}
// x * 2^n, rounded once: a multiplication by the power of two where that is
// an Extended.
inline Extended ScaleByPowerOfTwo(Extended x, int n) {
  if (n < -16382 || n > 16383) return std::scalbn(x, n);
  Extended power = 0;
  const std::uint64_t significand = std::uint64_t{1} << 63;
  const auto signExponent = static_cast<std::uint16_t>(n + 16383);
  std::memcpy(&power, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&power) + 8, &signExponent, sizeof signExponent);
  return x * power;
}

// The significand of a finite x other than zero as a 64-bit integer with
// its top bit set: x = +-IntegerSignificand(x) * 2^(ExponentOf(x) - 63).
inline std::uint64_t IntegerSignificand(Extended x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits << std::countl_zero(bits);
}

// significand * 2^exponent, for a result in the normal range.
constexpr Extended ExtendedOf(std::uint64_t significand, int exponent) {
  Extended scale = 1;
  for (; exponent > 0; --exponent) scale *= 2;
  for (; exponent < 0; ++exponent) scale /= 2;
  return static_cast<Extended>(significand) * scale;
}

#else

#include "soft_extended.h"

using Extended = SoftExtended;

inline std::uint64_t IntegerSignificand(Extended x) {
  return x.Significand() << std::countl_zero(x.Significand());
}

// significand * 2^exponent, for a result in the normal range.
constexpr Extended ExtendedOf(std::uint64_t significand, int exponent) {
  return SoftExtended::Scaled(significand, exponent);
}

#endif

using Single = float;
static_assert(std::numeric_limits<Single>::digits == 24 && sizeof(Single) == 4,
              "Single must be a 32-bit IEEE float");

// Nearest integer, halves to the even neighbour.
inline std::int32_t Round(Extended x) { return static_cast<std::int32_t>(NearestInteger(x)); }
