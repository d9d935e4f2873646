#pragma once
// The program's only source of randomness: a 32-bit linear congruential
// generator that starts from state 0 at every program start.

#include <cstdint>

#include "precision.h"

extern std::uint32_t genState;

// 2 pi as the Extended nearest to it: 0xC90FDAA22168C235 * 2^-61.
inline constexpr Extended TwoPi = 0xC90FDAA22168C235p-61L;

// Advances the state once and returns it as k * 2^-32, in [0, 1).
Extended UniformRandom();

// One standard normal deviate from two fresh uniform values (Box-Muller,
// cosine branch).
Single NormalDeviate();
