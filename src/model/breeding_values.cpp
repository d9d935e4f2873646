/*
 * Both functions fetch the locus's parameters afresh on each call, derive q from them and pick the
 * formula by genotype code, computing in Extended.
 */
#include "breeding_values.h"

#include "locus_values.h"

Extended BreedingValue(Locus L, std::int32_t code) {
  const LocusParameters x = ParametersOf(L);
  const Extended q = AlleleFrequencyA2(x);
  const Extended alpha = AverageEffect(x);
  switch (code) {
    case A1A1: return (2 * q) * alpha;
    case A1A2: return (q - x.p) * alpha;
    case A2A2: return -(2 * x.p) * alpha;
    default: return 0;
  }
}

Extended DominanceDeviation(Locus L, std::int32_t code) {
  const LocusParameters x = ParametersOf(L);
  const Extended q = AlleleFrequencyA2(x);
  switch (code) {
    case A1A1: return -((2 * q) * q) * x.d;
    // The frequency of A1A2 is itself 2pq: p = 0.75 and d = 1 give 0.375.
    case A1A2: return GenotypeFrequency(x, A1A2) * x.d;
    case A2A2: return -((2 * x.p) * x.p) * x.d;
    default: return 0;
  }
}
