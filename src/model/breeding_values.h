#pragma once
// Each genotype's breeding value and dominance deviation at locus L, from
// the stored Single parameters of L. Nothing here is stored.
//
// For every genotype the mean-centred value is its breeding value plus its
// dominance deviation, and both sum to 0 over the genotypes weighted by
// their Hardy-Weinberg frequencies.

#include <cstdint>

#include "model_state.h"

// Breeding value, the sum of the average effects of the genotype's alleles
// measured from the mean: 2q * alpha (A1A1), (q - p) * alpha (A1A2),
// -2p * alpha (A2A2); 0 for any other code.
Extended BreedingValue(Locus L, std::int32_t code);

// Dominance deviation, what the breeding value leaves of the mean-centred
// value: -2q^2 d (A1A1), 2pq d (A1A2), -2p^2 d (A2A2); 0 for any other code.
Extended DominanceDeviation(Locus L, std::int32_t code);
