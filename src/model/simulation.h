#pragma once
// Simulation of a population of PopSize individuals, in three phases that
// must run in this order: genotypes, variance components (LocusVariance of
// locus_formulas.h, of each locus's stored parameters), environment.

#include "model_state.h"

// The uniform draws that one population takes: two genotypes and the two
// uniforms of one environmental deviate for every individual.
inline constexpr std::uint64_t UniformDrawsPerPopulation = 4 * PopSize;

// Phase 1: draws both genotypes of every individual (2000 uniform draws) and
// sets indGeno and the genetic part of indPhen.
void DrawGenotypes();

// The genetic part of a phenotype with genotype codes `atA` and `atB`: the
// stored mean-centred values of the two genotypes (0 for code 0), added as
// the simulation adds them, Gene A first and each sum rounded to Single.
Single GeneticValue(std::int32_t atA, std::int32_t atB);

// Phase 3: draws the environmental deviate of every individual (2000 uniform
// draws) and adds it to indPhen.
void DrawEnvironment();
