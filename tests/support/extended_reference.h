#pragma once
// Shared by the tests of the model's arithmetic: a reference type of at
// least 113 bits with its cosine and logarithm (libquadmath's __float128 on
// x86, the IEEE quad long double elsewhere), exact conversions of Extended
// into it, and the error of a result in units in the last place.

#include <cfloat>
#include <cstdint>
#include <limits>

#include "extended_in_tests.h"
#include "precision.h"

#if defined(__x86_64__) || defined(__i386__)
#include <quadmath.h>
using Reference = __float128;
inline const Reference ReferencePi = acosq(-1);
inline Reference ReferenceCos(Reference x) { return cosq(x); }
inline Reference ReferenceLog(Reference x) { return logq(x); }
inline Reference ReferenceAbs(Reference x) { return fabsq(x); }
inline Reference ReferenceScale(Reference x, int n) { return scalbnq(x, n); }
inline int ReferenceExponent(Reference x) { return ilogbq(x); }
#else
#include <cmath>
static_assert(LDBL_MANT_DIG == 113, "the reference needs long double as IEEE quad here");
using Reference = long double;
// pi to 113 bits, written out: in emscripten's libc++ the long double
// std::numbers::pi_v is only the double nearest pi.
inline constexpr Reference ReferencePi = 0x1.921fb54442d18469898cc51701b8p+1L;
inline Reference ReferenceCos(Reference x) { return std::cos(x); }
inline Reference ReferenceLog(Reference x) { return std::log(x); }
inline Reference ReferenceAbs(Reference x) { return std::fabs(x); }
inline Reference ReferenceScale(Reference x, int n) { return std::scalbn(x, n); }
inline int ReferenceExponent(Reference x) { return std::ilogb(x); }
#endif

// Emscripten's C library (musl) has a true 113-bit cosl, but its logl is
// log, a double: there a test that compares with ReferenceLog begins with
// SKIP_WITHOUT_REFERENCE_LOG() and is skipped.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_REFERENCE_LOG() \
  GTEST_SKIP() << "no 113-bit logarithm to check against: emscripten's logl is only a double"
#else
#define SKIP_WITHOUT_REFERENCE_LOG() static_cast<void>(0)
#endif

// The exact value of a finite Extended.
inline Reference ToReference(Extended x) {
  if (x == 0) return SignBitOf(x) ? -Reference(0) : Reference(0);
  const Reference magnitude = ReferenceScale(static_cast<Reference>(IntegerSignificand(x)), ExponentOf(x) - 63);
  return x < 0 ? -magnitude : magnitude;
}

// |computed - exact| in units in the last place of the Extended format at
// the exact value.
inline double UlpError(Extended computed, Reference exact) {
  // Zero has no last place: only zero itself is right there.
  if (exact == 0) return computed == 0 ? 0.0 : std::numeric_limits<double>::infinity();
  const Reference ulp = ReferenceScale(Reference(1), ReferenceExponent(exact) - 63);
  return static_cast<double>(ReferenceAbs((ToReference(computed) - exact) / ulp));
}
