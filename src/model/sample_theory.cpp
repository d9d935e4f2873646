/*
 * Sets the drawn population beside its theory. SummariseSample measures the selected phenotypes in
 * ModelState, while ExpectSample derives matching figures from the stored parameters without
 * reading any individual. The two compare meaningfully only while those parameters are the ones
 * the population was drawn with.
 */
#include "sample_theory.h"

#include "histogram.h"
#include "locus_values.h"

Extended ExpectedContribution(Locus L) {
  // 0 + : a sum of zero contributions is +0, whatever the zeros' signs.
  return 0 + FrequencyWeightedSum(ParametersOf(L), MeanCentredValue(L, A2A2), MeanCentredValue(L, A1A2),
                                  MeanCentredValue(L, A1A1));
}

SampleSummary SummariseSample(std::int32_t filter) {
  SampleSummary s;
  Extended sum = 0;
  for (int i = 0; i < PopSize; ++i) {
    if (!MatchesFilter(filter, ModelState.indGeno[i])) continue;
    ++s.count;
    sum += ModelState.indPhen[i];
  }
  // An empty selection keeps the zero defaults, avoiding 0 / 0 below.
  if (s.count == 0) return s;
  s.mean = sum / s.count;
  // One individual has a mean but no spread: count - 1 would be a zero divisor.
  if (s.count < 2) return s;
  // Two passes: the squared deviations from the mean already found.
  Extended squares = 0;
  for (int i = 0; i < PopSize; ++i) {
    if (!MatchesFilter(filter, ModelState.indGeno[i])) continue;
    const Extended deviation = Extended{ModelState.indPhen[i]} - s.mean;
    squares += deviation * deviation;
  }
  s.variance = squares / (s.count - 1);
  return s;
}

SampleExpectation ExpectSample(std::int32_t filter) {
  SampleExpectation e;
  const auto geneticVariance = [](Locus L) {
    const VarianceComponents v = LocusVariance(ParametersOf(L));
    return v.additive + v.dominance;
  };
  const Extended residual = ModelState.proSpecVar;
  if (filter == 0) {
    e.frequency = 1;
    e.genotypeValue = 0;
    e.otherGenes = ExpectedContribution(1) + ExpectedContribution(2);
    e.variance = geneticVariance(1) + geneticVariance(2) + residual;
  } else {
    const GenotypeClass c = FilteredClass(filter);
    // Maps locus 1 to 2 and 2 to 1.
    const Locus other = 3 - c.L;
    e.frequency = GenotypeFrequency(ParametersOf(c.L), c.code);
    e.genotypeValue = MeanCentredValue(c.L, c.code);
    e.otherGenes = ExpectedContribution(other);
    e.variance = geneticVariance(other) + residual;
  }
  e.count = PopSize * e.frequency;
  // Binomial spread: with PopSize 1000 and frequency 0.25, count is 250 and countSd is
  // sqrt(187.5), about 13.7.
  e.countSd = SquareRoot(PopSize * e.frequency * (1 - e.frequency));
  e.mean = e.genotypeValue + e.otherGenes;
  // A class whose allele is absent has expected count 0, so the division is skipped.
  e.meanSe = e.count > 0 ? SquareRoot(e.variance / e.count) : 0;
  return e;
}
