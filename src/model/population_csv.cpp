/*
 * Writes the population as CSV text: lines starting with # for the parameters, a header row, then
 * one row per individual, read from ModelState at the time of the call.
 */
#include "population_csv.h"

#include <array>
#include <charconv>

#include "simulation.h"

#ifdef __EMSCRIPTEN__
#include "shortest_single_text.h"
#endif

const char* GenotypeText(std::int32_t code) {
  static constexpr std::array<const char*, 4> Texts = {"", "A2A2", "A1A2", "A1A1"};
  return Texts[static_cast<std::size_t>(code)];
}

std::string SingleText(Single value) {
  // Emscripten's libc++ has no floating-point std::to_chars.
#ifdef __EMSCRIPTEN__
  return ShortestSingleText(value);
#else
  // Without a precision argument, to_chars writes the shortest text that reads back as the same
  // value. That fits well within 32 characters, and as no terminating zero is written, the
  // returned pointer marks the end.
  std::array<char, 32> text{};
  char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
#endif
}

std::string PopulationCsv(std::int64_t populationNumber) {
  const TModelState& m = ModelState;
  std::string csv;
  csv += "# Tarnwick population: simulation " + std::to_string(populationNumber) +
         " since the program started\n";
  csv += "# The same actions since the program started give the same population.\n";
  for (Locus L : {1, 2}) {
    csv += L == 1 ? "# Gene A:" : "# Gene B:";
    csv += " a = " + SingleText(m.a[L]) + ", d = " + SingleText(m.d[L]) +
           ", p = " + SingleText(m.p[L]) + "\n";
  }
  csv += "# Residual variance: " + SingleText(m.proSpecVar) + "\n";
  csv += "individual,Gene A,Gene B,genetic value,environmental deviation,phenotype\n";
  // All PopSize rows are written, numbered from 1 although the arrays start at 0. An individual
  // with genotype code 0 gets an empty genotype field.
  for (int i = 0; i < PopSize; ++i) {
    // The record keeps genotypes, deviation and phenotype but no genetic value, so that is worked
    // out again from the two codes.
    const auto& geno = m.indGeno[static_cast<std::size_t>(i)];
    // The phenotype before the environment was added.
    const Single genetic = GeneticValue(geno[1], geno[2]);
    csv += std::to_string(i + 1) + ',' + GenotypeText(geno[1]) + ',' + GenotypeText(geno[2]) + ',' +
           SingleText(genetic) + ',' + SingleText(m.indEnv[static_cast<std::size_t>(i)]) + ',' +
           SingleText(m.indPhen[static_cast<std::size_t>(i)]) + '\n';
  }
  return csv;
}
