#pragma once
// The program's only source of randomness: a 32-bit linear congruential
// generator that starts from state 0 at every program start.

#include <cstdint>

#include "precision.h"

extern std::uint32_t genState;

inline constexpr std::uint32_t GeneratorMultiplier = 134775813u;  // 0x08088405
inline constexpr std::uint32_t GeneratorIncrement = 1u;

// One step of the generator: the state that follows `state`, modulo 2^32.
inline constexpr std::uint32_t NextGeneratorState(std::uint32_t state) {
  return state * GeneratorMultiplier + GeneratorIncrement;
}

// 2 pi as the Extended nearest to it: 0xC90FDAA22168C235 * 2^-61.
inline constexpr Extended TwoPi = ExtendedOf(0xC90FDAA22168C235, -61);

// Advances the state once and returns it as k * 2^-32, in [0, 1).
Extended UniformRandom();

// One standard normal deviate from two fresh uniform values (Box-Muller,
// cosine branch).
Single NormalDeviate();

// The state that `draws` draws lead to from `state`, in about 64 steps
// whatever the count. The sequence repeats after 2^32 draws, so a count
// taken modulo 2^64 gives the same state, and going back n draws is going
// forward 2^32 - n.
std::uint32_t GeneratorStateAfter(std::uint32_t state, std::uint64_t draws);
