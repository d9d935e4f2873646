#pragma once
// An example: everything needed to bring a window back to the state it had
// when the example was saved, with the very population it showed, and to go
// on from there as that window would have. Stored as a small JSON text:
//
//   {
//     "format": "tarnwick-example",
//     "version": 1,
//     "current_gene": "Gene A",
//     "gene_a": {"a_bar": 40, "d_bar": 65, "p_bar": 20},
//     "gene_b": {"a_bar": 0, "d_bar": 50, "p_bar": 50},
//     "residual_variance_bar": 10,
//     "scale_bar": 4,
//     "histogram_shows": "All",
//     "population": 17,
//     "generator_state": 1893207425
//   }
//
// The parameters are kept as the positions of the bars that set them (their
// encodings and ranges are those of bar_encoding.h), so every value is one
// the window can hold. The text is read as JSON by json_reader.h. "population" counts the populations drawn since the program started
// and "generator_state" is the state from which that population was drawn;
// the two always belong together.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "message.h"
#include "model_state.h"

// Positions of the three parameter scroll bars of one locus.
struct ParameterBars {
  int a = 0, d = 0, p = 0;

  bool operator==(const ParameterBars&) const = default;
};

struct Example {
  Locus currentGene = 1;
  PerLocus<ParameterBars> bars;
  int residualVarianceBar = 0;
  int scaleBar = 1;
  std::int32_t genoFilter = 0;
  std::int64_t population = 2;
  std::uint32_t generatorState = 0;

  bool operator==(const Example& o) const {
    return currentGene == o.currentGene && bars.v == o.bars.v && residualVarianceBar == o.residualVarianceBar &&
           scaleBar == o.scaleBar && genoFilter == o.genoFilter && population == o.population &&
           generatorState == o.generatorState;
  }
};

// The populations an example may show, and the largest file that is read
// at all. The bars' ranges are those of bar_encoding.h.
inline constexpr std::int64_t FirstPopulationShown = 2;  // start-up draws two
inline constexpr std::int64_t LastPopulation = (std::int64_t{1} << 53) - 1;
inline constexpr std::size_t ExampleMaxBytes = 64 * 1024;

// The version of the examples that this program writes, as a file or as a
// link; it reads no other.
inline constexpr std::int64_t ExampleFormatVersion = 1;

// The suffix of an example's file name, without the dot.
inline constexpr std::string_view ExampleSuffix = "tarnwick";

// The generator state from which population `population` (counted from 1
// at program start) is drawn.
std::uint32_t GeneratorStateBefore(std::int64_t population);

// The example as the text of a file, UTF-8, ending in a newline.
std::string ExampleText(const Example& example);

// The result of reading an example: the example, or else why the text is
// not one, a message (message.h) that reads as a sentence fragment without a
// full stop ("it is empty").
struct ExampleReading {
  std::optional<Example> example;
  Message fault;
};

// Reads and checks the whole text: the JSON syntax, that it is an example of
// a version this program reads, every key present once and no other, each
// value of its type and in its range, and the population and generator state
// belonging together. Nothing but the result depends on the text.
ExampleReading ReadExample(std::string_view text);
