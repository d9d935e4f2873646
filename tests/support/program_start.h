#pragma once
// Shared by the tests and the benchmarks: the model and the generator as the
// program finds them when it starts, and counting generator steps.

#include <cstdint>

#include "model_state.h"
#include "random_source.h"

// The model record empty and the generator at state 0, as at program start,
// before the window is created.
inline void ResetToProgramStart() {
  ModelState = TModelState{};
  genState = 0;
}

// The generator state after `draws` draws from `state`.
inline std::uint32_t StateAfter(std::uint32_t state, long draws) {
  for (long i = 0; i < draws; ++i) state = NextGeneratorState(state);
  return state;
}

// Number of generator steps from state `from` to state `to`, or -1 when it
// takes more than `limit` steps.
inline long DrawsBetween(std::uint32_t from, std::uint32_t to, long limit) {
  for (long n = 0; n <= limit; ++n, from = NextGeneratorState(from))
    if (from == to) return n;
  return -1;
}

// Draws of one whole population: two uniforms for the genotypes and two for
// the environmental deviate of each individual.
inline constexpr long DrawsPerPopulation = 4 * PopSize;
