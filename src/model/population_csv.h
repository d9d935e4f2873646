#pragma once
// The population as text: the shortest text of a Single, and the CSV file of
// the population now in ModelState.

#include <cstdint>
#include <string>

#include "model_state.h"

// The shortest decimal text that reads back to exactly this Single, with "."
// as decimal separator in every locale.
std::string SingleText(Single value);

// The population now in ModelState as CSV, one line per individual, after
// "#" comment lines with the parameters of both loci, the residual variance
// and `populationNumber`, which population since the program started this is.
std::string PopulationCsv(std::int64_t populationNumber);
