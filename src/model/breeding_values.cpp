#include "breeding_values.h"

#include "locus_values.h"

namespace {
struct Parameters {
  Extended a, d, p;
};
Parameters Of(Locus L) { return {ModelState.a[L], ModelState.d[L], ModelState.p[L]}; }
}  // namespace

Extended PopulationMean(Locus L) {
  const auto [a, d, p] = Of(L);
  return ((p - (1 - p)) * a) + (((2 * p) * (1 - p)) * d);
}

Extended AverageEffect(Locus L) {
  const auto [a, d, p] = Of(L);
  return ((1 - p) - p) * d + a;
}

Extended GenotypeFrequency(Locus L, std::int32_t code) {
  switch (code) {
    case A1A1: return freqA1A1(L);
    case A1A2: return freqA1A2(L);
    case A2A2: return freqA2A2(L);
    default: return 0;
  }
}

Extended MeanCentredValue(Locus L, std::int32_t code) {
  switch (code) {
    case A1A1: return ModelState.meanplusa[L];
    case A1A2: return ModelState.meand[L];
    case A2A2: return ModelState.meanminusa[L];
    default: return 0;
  }
}

Extended BreedingValue(Locus L, std::int32_t code) {
  const Extended p = ModelState.p[L];
  const Extended alpha = AverageEffect(L);
  switch (code) {
    case A1A1: return (2 * (1 - p)) * alpha;
    case A1A2: return ((1 - p) - p) * alpha;
    case A2A2: return -(2 * p) * alpha;
    default: return 0;
  }
}

Extended DominanceDeviation(Locus L, std::int32_t code) {
  const Extended d = ModelState.d[L];
  const Extended p = ModelState.p[L];
  switch (code) {
    case A1A1: return -((2 * (1 - p)) * (1 - p)) * d;
    case A1A2: return ((2 * p) * (1 - p)) * d;
    case A2A2: return -((2 * p) * p) * d;
    default: return 0;
  }
}
