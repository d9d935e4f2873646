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

// Limit L(j) = j * classWidth + histLo, j = 0..25, exact in Extended: class
// k runs from L(k-1), included, to L(k), not included, except the last
// class, which includes L(25) too.
Extended ClassLimit(const Histogram& h, int j);

// The genotype filters: 0 shows everyone, 1 to 6 one genotype class each.
inline constexpr std::int32_t GenotypeFilters = 7;

// The genotype class that a genoFilter value 1..6 selects: codes 1..3 at
// locus 1 for 1..3, at locus 2 for 4..6.
struct GenotypeClass {
  Locus L;
  std::int32_t code;
};
GenotypeClass FilteredClass(std::int32_t filter);

// Whether an individual with these genotypes belongs to the individuals
// that genoFilter value `filter` selects (0: everyone).
bool MatchesFilter(std::int32_t filter, const PerLocus<std::int32_t>& geno);

// Counts ModelState's population for scale s and ModelState.genoFilter.
Histogram ComputeHistogram(std::int32_t s);
