#pragma once
// The population as text: the genotype names, the shortest text of a Single,
// and the CSV file of the population now in ModelState.

#include <cstdint>
#include <string>

#include "model_state.h"

// The genotype's text in the CSV and the table: A2A2, A1A2 or A1A1 for the
// codes 1, 2 and 3; empty for code 0 (nothing drawn yet).
const char* GenotypeText(std::int32_t code);

// The shortest decimal text that reads back to exactly this Single, with "."
// as decimal separator in every locale.
std::string SingleText(Single value);

// The population now in ModelState as CSV, one line per individual, after
// "#" comment lines with the parameters of both loci, the residual variance
// and `populationNumber`, which population since the program started this is.
std::string PopulationCsv(std::int64_t populationNumber);
