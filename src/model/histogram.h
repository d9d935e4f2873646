#pragma once
// Counting the stored population into HistClasses classes and scaling the
// counts to bar heights.

#include <array>
#include <cstdint>

#include "model_state.h"

inline constexpr int FullBarHeight = 200;

struct HistogramRange {
  Single histLo;
  Single histHi;
};

// Range of the classes for scale s: -1.1 s to +1.1 s.
HistogramRange ComputeHistogramRange(std::int32_t s);

struct Histogram {
  Single histLo = 0, histHi = 0, classWidth = 0;
  // Index k - 1 holds class k; class 1 is the lowest.
  std::array<std::int32_t, HistClasses> allCount{};
  std::array<std::int32_t, HistClasses> selCount{};
  std::int32_t maxCount = 0;
  std::array<std::int32_t, HistClasses> barHeight{};
};

// Height in pixels of a bar with selCount matching individuals when the
// fullest class holds maxCount: Round((selCount / maxCount) * 200), the
// quotient formed first in Extended; 0 when every class is empty.
std::int32_t BarHeight(std::int32_t selCount, std::int32_t maxCount);

// Counts ModelState's population for scale s and ModelState.genoFilter.
Histogram ComputeHistogram(std::int32_t s);
