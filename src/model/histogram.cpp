#include "histogram.h"

#include <algorithm>

namespace {

// Fraction of the axis range added beyond each end of it.
constexpr Extended MarginFraction = ExtendedOf(0xCCCCCCCCCCCCCCCD, -68);  // nearest 0.05

}  // namespace

GenotypeClass FilteredClass(std::int32_t filter) {
  return {filter <= 3 ? 1 : 2, (filter - 1) % 3 + 1};
}

bool MatchesFilter(std::int32_t filter, const PerLocus<std::int32_t>& geno) {
  if (filter == 0) return true;
  const GenotypeClass c = FilteredClass(filter);
  return geno[c.L] == c.code;
}

Extended ClassLimit(const Histogram& h, int j) {
  return static_cast<Extended>(j) * Extended{h.classWidth} + Extended{h.histLo};
}

HistogramRange ComputeHistogramRange(std::int32_t s) {
  const Single lo = static_cast<Single>(-s);
  const Single hi = static_cast<Single>(s);
  const Single m = static_cast<Single>((Extended{hi} - Extended{lo}) * MarginFraction);
  return {static_cast<Single>(Extended{lo} - Extended{m}),
          static_cast<Single>(Extended{hi} + Extended{m})};
}

std::int32_t BarHeight(std::int32_t selCount, std::int32_t maxCount) {
  if (maxCount == 0) return 0;
  const Extended share = static_cast<Extended>(selCount) / static_cast<Extended>(maxCount);
  return Round(share * FullBarHeight);
}

Histogram ComputeHistogram(std::int32_t s) {
  Histogram h;
  const HistogramRange range = ComputeHistogramRange(s);
  h.histLo = range.histLo;
  h.histHi = range.histHi;
  h.classWidth = static_cast<Single>((Extended{h.histHi} - Extended{h.histLo}) / HistClasses);

  // limit[j] = L(j) = j * classWidth + histLo; exact in Extended for every
  // scale, so neighbouring classes share their limit exactly.
  std::array<Extended, HistClasses + 1> limit;
  for (int j = 0; j <= HistClasses; ++j) limit[j] = ClassLimit(h, j);

  // Class k (index k - 1) holds L(k-1) <= x < L(k); the last class also
  // holds x = L(25). One pass over the population: a cheap Single estimate
  // of the class index, off by one either way near a limit, is settled
  // against the exact limits, so the result is that of the class rule.
  const Single perClass = 1.0f / h.classWidth;
  const std::int32_t filter = ModelState.genoFilter;
  for (int i = 0; i < PopSize; ++i) {
    const Single phen = ModelState.indPhen[i];
    const Extended x = phen;
    if (!(x >= limit[0] && x <= limit[HistClasses])) continue;
    int k = std::clamp(static_cast<int>((phen - h.histLo) * perClass), 0, HistClasses - 1);
    while (k > 0 && x < limit[k]) --k;
    while (k < HistClasses - 1 && x >= limit[k + 1]) ++k;
    ++h.allCount[k];
    if (MatchesFilter(filter, ModelState.indGeno[i])) ++h.selCount[k];
  }

  h.maxCount = *std::max_element(h.allCount.begin(), h.allCount.end());
  for (int k = 0; k < HistClasses; ++k) h.barHeight[k] = BarHeight(h.selCount[k], h.maxCount);
  return h;
}
