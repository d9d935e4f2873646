#include "simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "locus_values.h"
#include "model_test_support.h"

namespace {

class SimulationTest : public ModelTest {
 protected:
  // Start-up: initial parameters, locus 1's values computed (locus 2's are
  // zero, their true values for a = d = 0).
  void StartUp() {
    InitialiseModel();
    ComputeLocusValues(1);
  }

  // One whole population: genotypes, then the environment.
  static void Simulate() {
    DrawGenotypes();
    DrawEnvironment();
  }

  static int Count(Locus L, std::int32_t code) {
    int n = 0;
    for (const auto& geno : ModelState.indGeno) n += geno[L] == code;
    return n;
  }
};

TEST_F(SimulationTest, GenotypeCountsOfTheFirstTwoSimulations) {
  struct Counts {
    int locus1[3], locus2[3];  // codes 1, 2, 3
  };
  const Counts expected[] = {{{251, 524, 225}, {243, 489, 268}},
                             {{253, 495, 252}, {267, 461, 272}}};
  StartUp();
  std::uint32_t state = genState;
  for (const Counts& c : expected) {
    Simulate();
    for (std::int32_t code = 1; code <= 3; ++code) {
      EXPECT_EQ(Count(1, code), c.locus1[code - 1]) << "locus 1 code " << code;
      EXPECT_EQ(Count(2, code), c.locus2[code - 1]) << "locus 2 code " << code;
    }
    EXPECT_EQ(genState, StateAfter(state, 4000));
    state = genState;
  }
}

TEST_F(SimulationTest, FirstIndividualsOfTheFirstSimulation) {
  StartUp();
  DrawGenotypes();
  const std::int32_t codes[5][2] = {{3, 3}, {1, 3}, {2, 2}, {2, 3}, {2, 2}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ModelState.indGeno[i][1], codes[i][0]) << i;
    EXPECT_EQ(ModelState.indGeno[i][2], codes[i][1]) << i;
  }
  EXPECT_EQ(genState, StateAfter(0, 2000));
}

// With a residual variance of 1.0 the phenotypes of the start-up populations.
TEST_F(SimulationTest, PhenotypesWithUnitResidualVariance) {
  StartUp();
  ModelState.proSpecVar = 1.0f;
  Simulate();
  EXPECT_EQ(Shown(ModelState.indEnv[0]), "-1.709395");
  EXPECT_EQ(Shown(ModelState.indPhen[0]), "-1.209395");
  EXPECT_EQ(Shown(ModelState.indPhen[1]), "-1.759665");
  Simulate();
  EXPECT_EQ(ModelState.indGeno[0][1], A1A2);
  EXPECT_EQ(ModelState.indGeno[0][2], A1A2);
  EXPECT_EQ(Shown(ModelState.indPhen[0]), "-2.068200");
}

// The residual variance starts at what its track bar shows (position 10,
// "0.20"); the random sequence is the same, only the scale of the deviates
// follows the variance.
TEST_F(SimulationTest, StartValueOfResidualVarianceScalesTheDeviates) {
  StartUp();
  EXPECT_EQ(ModelState.proSpecVar, 0.2f);

  DrawGenotypes();
  const auto genetic = ModelState.indPhen;
  const std::uint32_t before = genState;
  DrawEnvironment();

  genState = before;
  // Each deviate is the Single nearest to sqrt(0.2f) z, taken here in double:
  // within half a unit in the last place of a Single, and a little more for
  // the double's own rounding.
  const double sd = std::sqrt(static_cast<double>(0.2f));
  for (int i = 0; i < PopSize; ++i) {
    const Single z = NormalDeviate();
    if (i == 0) {
      EXPECT_EQ(Shown(z), "-1.709395");
    }
    const double exact = sd * z;
    const Single env = ModelState.indEnv[i];
    const double halfUlp = std::ldexp(1.0, std::ilogb(exact) - 24);
    ASSERT_LE(std::fabs(env - exact), halfUlp * (1 + 1e-9)) << i;
    ASSERT_EQ(ModelState.indPhen[i], genetic[i] + ModelState.indEnv[i]) << i;
  }
  EXPECT_EQ(genState, StateAfter(before, 2000));
}

