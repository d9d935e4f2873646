#pragma once
// The names the program gives the two genes, the three genotypes and the
// histogram's seven genotype filters, as the window, the population's CSV
// file and the example files write them. The window shows the names of the
// genes and filters through its translator (model_texts.h); the files keep
// them as they are here.

#include <array>
#include <cstdint>
#include <string>

#include "histogram.h"
#include "message.h"
#include "model_state.h"

// "Gene A" for locus 1, "Gene B" for locus 2.
inline constexpr std::array<const char*, 2> GeneNames = {QT_TRANSLATE_NOOP("Model", "Gene A"),
                                                         QT_TRANSLATE_NOOP("Model", "Gene B")};
inline const char* GeneName(Locus L) { return GeneNames[static_cast<std::size_t>(L - 1)]; }

// A2A2, A1A2 or A1A1 for the codes 1, 2 and 3; empty for code 0 (nothing
// drawn yet).
const char* GenotypeText(std::int32_t code);

// The same genotypes by their alleles' digits alone, as the plot labels its
// columns: 22, 12 and 11.
const char* GenotypeDigits(std::int32_t code);

// The filters 0 to 6 (as ModelState.genoFilter) by name: "All", then each
// genotype class as its gene and genotype, "Gene A: A2A2". FilterName is the
// name as the window shows it, through its translator (message.h); the
// files write FilterNames, its English text.
Message FilterName(std::int32_t filter);
const std::array<std::string, GenotypeFilters>& FilterNames();
