/*
 * Derives the stored values of one locus from its a, d and p in ModelState and writes them back
 * there. The mean-centred values are kept per locus, but the three totals and the regression line
 * have one place each, so they describe the locus computed last.
 */
#include "locus_values.h"

// The stored mean-centred values enter later expressions as the Singles they
// were rounded to.

LocusParameters ParametersOf(Locus L) { return {ModelState.a[L], ModelState.d[L], ModelState.p[L]}; }

void ComputeLocusValues(Locus L) {
  const LocusParameters x = ParametersOf(L);
  const Extended M = PopulationMean(x);

  ModelState.meanminusa[L] = static_cast<Single>(GenotypicValue(x, A2A2) - M);
  ModelState.meand[L] = static_cast<Single>(GenotypicValue(x, A1A2) - M);
  ModelState.meanplusa[L] = static_cast<Single>(GenotypicValue(x, A1A1) - M);

  const Extended mm = ModelState.meanminusa[L];
  const Extended md = ModelState.meand[L];
  const Extended mp = ModelState.meanplusa[L];

  ModelState.GPop = static_cast<Single>((mm + md) + mp);
  ModelState.PPop = static_cast<Single>(SumOfGenotypeFrequencies(x));
  ModelState.GPPop = static_cast<Single>(FrequencyWeightedSum(x, mm, md, mp));

  ComputeRegressionLine(L);
}

void ComputeRegressionLine(Locus L) {
  const LocusParameters x = ParametersOf(L);
  // Least squares with n = 3: the gene counts sum to 3, their squares to 5, the products to 2a + d
  // and the values to d. The divisor is 3 * 5 - 3 * 3 = 6.
  ModelState.regSlope = static_cast<Single>((3 * (2 * x.a + x.d) - 3 * x.d) / 6);
  // Uses the slope as rounded to Single, so regSlope must be stored first. For a = 2, d = 3 the
  // slope is 2 and the intercept (3 - 6) / 3 = -1.
  ModelState.regIntercept =
      static_cast<Single>((SumOfGenotypicValues(x) - 3 * Extended(ModelState.regSlope)) / 3);
}

Extended RegressionValue(int k) {
  return Extended(ModelState.regIntercept) + k * Extended(ModelState.regSlope);
}

Extended MeanCentredValue(Locus L, std::int32_t code) {
  switch (code) {
    case A2A2: return ModelState.meanminusa[L];
    case A1A2: return ModelState.meand[L];
    case A1A1: return ModelState.meanplusa[L];
    default: return 0;
  }
}

Extended WeightedMeanCentredValue(Locus L, std::int32_t code) {
  return GenotypeFrequency(ParametersOf(L), code) * MeanCentredValue(L, code);
}

