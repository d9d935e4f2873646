#pragma once
// Number types and rounding shared by the whole model.
//
// Every expression is evaluated in Extended (the x87 80-bit format, 64-bit
// significand); a value is rounded to Single only where it is stored in the
// model. Round() rounds halves to the even neighbour under the default
// rounding mode.

#include <cmath>
#include <cstdint>
#include <limits>

using Single = float;
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Single>::digits == 24 && sizeof(Single) == 4,
              "Single must be a 32-bit IEEE float");

// Nearest integer, halves to the even neighbour.
inline std::int32_t Round(Extended x) { return static_cast<std::int32_t>(std::nearbyint(x)); }