TEST_F(SimulationTest, WithoutResidualVarianceAtMostNinePhenotypes) {
  StartUp();
  ModelState.a[2] = 0.3f;
  ModelState.d[2] = 0.1f;
  ModelState.p[2] = 0.4f;
  ComputeLocusValues(2);
  ModelState.proSpecVar = 0.0f;
  Simulate();

  // The mean-centred values, A2A2, A1A2, A1A1: Gene A's of the start-up
  // parameters, and Gene B's worked exactly for its Single parameters and
  // rounded once to Single (python3, fractions.Fraction).
  const Single value[2][3] = {{-0.5f, 0.0f, 0.5f}, {-0.28800002f, 0.111999996f, 0.312f}};
  std::set<Single> distinct;
  for (int i = 0; i < PopSize; ++i) {
    ASSERT_EQ(ModelState.indEnv[i], 0.0f);
    const auto& geno = ModelState.indGeno[i];
    ASSERT_EQ(ModelState.indPhen[i], value[0][geno[1] - A2A2] + value[1][geno[2] - A2A2]) << i;
    distinct.insert(ModelState.indPhen[i]);
  }
  EXPECT_EQ(distinct.size(), 9u);
}

// One draw at locus 1 of individual 1, aimed at a chosen generator state. The
// locus-2 values are zero, so the phenotype is the locus-1 value alone.
TEST_F(SimulationTest, GenotypeOfASingleDraw) {
  struct Case {
    int pPos;
    std::uint32_t state;  // state of the draw; its value is state * 2^-32
    std::int32_t code;
  };
  const Case cases[] = {
      {50, 1u << 30, A1A1},               // U = L = 0.25
      {50, (1u << 30) - 1, A1A1},         // rounds up to L as a Single
      {50, (1u << 30) + 256, A1A2},       // next Single above L
      {50, 3u << 30, A2A2},               // U = H = 0.75
      {50, (3u << 30) - 256, A1A2},       // next Single below H
      {50, (3u << 30) - 1, A2A2},         // rounds up to H
      {100, 0xFFFFFFFFu, A1A1},           // p = 1, U rounds to 1.0: both outer tests would hold
      {100, 0u, A1A1},
      {0, 0u, A2A2},                      // p = 0, U = 0: both outer tests would hold
      {0, 0xFFFFFFFFu, A2A2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.pPos << " state " << c.state);
    ModelState = TModelState{};
    ModelState.a[1] = 0.5f;
    ModelState.d[1] = 0.2f;
    ModelState.p[1] = static_cast<Single>(c.pPos * 0.01);
    ModelState.p[2] = 0.5f;
    ComputeLocusValues(1);
    const Single value[] = {0, ModelState.meanminusa[1], ModelState.meand[1], ModelState.meanplusa[1]};

    genState = StateBefore(c.state);
    DrawGenotypes();
    EXPECT_EQ(ModelState.indGeno[0][1], c.code);
    EXPECT_EQ(ModelState.indPhen[0], value[c.code]);
  }
}

// At fixation every individual gets the fixed homozygote, and every draw is
// still consumed.
TEST_F(SimulationTest, FixedLocusGivesOneGenotypeToEveryone) {
  struct Case {
    Locus L;
    int pPos;
    std::int32_t code;
  };
  const Case cases[] = {{1, 0, A2A2}, {1, 100, A1A1}, {2, 0, A2A2}, {2, 100, A1A1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "locus " << c.L << " p " << c.pPos);
    StartUp();
    ModelState.p[c.L] = static_cast<Single>(c.pPos * 0.01);
    ComputeLocusValues(c.L);
    const std::uint32_t before = genState;
    DrawGenotypes();
    EXPECT_EQ(Count(c.L, c.code), PopSize);
    EXPECT_EQ(genState, StateAfter(before, 2000));
  }
}

}  // namespace
