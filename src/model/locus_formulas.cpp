/*
 * Builds each quantity of a locus from simpler ones: q gives the genotype frequencies, these
 * weight the values into means, and the average effect leads to the additive variance. Regrouping
 * a sum or product can change its last bits even where the algebra is equal.
 */
#include "locus_formulas.h"

Extended AlleleFrequencyA2(const LocusParameters& x) { return 1 - x.p; }

Extended GenotypeFrequency(const LocusParameters& x, std::int32_t code) {
  const Extended q = AlleleFrequencyA2(x);
  switch (code) {
    case A2A2: return q * q;
    case A1A2: return (2 * x.p) * q;
    case A1A1: return x.p * x.p;
    default: return 0;
  }
}

Extended SumOfGenotypeFrequencies(const LocusParameters& x) {
  return GenotypeFrequency(x, A2A2) + (GenotypeFrequency(x, A1A1) + GenotypeFrequency(x, A1A2));
}

Extended GenotypicValue(const LocusParameters& x, std::int32_t code) {
  switch (code) {
    case A2A2: return -x.a;
    case A1A2: return x.d;
    case A1A1: return x.a;
    default: return 0;
  }
}

Extended SumOfGenotypicValues(const LocusParameters& x) {
  return (GenotypicValue(x, A2A2) + GenotypicValue(x, A1A2)) + GenotypicValue(x, A1A1);
}

Extended FrequencyWeightedSum(const LocusParameters& x, Extended atA2A2, Extended atA1A2, Extended atA1A1) {
  return ((GenotypeFrequency(x, A2A2) * atA2A2) + (GenotypeFrequency(x, A1A2) * atA1A2)) +
         (GenotypeFrequency(x, A1A1) * atA1A1);
}

// With a = 2, d = 1, p = 0.75: 0.5 * 2 + 0.375 * 1 = 1.375, as the weighted sum -0.125 + 0.375 +
// 1.125 also gives.
Extended PopulationMean(const LocusParameters& x) {
  return ((x.p - AlleleFrequencyA2(x)) * x.a) + (GenotypeFrequency(x, A1A2) * x.d);
}

Extended AverageEffect(const LocusParameters& x) { return ((AlleleFrequencyA2(x) - x.p) * x.d) + x.a; }

// For those same parameters alpha is 1.5, so the additive part is 2.25 * 0.375 = 0.84375 and the
// dominance part 0.375 * 0.375 = 0.140625.
VarianceComponents LocusVariance(const LocusParameters& x) {
  const Extended alpha = AverageEffect(x);
  const Extended heterozygotes = GenotypeFrequency(x, A1A2);
  const Extended dominance = heterozygotes * x.d;
  return {(alpha * alpha) * heterozygotes, dominance * dominance};
}
