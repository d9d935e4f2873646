#pragma once
// Shared by the model tests: a fixture that starts every test from the state
// at program start, and a way to aim the generator at a chosen draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bar_encoding.h"
#include "extended_in_tests.h"
#include "locus_values.h"
#include "model_state.h"
#include "program_start.h"
#include "random_source.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToProgramStart(); }
};

// The state the generator must hold for its next state to be `next`.
inline std::uint32_t StateBefore(std::uint32_t next) {
  std::uint32_t inverse = GeneratorMultiplier;  // each Newton step doubles the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2u - GeneratorMultiplier * inverse;
  return (next - GeneratorIncrement) * inverse;
}

// A Single as a text of seven significant digits, the way its values are quoted.
inline std::string Shown(Single value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#.7g", static_cast<double>(value));
  return text;
}

// Sets a, d and p of locus L as the scroll bars at these positions do, and
// computes the locus values.
inline void SetFromPositions(Locus L, int aPos, int dPos, int pPos) {
  aEncoding.field(ModelState, L) = aEncoding.ValueAt(aPos);
  dEncoding.field(ModelState, L) = dEncoding.ValueAt(dPos);
  pEncoding.field(ModelState, L) = pEncoding.ValueAt(pPos);
  ComputeLocusValues(L);
}
