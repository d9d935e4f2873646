#include "random_source.h"

#include "cosine.h"
#include "logarithm.h"

std::uint32_t genState = 0;

namespace {
constexpr Extended OutputScale = ExtendedOf(1, -32);
constexpr Single LogFactor = -2.0f;
}  // namespace

Extended UniformRandom() {
  genState = NextGeneratorState(genState);
  return static_cast<Extended>(genState) * OutputScale;
}

Single NormalDeviate() {
  // Both uniforms are drawn before any arithmetic: U1 feeds the logarithm,
  // U2 the cosine. The sine partner of the pair is never formed.
  const Single u1 = static_cast<Single>(UniformRandom());
  const Single u2 = static_cast<Single>(UniformRandom());
  const Extended r = SquareRoot(Logarithm(Extended{u1}) * Extended{LogFactor});
  const Extended k = Cosine(TwoPi * Extended{u2});
  return static_cast<Single>(r * k);
}

std::uint32_t GeneratorStateAfter(std::uint32_t state, std::uint64_t draws) {
  // One draw is the map x -> multiplier * x + increment; stepMul and stepAdd
  // hold the map of 2^k draws, composed with itself at each bit of the count.
  std::uint32_t stepMul = GeneratorMultiplier, stepAdd = GeneratorIncrement;
  for (; draws != 0; draws >>= 1) {
    if ((draws & 1u) != 0) state = stepMul * state + stepAdd;
    stepAdd = stepMul * stepAdd + stepAdd;
    stepMul = stepMul * stepMul;
  }
  return state;
}
