#pragma once
// The extended-precision cosine of the normal deviates, computed by the
// model itself so that every platform gives the same bits: the C libraries'
// own cosl differ in the last bits (one evaluates a polynomial after its
// own argument reduction, another uses the x87 fcos instruction). Only
// additions, subtractions and multiplications in Extended are used, each
// rounded to nearest, so the result depends on nothing but the argument.
//
// Accurate to within 0.86 units in the last place for |x| <= 2 pi (checked
// against a 113-bit reference in the tests); valid for |x| < 2^20.

#include "precision.h"

Extended Cosine(Extended x);
