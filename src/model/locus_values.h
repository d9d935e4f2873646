#pragma once
// The values of locus L that the model stores, from its stored parameters
// and the formulas of locus_formulas.h.
//
// ComputeLocusValues stores the mean-centred values of L, the three row
// totals and the regression line of the true values. Everything else is
// evaluated, in Extended, whenever it is needed; the quantities that use the
// mean-centred values read the stored ones, so call them after
// ComputeLocusValues(L).

#include <cstdint>

#include "locus_formulas.h"
#include "model_state.h"

// The stored Single parameters a, d, p of locus L.
LocusParameters ParametersOf(Locus L);

void ComputeLocusValues(Locus L);

// Stores regSlope and regIntercept of locus L: the least-squares line of the
// true values -a, d, +a on the gene counts 0, 1, 2, each genotype with the
// same weight. Its slope is a, its intercept d / 3 - a.
void ComputeRegressionLine(Locus L);

// The stored regression line's value at k A1 alleles (k = 0, 1, 2):
// regIntercept + k * regSlope.
Extended RegressionValue(int k);

// The stored mean-centred value of genotype `code`: meanminusa (A2A2),
// meand (A1A2) or meanplusa (A1A1) of L; 0 for any other code.
Extended MeanCentredValue(Locus L, std::int32_t code);

// The stored mean-centred value of genotype `code` times its frequency.
Extended WeightedMeanCentredValue(Locus L, std::int32_t code);

