#pragma once
// The extended-precision natural logarithm of the normal deviates, computed
// by the model itself so that every platform gives the same bits: the C
// libraries' own logl differ in the last bits (on x86 it is the x87 fyl2x
// instruction, whose last bits follow no simple rule). Only additions,
// subtractions, multiplications, one division and exact scalings by powers
// of two are used, each rounded to nearest, so the result depends on
// nothing but the argument.
//
// Accurate to within 0.54 units in the last place for every positive finite
// argument (checked against a 113-bit reference in the tests).

#include "precision.h"

Extended Logarithm(Extended x);
