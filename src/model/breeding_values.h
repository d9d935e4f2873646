#pragma once
// The frequency-weighted view of one locus: the population mean, the average
// effect of an allele substitution, and each genotype's breeding value and
// dominance deviation. Every function evaluates in Extended from the stored
// Single parameters of locus L (and, for the mean-centred value, the stored
// Single of ComputeLocusValues); nothing here is stored.
//
// For every genotype the mean-centred value is its breeding value plus its
// dominance deviation, and both sum to 0 over the genotypes weighted by
// their Hardy-Weinberg frequencies.

#include <cstdint>

#include "model_state.h"

// M = ((p - q) * a) + (((2 * p) * q) * d): the genotypic values -a, d, +a
// averaged with the weights q^2, 2pq, p^2.
Extended PopulationMean(Locus L);

// alpha = ((q - p) * d) + a: the average effect of replacing an A2 by an A1.
Extended AverageEffect(Locus L);

// Hardy-Weinberg frequency of genotype `code`: p^2, 2pq or q^2.
Extended GenotypeFrequency(Locus L, std::int32_t code);

// The stored mean-centred value of genotype `code`: meanplusa, meand or
// meanminusa of L.
Extended MeanCentredValue(Locus L, std::int32_t code);

// Breeding value, the sum of the average effects of the genotype's alleles
// measured from the mean: 2q * alpha (A1A1), (q - p) * alpha (A1A2),
// -2p * alpha (A2A2).
Extended BreedingValue(Locus L, std::int32_t code);

// Dominance deviation, what the breeding value leaves of the mean-centred
// value: -2q^2 d (A1A1), 2pq d (A1A2), -2p^2 d (A2A2).
Extended DominanceDeviation(Locus L, std::int32_t code);
