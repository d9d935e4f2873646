// The example reader on any bytes: besides no crash and no sanitizer report,
// what a user relies on. An example it accepts is one the window can hold
// and reads back from its own text unchanged; a text it rejects gets one
// line that says why, fit to show on a terminal or in a message box.

#include <cstdint>
#include <string>
#include <string_view>

#include "bar_encoding.h"
#include "example_file.h"
#include "fuzz_checks.h"
#include "names.h"

namespace {

bool InRange(int position, const BarSettings& settings) {
  return position >= settings.min && position <= settings.max;
}

void CheckAccepted(const Example& e) {
  FUZZ_CHECK(e.currentGene == 1 || e.currentGene == 2);
  for (Locus L : {1, 2}) {
    FUZZ_CHECK(InRange(e.bars[L].a, aEncoding.settings));
    FUZZ_CHECK(InRange(e.bars[L].d, dEncoding.settings));
    FUZZ_CHECK(InRange(e.bars[L].p, pEncoding.settings));
  }
  FUZZ_CHECK(InRange(e.residualVarianceBar, proSpecVarEncoding.settings));
  FUZZ_CHECK(InRange(e.scaleBar, ScaleBarSettings));
  FUZZ_CHECK(e.genoFilter >= 0 && e.genoFilter < GenotypeFilters);
  FUZZ_CHECK(e.population >= FirstPopulationShown && e.population <= LastPopulation);
  FUZZ_CHECK(e.generatorState == GeneratorStateBefore(e.population));

  // Written and read again, the same example, and the same text once more.
  const std::string text = ExampleText(e);
  const ExampleReading again = ReadExample(text);
  FUZZ_CHECK_WITH(again.example.has_value(), Text(again.fault));
  FUZZ_CHECK_WITH(*again.example == e, text);
  FUZZ_CHECK_WITH(ExampleText(*again.example) == text, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes in a buffer of exactly their size, as libFuzzer gives them, so
  // that the sanitizer sees any read past the end.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ExampleReading reading = ReadExample(text);
  if (reading.example) {
    FUZZ_CHECK(reading.fault.text == nullptr && reading.fault.parts.empty());
    CheckAccepted(*reading.example);
  } else {
    CheckFaultMessage(reading.fault);
  }
  // Nothing but the result depends on the text: the same bytes, the same answer.
  const ExampleReading twice = ReadExample(text);
  FUZZ_CHECK(twice.example.has_value() == reading.example.has_value());
  FUZZ_CHECK(Text(twice.fault) == Text(reading.fault));
  return 0;
}
