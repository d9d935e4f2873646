#pragma once
// Shared by the model tests: a fixture that starts every test from the state
// at program start, and a way to aim the generator at a chosen draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "model_state.h"
#include "random_source.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelState = TModelState{};
    genState = 0;
  }
};

// The state the generator must hold for its next state to be `next`.
inline std::uint32_t StateBefore(std::uint32_t next) {
  const std::uint32_t multiplier = 134775813u;
  std::uint32_t inverse = multiplier;  // each Newton step doubles the correct low bits
  for (int i = 0; i < 5; ++i) inverse *= 2u - multiplier * inverse;
  return (next - 1u) * inverse;
}

// The generator state after `draws` draws from `state`.
inline std::uint32_t StateAfter(std::uint32_t state, int draws) {
  for (int i = 0; i < draws; ++i) state = state * 134775813u + 1u;
  return state;
}

// A Single as a text of seven significant digits, the way its values are quoted.
inline std::string Shown(Single value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#.7g", static_cast<double>(value));
  return text;
}
