#pragma once
// The individuals that the histogram shows, set against what the model
// expects of them.
//
// A phenotype is the mean-centred value of its Gene A genotype, plus that of
// its Gene B genotype, plus a normal environmental deviation with mean 0 and
// variance proSpecVar; the genotypes are drawn independently with the
// Hardy-Weinberg frequencies. So over all individuals the phenotypes have
// mean 0 and variance VA + VD of both genes plus proSpecVar. Within one
// genotype class of one gene that gene adds a fixed value, its mean-centred
// value, and only the other gene and the environment vary.

#include <cstdint>

#include "model_state.h"

// The sample: the individuals of ModelState's population that genoFilter
// value `filter` selects, whatever their phenotype, also those outside the
// histogram's classes.
struct SampleSummary {
  std::int32_t count = 0;  // individuals selected
  Extended mean = 0;       // their phenotypes' mean; 0 when there are none
  Extended variance = 0;   // sum of squared deviations / (count - 1); 0 below 2
};
SampleSummary SummariseSample(std::int32_t filter);

// What the model expects of the same selection in a population of PopSize.
struct SampleExpectation {
  Extended frequency;      // share of the population: 1, or the class's p^2, 2pq or q^2
  Extended count;          // PopSize * frequency
  Extended countSd;        // standard deviation of that count: sqrt(PopSize f (1 - f))
  Extended genotypeValue;  // the filtered gene's mean-centred value; 0 for everyone
  Extended otherGenes;     // expected contribution of the gene(s) that vary
  Extended mean;           // genotypeValue + otherGenes
  Extended variance;       // VA + VD of the varying gene(s) + proSpecVar
  Extended meanSe;         // standard error of the mean of `count` phenotypes
};
SampleExpectation ExpectSample(std::int32_t filter);

// Expected contribution of locus L to a phenotype: its three stored
// mean-centred values weighted by their genotype frequencies (0 up to the
// rounding of the stored values).
Extended ExpectedContribution(Locus L);
