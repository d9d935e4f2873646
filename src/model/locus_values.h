#pragma once
// Single-locus quantities of the additive-dominance model for locus L.
//
// ComputeLocusValues stores the mean-centred values of L, the three row
// totals and the regression line of the true values; the other quantities are never stored and are evaluated, in
// Extended, whenever they are needed. The weighted values use the stored
// mean-centred values, so call them after ComputeLocusValues(L).

#include "model_state.h"

void ComputeLocusValues(Locus L);

// Stores regSlope and regIntercept of locus L: the least-squares line of the
// true values -a, d, +a on the gene counts 0, 1, 2, each genotype with the
// same weight. Its slope is a, its intercept d / 3 - a.
void ComputeRegressionLine(Locus L);

// The stored regression line's value at k A1 alleles (k = 0, 1, 2):
// regIntercept + k * regSlope.
Extended RegressionValue(int k);

Extended q(Locus L);          // 1 - p
Extended freqA2A2(Locus L);   // q * q
Extended freqA1A2(Locus L);   // (2 * p) * q
Extended freqA1A1(Locus L);   // p * p
Extended gfmina(Locus L);     // freqA2A2 * meanminusa[L]
Extended gfd(Locus L);        // freqA1A2 * meand[L]
Extended gfplusa(Locus L);    // freqA1A1 * meanplusa[L]
Extended totval(Locus L);     // ((-a) + d) + a
