#pragma once
// The extended-precision natural logarithm of the normal deviates, computed
// by the model itself so that every platform gives the same bits: the C
// libraries' own logl differ in the last bits (on x86 it is the x87 fyl2x
// instruction, whose last bits follow no simple rule). Only additions,
// subtractions and multiplications, each rounded to nearest, a table of
// constants and the argument's own bits are used, so the result depends on
// nothing but the argument.
//
// Accurate to within 0.501 units in the last place for every positive finite
// argument (checked against a 113-bit reference in the tests).

#include "precision.h"

Extended Logarithm(Extended x);
