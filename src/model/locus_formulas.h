#pragma once
// The formulas of one locus of the additive-dominance model, functions of
// its parameters a, d and p alone: nothing here reads or writes the model's
// state. Every one is evaluated in Extended in the bracket order written
// beside it; the constants 1 and 2 are exact.
//
// The genotypes A2A2, A1A2 and A1A1 carry 0, 1 and 2 A1 alleles, have the
// Hardy-Weinberg frequencies q^2, 2pq and p^2, and the genotypic values
// -a, d and +a.

#include <cstdint>

#include "model_state.h"

struct LocusParameters {
  Extended a, d, p;
};

// q = 1 - p, the frequency of allele A2.
Extended AlleleFrequencyA2(const LocusParameters& x);

// The frequency of genotype `code`: q * q (A2A2), (2 * p) * q (A1A2),
// p * p (A1A1); 0 for any other code.
Extended GenotypeFrequency(const LocusParameters& x, std::int32_t code);

// The sum of the three frequencies: q^2 + (p^2 + 2pq).
Extended SumOfGenotypeFrequencies(const LocusParameters& x);

// The genotypic value of genotype `code`: -a (A2A2), d (A1A2), a (A1A1);
// 0 for any other code.
Extended GenotypicValue(const LocusParameters& x, std::int32_t code);

// The sum of the three genotypic values: ((-a) + d) + a.
Extended SumOfGenotypicValues(const LocusParameters& x);

// The frequency-weighted sum of one value per genotype:
// ((q^2 * atA2A2) + (2pq * atA1A2)) + (p^2 * atA1A1).
Extended FrequencyWeightedSum(const LocusParameters& x, Extended atA2A2, Extended atA1A2, Extended atA1A1);

// M = ((p - q) * a) + (2pq * d): the genotypic values averaged with their
// frequencies, in a shorter form.
Extended PopulationMean(const LocusParameters& x);

// alpha = ((q - p) * d) + a: the average effect of replacing an A2 by an A1.
Extended AverageEffect(const LocusParameters& x);

struct VarianceComponents {
  Extended additive;   // VA = (alpha * alpha) * 2pq
  Extended dominance;  // VD = (2pq * d) * (2pq * d)
};
VarianceComponents LocusVariance(const LocusParameters& x);
