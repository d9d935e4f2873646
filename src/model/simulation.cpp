#include "simulation.h"

#include <array>

#include "locus_values.h"
#include "random_source.h"

namespace {

// The genotype thresholds of one locus and the values its genotypes add to
// the phenotype. They depend only on the stored parameters, which nothing
// changes while a population is drawn, so they are formed once per run.
struct LocusDraw {
  Extended p;
  Extended low;   // L = p^2: a draw at or below it is A1A1
  Extended high;  // H = p^2 + 2pq: a draw at or above it is A2A2
  std::array<Single, 4> value;  // indexed by genotype code
};

LocusDraw PrepareLocus(Locus g) {
  const LocusParameters x = ParametersOf(g);
  const Extended low = GenotypeFrequency(x, A1A1);
  std::array<Single, 4> value{};
  for (std::int32_t code : {NoGenotype, A2A2, A1A2, A1A1})
    value[static_cast<std::size_t>(code)] = static_cast<Single>(MeanCentredValue(g, code));
  return {x.p, low, low + GenotypeFrequency(x, A1A2), value};
}

// Draws one genotype code from the three threshold tests, each evaluated on
// its own. For 0 < p < 1 exactly one of them holds. At fixation the two
// thresholds coincide and both outer tests would hold for a draw exactly on
// them, so a homozygote is drawn only while its allele is present: p = 1
// always gives A1A1 and p = 0 always A2A2, still one test per draw. The
// tests are combined without branches, as the draws are random.
std::int32_t DrawGenotype(const LocusDraw& locus) {
  const Extended u = static_cast<Single>(UniformRandom());
  const bool homozygoteA1 = (locus.low >= u) & (locus.p > 0);
  const bool heterozygote = (locus.low < u) & (locus.high > u);
  const bool homozygoteA2 = (locus.high <= u) & (locus.p < 1);
  return homozygoteA1 * A1A1 + heterozygote * A1A2 + homozygoteA2 * A2A2;
}

Single Add(Single sum, Single value) {
  return static_cast<Single>(Extended{sum} + Extended{value});
}

}  // namespace

Single GeneticValue(std::int32_t atA, std::int32_t atB) {
  // Each genotype adds its stored (Single) mean-centred value.
  return Add(Add(0, static_cast<Single>(MeanCentredValue(1, atA))),
             static_cast<Single>(MeanCentredValue(2, atB)));
}

void DrawGenotypes() {
  const LocusDraw locus1 = PrepareLocus(1);
  const LocusDraw locus2 = PrepareLocus(2);
  for (int i = 0; i < PopSize; ++i) {
    auto& geno = ModelState.indGeno[i];
    geno[1] = DrawGenotype(locus1);
    Single phen = Add(0, locus1.value[geno[1]]);
    geno[2] = DrawGenotype(locus2);
    phen = Add(phen, locus2.value[geno[2]]);
    ModelState.indPhen[i] = phen;
  }
}

void DrawEnvironment() {
  const Extended sd = SquareRoot(Extended{ModelState.proSpecVar});
  for (int i = 0; i < PopSize; ++i) {
    const Single z = NormalDeviate();
    const Single env = static_cast<Single>(sd * Extended{z});
    ModelState.indEnv[i] = env;
    ModelState.indPhen[i] = Add(ModelState.indPhen[i], env);
  }
}
