#pragma once
// How the tests read an Extended: its nearest double, for comparisons
// within a tolerance, and, where it is not the hardware's long double,
// GoogleTest's text of it (its bits and its nearest double). Where long
// double is the x87 format, the tests' own long double values become
// Extended bit for bit.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "precision.h"

inline double AsDouble(Extended x) { return static_cast<double>(x); }

#ifndef TARNWICK_HARDWARE_EXTENDED
inline void PrintTo(const SoftExtended& x, std::ostream* os) {
  *os << std::hex << x.SignExponent() << ':' << x.Significand() << std::dec << " (" << static_cast<double>(x)
      << ')';
}
#endif

#if LDBL_MANT_DIG == 64
inline Extended FromLongDouble(long double x) {
#ifdef TARNWICK_HARDWARE_EXTENDED
  return x;
#else
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + sizeof significand, sizeof signExponent);
  return SoftExtended::FromBits(signExponent, significand);
#endif
}

// The x87 values next to an Extended: long double's own.
inline long double OnExtendedGrid(long double x) { return x; }
inline long double NextExtendedToward(long double x, long double y) { return std::nextafterl(x, y); }

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384
// Where long double is IEEE quad (in WebAssembly), every Extended is a long
// double, and the tests' long double values are rounded to Extended as the
// x87 reads them. Quad has Extended's exponent field and 49 more fraction
// bits: rounding those away from the bit pattern taken as one integer, or
// stepping it by one unit of them, goes across binades, into the subnormals
// and up to infinity just as Extended does.
namespace extended_in_quad {
using Bits = unsigned __int128;
constexpr int ExtraBits = LDBL_MANT_DIG - 64;
constexpr Bits SignBit = Bits{1} << 127;
constexpr Bits Unit = Bits{1} << ExtraBits;

inline Bits BitsOf(long double x) {
  Bits bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
inline long double FromBits(Bits bits) {
  long double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}
}  // namespace extended_in_quad

// x rounded to the nearest Extended, ties to even; NaNs stay quiet NaNs.
inline long double OnExtendedGrid(long double x) {
  using namespace extended_in_quad;
  if (std::isnan(x)) return x;
  const Bits bits = BitsOf(x);
  const Bits magnitude = bits & ~SignBit;
  const Bits dropped = magnitude % Unit;
  Bits rounded = magnitude - dropped;
  if (dropped > Unit / 2 || (dropped == Unit / 2 && (rounded / Unit) % 2 == 1)) rounded += Unit;
  return FromBits((bits & SignBit) | rounded);
}

// The next Extended after x (an Extended) toward y.
inline long double NextExtendedToward(long double x, long double y) {
  using namespace extended_in_quad;
  if (std::isnan(x) || std::isnan(y) || x == y) return x + y;
  if (x == 0) return y > 0 ? 0x1p-16445L : -0x1p-16445L;
  const bool awayFromZero = (y > x) == (x > 0);
  return FromBits(awayFromZero ? BitsOf(x) + Unit : BitsOf(x) - Unit);
}

inline Extended FromLongDouble(long double x) {
  using namespace extended_in_quad;
  const Bits bits = BitsOf(OnExtendedGrid(x));
  const auto signExponent = static_cast<std::uint16_t>(bits >> 112);
  const auto fraction = static_cast<std::uint64_t>(bits >> ExtraBits) & ~(std::uint64_t{1} << 63);
  // The integer bit, explicit in Extended, is set for every exponent but zero.
  const std::uint64_t integerBit = (signExponent & 0x7FFF) != 0 ? std::uint64_t{1} << 63 : 0;
  return SoftExtended::FromBits(signExponent, integerBit | fraction);
}
#endif
