#include "simulation.h"

#include <cmath>

#include "random_source.h"

namespace {

// The genotype thresholds of one locus and the values its genotypes add to
// the phenotype. They depend only on the stored parameters, which nothing
// changes while a population is drawn, so they are formed once per run.
struct LocusDraw {
  Extended p;
  Extended low;   // L = p * p: a draw at or below it is A1A1
  Extended high;  // H = p * p + (2 * p) * (1 - p): a draw at or above it is A2A2
  Single plusa, d, minusa;
};

LocusDraw PrepareLocus(Locus g) {
  const Extended p = ModelState.p[g];
  return {p,
          p * p,
          p * p + (2 * p) * (1 - p),
          ModelState.meanplusa[g],
          ModelState.meand[g],
          ModelState.meanminusa[g]};
}

Single Add(Single sum, Single value) {
  return static_cast<Single>(Extended{sum} + Extended{value});
}

// Draws one genotype and adds its mean-centred value to the phenotype.
// Each of the three tests is evaluated on its own; at fixation (p = 0 or
// p = 1) both outer tests would hold for a draw exactly on the coinciding
// thresholds, so a homozygote is drawn only while its allele is present:
// p = 1 always gives A1A1 and p = 0 always A2A2, and exactly one test holds
// for every draw.
void DrawGenotype(const LocusDraw& locus, std::int32_t& code, Single& phen) {
  const Extended u = static_cast<Single>(UniformRandom());
  code = NoGenotype;
  if (locus.low >= u && locus.p > 0) {
    phen = Add(phen, locus.plusa);
    code = A1A1;
  }
  if (locus.low < u && locus.high > u) {
    phen = Add(phen, locus.d);
    code = A1A2;
  }
  if (locus.high <= u && locus.p < 1) {
    phen = Add(phen, locus.minusa);
    code = A2A2;
  }
}

}  // namespace

void DrawGenotypes() {
  const LocusDraw locus1 = PrepareLocus(1);
  const LocusDraw locus2 = PrepareLocus(2);
  for (int i = 0; i < PopSize; ++i) {
    Single& phen = ModelState.indPhen[i];
    phen = 0;
    DrawGenotype(locus1, ModelState.indGeno[i][1], phen);
    DrawGenotype(locus2, ModelState.indGeno[i][2], phen);
  }
}

VarianceComponents LocusVariance(Locus L) {
  const Extended a = ModelState.a[L];
  const Extended d = ModelState.d[L];
  const Extended p = ModelState.p[L];
  // Average effect of an allele substitution: a + d(1 - 2p).
  const Extended alpha = ((1 - p) - p) * d + a;
  const Extended dominance = ((2 * p) * (1 - p)) * d;
  return {alpha * alpha * ((2 * p) * (1 - p)), dominance * dominance};
}

void DrawEnvironment() {
  const Extended sd = std::sqrt(Extended{ModelState.proSpecVar});
  for (int i = 0; i < PopSize; ++i) {
    const Single z = NormalDeviate();
    const Single env = static_cast<Single>(sd * Extended{z});
    ModelState.indEnv[i] = env;
    ModelState.indPhen[i] = Add(ModelState.indPhen[i], env);
  }
}
