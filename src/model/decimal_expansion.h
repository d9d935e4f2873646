#pragma once
// The exact decimal value of an Extended: every binary fraction has a finite
// decimal expansion, which this writes out in full, so the digits of a
// number and their rounding depend on nothing but its bits.

#include <string>

#include "precision.h"

struct DecimalExpansion {
  std::string digits;  // the significant digits, the first not 0, no trailing zeros
  long long exponent;  // the power of ten of the first digit
};

// The exact expansion of a finite magnitude greater than zero.
DecimalExpansion ExactDecimal(Extended magnitude);

// The expansion rounded to `count` significant digits, to nearest with ties
// to even, and padded with zeros to exactly `count` digits.
DecimalExpansion RoundedDecimal(const DecimalExpansion& exact, std::size_t count);
