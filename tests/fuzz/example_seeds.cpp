// The fuzz targets' first inputs, written into two folders: good examples
// (the sample of the example file's tests, every value at the low and the
// high end of its range, any JSON spelling) and damaged copies of one, a
// copy for each kind of fault the reader names. The command line's take a
// first byte that chooses its options (command_line_fuzz.cpp) before the
// file's bytes.
//
//   example_seeds READER_FOLDER COMMAND_LINE_FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "example_file.h"
#include "sample_example.h"

namespace {


std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

void Save(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: example_seeds READER_FOLDER COMMAND_LINE_FOLDER\n");
    return 2;
  }
  Example low;
  low.bars[1] = low.bars[2] = {0, 0, 0};
  low.population = FirstPopulationShown;
  low.generatorState = GeneratorStateBefore(low.population);
  Example high = SampleExample();
  high.currentGene = 1;
  high.bars[1] = high.bars[2] = {100, 100, 100};
  high.residualVarianceBar = 20;
  high.scaleBar = 10;
  high.genoFilter = 6;
  high.population = LastPopulation;
  high.generatorState = GeneratorStateBefore(high.population);

  const std::string good = ExampleText(SampleExample());
  const std::string state = std::to_string(GeneratorStateBefore(17));
  const std::vector<std::pair<const char*, std::string>> seeds = {
      {"sample", good},
      {"low", ExampleText(low)},
      {"high", ExampleText(high)},
      {"any-spelling",
       "\xEF\xBB\xBF{\"generator_state\":" + state +
           ",\"population\":17,\r\n\t\"histogram_shows\":\"Gene B: A1A\\u0032\",\"scale_bar\":3,"
           "\"residual_variance_bar\":7,\"gene_b\":{\"p_bar\":100,\"d_bar\":50,\"a_bar\":0},"
           "\"gene_a\":{\"a_bar\":40,\"d_bar\":65,\"p_bar\":20},\"current_gene\":\"Gene\\u0020B\","
           "\"version\":1,\"format\":\"tarnwick\\u002dexample\"}"},
      {"empty", ""},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"not-utf8", Replaced(good, "Gene B", "Gene \xE9")},
      {"truncated", good.substr(0, good.size() / 2)},
      {"after-the-end", good + "}\n"},
      {"missing-comma", Replaced(good, "\"version\": 1,", "\"version\": 1")},
      {"a-list", "[1, 2, 3]"},
      {"newer-version", Replaced(good, "\"version\": 1", "\"version\": 2")},
      {"missing-key", Replaced(good, "  \"scale_bar\": 3,\n", "")},
      {"unknown-nested-key", Replaced(good, "\"p_bar\": 20}", "\"p_bar\": 20, \"q_bar\": 80}")},
      {"unknown-key-escape", Replaced(good, "\"p_bar\": 20}", "\"p_bar\": 20, \"q\\u001b[31mbar\": 1}")},
      {"key-twice", Replaced(good, "\"scale_bar\": 3,", "\"scale_bar\": 3, \"scale_bar\": 4,")},
      {"out-of-range", Replaced(good, "\"a_bar\": 40", "\"a_bar\": 101")},
      {"fraction", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": 3.5e-1")},
      {"text-for-number", Replaced(good, "\"scale_bar\": 3", "\"scale_bar\": \"3\"")},
      {"number-for-group", Replaced(good, "{\"a_bar\": 40, \"d_bar\": 65, \"p_bar\": 20}", "[40, null, true]")},
      {"unknown-gene", Replaced(good, "\"current_gene\": \"Gene B\"", "\"current_gene\": \"%3%1\"")},
      {"other-population", Replaced(good, "\"population\": 17", "\"population\": 18")},
      {"too-deep", Replaced(good, "\"version\": 1", "\"version\": " + std::string(20, '[') + std::string(20, ']'))},
      {"surrogates", Replaced(good, "Gene B: A1A2", "\\ud83d\\ude00\\ud800")},
      {"line-break-in-string", Replaced(good, "Gene B: A1A2", "Gene B:\nA1A2")},
      // The largest example read, and one byte more.
      {"largest", good + std::string(ExampleMaxBytes - good.size(), ' ')},
      {"too-large", good + std::string(ExampleMaxBytes + 1 - good.size(), ' ')},
  };
  const std::filesystem::path reader = argv[1], commandLine = argv[2];
  std::filesystem::create_directories(reader);
  std::filesystem::create_directories(commandLine);
  // Both files, over old files, and -example=FILE with an unusual name.
  const std::string choices[] = {"\x03", "\x0b", "\x25"};
  for (const auto& [name, text] : seeds) {
    Save(reader / name, text);
    for (const std::string& choice : choices)
      Save(commandLine / (name + std::string("-") + std::to_string(static_cast<int>(choice[0]))), choice + text);
  }
  return 0;
}
