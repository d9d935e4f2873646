#pragma once
// How the tests read an Extended: its nearest double, for comparisons
// within a tolerance, and, where it is not the hardware's long double,
// GoogleTest's text of it (its bits and its nearest double). Where long
// double is the x87 format, the tests' own long double values become
// Extended bit for bit.

#include <cfloat>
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
#endif
