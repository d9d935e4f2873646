// The text of a Single where the standard library has no floating-point
// std::to_chars (emscripten's) is held here to std::to_chars itself.

#include "shortest_single_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "bit_cast.h"

namespace {

std::string ToCharsText(float value) {
  std::array<char, 64> text{};
  char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// Floats spread over every sign and exponent, the limits, and the whole
// numbers whose fixed form needs more digits than their shortest ones.
TEST(ShortestSingleText, SameTextAsToChars) {
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65521) {
    const auto value = BitCast<float>(static_cast<std::uint32_t>(bits));
    if (value != value) continue;  // NaNs
    ASSERT_EQ(ShortestSingleText(value), ToCharsText(value)) << "bits " << bits;
  }
  const float values[] = {0.0f, -0.0f, 1.0f, 0.1f, 1e-5f, 1e-4f, 123456.79f, 1e10f, 34233792.0f, 9.999999e9f,
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
  for (float value : values) EXPECT_EQ(ShortestSingleText(value), ToCharsText(value));
}

}  // namespace
