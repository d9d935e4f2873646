// The population as CSV, read back against the model, and the texts it is
// made of.

#include "population_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bar_encoding.h"
#include "bit_cast.h"
#include "example_file.h"
#include "locus_values.h"
#include "model_test_support.h"
#include "simulation.h"

namespace {

struct Row {
  int individual;
  std::string geneA, geneB;
  float genetic, environment, phenotype;
};

struct Csv {
  std::vector<std::string> comments;
  std::string header;
  std::vector<Row> rows;
};

// strtof in the "C" locale these tests run in: emscripten's libc++ has no
// floating-point std::from_chars.
float ReadFloat(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  EXPECT_TRUE(!text.empty() && end == text.c_str() + text.size()) << "not a number: " << text;
  return value;
}

Csv ReadCsv(const std::string& text) {
  Csv csv;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with('#')) {
      csv.comments.push_back(line);
      continue;
    }
    if (csv.header.empty()) {
      csv.header = line;
      continue;
    }
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    EXPECT_EQ(cells.size(), 6u) << line;
    if (cells.size() != 6) continue;
    csv.rows.push_back({std::stoi(cells[0]), cells[1], cells[2], ReadFloat(cells[3]),
                        ReadFloat(cells[4]), ReadFloat(cells[5])});
  }
  return csv;
}

// Every row against the model: genotypes, and each value to the bit.
void ExpectRowsMatchTheModel(const Csv& csv) {
  ASSERT_EQ(csv.rows.size(), static_cast<std::size_t>(PopSize));
  for (int i = 0; i < PopSize; ++i) {
    SCOPED_TRACE(i + 1);
    const Row& row = csv.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.individual, i + 1);
    EXPECT_EQ(row.geneA, GenotypeText(ModelState.indGeno[i][1]));
    EXPECT_EQ(row.geneB, GenotypeText(ModelState.indGeno[i][2]));
    EXPECT_EQ(BitCast<std::uint32_t>(row.environment), BitCast<std::uint32_t>(ModelState.indEnv[i]));
    EXPECT_EQ(BitCast<std::uint32_t>(row.phenotype), BitCast<std::uint32_t>(ModelState.indPhen[i]));
    // The phenotype is the genetic value with the environment added.
    const float sum = static_cast<float>(Extended{row.genetic} + Extended{row.environment});
    EXPECT_EQ(BitCast<std::uint32_t>(sum), BitCast<std::uint32_t>(ModelState.indPhen[i]));
  }
}

class PopulationCsvTest : public ModelTest {
 protected:
  static void Simulate() {
    DrawGenotypes();
    DrawEnvironment();
  }
};

TEST_F(PopulationCsvTest, StartUpPopulationReadsBackAsTheModel) {
  // The start-up sequence draws two populations; the window shows the second.
  InitialiseModel();
  ComputeLocusValues(1);
  Simulate();
  Simulate();
  const Csv csv = ReadCsv(PopulationCsv(2));
  EXPECT_EQ(csv.comments, (std::vector<std::string>{
                              "# Tarnwick population: simulation 2 since the program started",
                              "# The same actions since the program started give the same population.",
                              "# Gene A: a = 0.5, d = 0, p = 0.5",
                              "# Gene B: a = 0, d = 0, p = 0.5",
                              "# Residual variance: 0.2",
                          }));
  EXPECT_EQ(csv.header, "individual,Gene A,Gene B,genetic value,environmental deviation,phenotype");
  ExpectRowsMatchTheModel(csv);

  // The second population of a run: its genotype counts, and its first
  // individual, A1A2 at both genes.
  std::map<std::string, int> geneA, geneB;
  for (const Row& row : csv.rows) {
    ++geneA[row.geneA];
    ++geneB[row.geneB];
  }
  EXPECT_EQ(geneA, (std::map<std::string, int>{{"A2A2", 253}, {"A1A2", 495}, {"A1A1", 252}}));
  EXPECT_EQ(geneB, (std::map<std::string, int>{{"A2A2", 267}, {"A1A2", 461}, {"A1A1", 272}}));
  EXPECT_EQ(csv.rows[0].geneA, "A1A2");
  EXPECT_EQ(csv.rows[0].geneB, "A1A2");
}

