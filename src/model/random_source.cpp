#include "random_source.h"

#include <cmath>

#include "cosine.h"

std::uint32_t genState = 0;

namespace {
constexpr Extended OutputScale = 0x1p-32L;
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
  const Extended r = std::sqrt(std::log(Extended{u1}) * Extended{LogFactor});
  const Extended k = Cosine(TwoPi * Extended{u2});
  return static_cast<Single>(r * k);
}
