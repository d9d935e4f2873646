#pragma once
// The model's texts as the window shows them: the names of the genes and of
// the histogram's filters, and the model's messages (an example file's
// faults), through the translator. The model (no Qt) writes them in English
// as fixed texts; each fixed text is translated here, in the context
// "Model", and a message's parts are put into its translated text.

#include <QString>
#include <cstdint>

#include "message.h"
#include "model_state.h"

// "Gene A" for locus 1, "Gene B" for locus 2, as the window names them.
QString GeneText(Locus L);

// The filter's name as the window shows it ("All", "Gene A: A2A2").
QString FilterText(std::int32_t filter);

// Which individuals the histogram shows under `filter` (0 all individuals, 1
// to 6 a genotype class, as ModelState.genoFilter), to stand in a sentence:
// "all individuals", "genotype A2A2 at Gene A".
QString FilterDescription(std::int32_t filter);

// The message in the program's language.
QString MessageText(const Message& message);