// The population of the window's fixed actions (tests/data/known_population.csv,
// which the window's own test reproduces from key presses), from the model
// alone: the parameters its header names, set from their bar positions, and
// the generator where 38 populations leave it. The file is a contract: every
// platform, with the x87's Extended or the software one, gives these bytes.
TEST_F(PopulationCsvTest, KnownPopulationFromTheModelAlone) {
  std::ifstream file(TARNWICK_TEST_DATA "/known_population.csv", std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << TARNWICK_TEST_DATA "/known_population.csv";
  const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  SetFromPositions(2, 4, 47, 43);   // Gene B: a = 0.04, d = -0.06, p = 0.43
  SetFromPositions(1, 48, 54, 53);  // Gene A: a = 0.48, d = 0.08, p = 0.53
  ModelState.proSpecVar = proSpecVarEncoding.ValueAt(11);  // 0.22
  genState = GeneratorStateBefore(39);
  Simulate();
  const std::string actual = PopulationCsv(39);
  ASSERT_EQ(actual.size(), expected.size());
  std::size_t line = 1;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "line " << line;
    line += actual[i] == '\n';
  }
}

TEST_F(PopulationCsvTest, KeepsEveryBitAndItsPointInEveryLocale) {
  // Parameters whose values are not short decimals as Singles, set as the
  // bars set them.
  const struct {
    int a, d, p;
  } positions[] = {{37, 19, 29}, {83, 57, 71}};
  for (Locus L : {1, 2}) {
    ModelState.a[L] = aEncoding.ValueAt(positions[L - 1].a);
    ModelState.d[L] = dEncoding.ValueAt(positions[L - 1].d);
    ModelState.p[L] = pEncoding.ValueAt(positions[L - 1].p);
    ComputeLocusValues(L);
  }
  ModelState.proSpecVar = proSpecVarEncoding.ValueAt(7);
  Simulate();

  const std::string csvText = PopulationCsv(17);
  const Csv csv = ReadCsv(csvText);
  ASSERT_EQ(csv.comments.size(), 5u);
  EXPECT_EQ(csv.comments[0], "# Tarnwick population: simulation 17 since the program started");
  // The parameters in the header read back to the stored Singles.
  for (Locus L : {1, 2}) {
    const std::string& line = csv.comments[static_cast<std::size_t>(L + 1)];
    float a = 0, d = 0, p = 0;
    char name = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "# Gene %c: a = %f, d = %f, p = %f", &name, &a, &d, &p), 4) << line;
    EXPECT_EQ(name, L == 1 ? 'A' : 'B');
    EXPECT_EQ(BitCast<std::uint32_t>(a), BitCast<std::uint32_t>(ModelState.a[L]));
    EXPECT_EQ(BitCast<std::uint32_t>(d), BitCast<std::uint32_t>(ModelState.d[L]));
    EXPECT_EQ(BitCast<std::uint32_t>(p), BitCast<std::uint32_t>(ModelState.p[L]));
  }
  EXPECT_EQ(csv.comments[3], "# Gene B: a = 0.83, d = 0.14, p = 0.71");
  EXPECT_EQ(csv.comments[4], "# Residual variance: " + SingleText(ModelState.proSpecVar));
  EXPECT_EQ(ReadFloat(SingleText(ModelState.proSpecVar)), ModelState.proSpecVar);
  ExpectRowsMatchTheModel(csv);

  // A comma as the program's locale changes nothing in the file.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  EXPECT_EQ(PopulationCsv(17), csvText);
  std::locale::global(previous);
}

TEST(SingleText, ShortestTextThatReadsBackToTheSameSingle) {
  const float values[] = {0.0f, -0.0f, 0.1f, -1.709395f, 1.0f / 3.0f, 1e-7f, 123456.79f,
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()};
  for (float v : values) {
    const std::string text = SingleText(v);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_EQ(BitCast<std::uint32_t>(ReadFloat(text)), BitCast<std::uint32_t>(v)) << text;
  }
  EXPECT_EQ(SingleText(0.1f), "0.1");
  EXPECT_EQ(SingleText(-0.0f), "-0");
}


}  // namespace
