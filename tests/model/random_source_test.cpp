/*
 * Pins the uniform generator and the normal deviates built on it to exact states and values. The
 * tests share the global genState, which a draw advances, so they aim at a chosen draw by storing
 * the state that precedes it. The checks that count draws from program start rely on the fixture's
 * reset.
 */
#include "random_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "extended_reference.h"
#include "logarithm.h"
#include "model_test_support.h"

namespace {

using RandomSourceTest = ModelTest;

TEST_F(RandomSourceTest, FirstStatesAndValuesFromProgramStart) {
  const std::uint32_t states[] = {1u, 134775814u, 3698175007u, 870078620u, 1172187917u, 2884733762u};
  for (std::uint32_t state : states) {
    const Extended value = UniformRandom();
    EXPECT_EQ(genState, state);
    // The comparison is exact because a 32-bit state scaled by a power of two fits a double's
    // 53-bit significand.
    EXPECT_EQ(static_cast<double>(value), std::ldexp(static_cast<double>(state), -32));
  }
  genState = 0;
  EXPECT_EQ(UniformRandom(), 0x1p-32);
  EXPECT_EQ(static_cast<double>(UniformRandom()), 0.031379939522594213);
  EXPECT_EQ(static_cast<double>(UniformRandom()), 0.8610484672244638);
  genState = 1;
  EXPECT_EQ(static_cast<double>(static_cast<Single>(UniformRandom())), 0.03137993812561035);
}

TEST_F(RandomSourceTest, LargestValueIsBelowOneButRoundsToOneAsSingle) {
  // The value needs 32 significant bits and a Single keeps 24, so the conversion rounds up to 1.
  genState = StateBefore(0xFFFFFFFFu);
  const Extended value = UniformRandom();
  EXPECT_EQ(value, 1 - 0x1p-32);
  EXPECT_EQ(static_cast<Single>(value), 1.0f);
}

TEST_F(RandomSourceTest, TwoPiIsTheNearestExtendedValue) {
  EXPECT_EQ(IntegerSignificand(TwoPi), 0xC90FDAA22168C235u);
  // The significand over 2^63 is about 1.5708, and times 2^2 gives 6.2832.
  EXPECT_EQ(ExponentOf(TwoPi), 2);
  EXPECT_LE(UlpError(TwoPi, 2 * ReferencePi), 0.5);
}

TEST_F(RandomSourceTest, FirstDeviatesOfTheFirstSimulation) {
  // Skips the genotype draws, two for each of 1000 individuals, so the next draw is the first
  // environmental one.
  for (int draw = 0; draw < 2000; ++draw) UniformRandom();
  const std::uint32_t before = genState;
  EXPECT_EQ(Shown(static_cast<Single>(UniformRandom())), "0.1494110");
  EXPECT_EQ(Shown(static_cast<Single>(UniformRandom())), "0.5798839");
  genState = before;
  const char* expected[] = {"-1.709395", "-1.259665", "-1.117783", "0.5082349", "-0.08247979"};
  for (const char* text : expected) EXPECT_EQ(Shown(NormalDeviate()), text);

  // Two draws per deviate, nothing else.
  EXPECT_EQ(genState, StateAfter(before, 10));
}

// Boundary draws: a first uniform that rounds to 1.0 gives a zero deviate
// whatever the second; a second uniform of exactly 0 gives the radius itself.
TEST_F(RandomSourceTest, DeviateAtBoundaryDraws) {
  // 4294967168 is 2^32 - 128, halfway between the Single at 2^32 - 256 and 1.0; the tie goes to
  // the even 1.0, whose logarithm is 0.
  for (std::uint32_t u1State : {4294967168u, 4294967295u}) {
    genState = StateBefore(u1State);
    EXPECT_EQ(NormalDeviate(), 0.0f) << u1State;
  }

  // Stepping back twice makes the second draw land on state 0, where the cosine is 1.
  genState = StateBefore(StateBefore(0));
  const Single u1 = static_cast<Single>(UniformRandom());
  const Extended radius = SquareRoot(Logarithm(Extended{u1}) * -2);
  genState = StateBefore(StateBefore(0));
  EXPECT_EQ(NormalDeviate(), static_cast<Single>(radius));
  EXPECT_EQ(genState, 0u);
}

// Jumps over many draws at once agree with drawing one by one, and the
// sequence comes back to its start after 2^32 draws.
TEST_F(RandomSourceTest, JumpAheadAgreesWithStepping) {
  for (std::uint32_t start : {0u, 1u, 2884733762u, 0xFFFFFFFFu})
    for (int draws : {0, 1, 2, 3, 4000, 12345}) EXPECT_EQ(GeneratorStateAfter(start, draws), StateAfter(start, draws)) << start << " " << draws;
  const std::uint64_t period = std::uint64_t{1} << 32;
  EXPECT_EQ(GeneratorStateAfter(870078620u, period), 870078620u);
  EXPECT_EQ(GeneratorStateAfter(StateAfter(870078620u, 4000), period - 4000), 870078620u);
  EXPECT_EQ(GeneratorStateAfter(5u, ~std::uint64_t{0}), StateBefore(5u));  // 2^64 - 1 draws: one back
}

}  // namespace
