// The model's Logarithm against glibc's logl (the x87 fyl2x instruction) in
// the normal deviates of the first POPULATIONS populations after start-up
// (x86 Linux only): how often the two logarithms differ in their bits, and
// whether any deviate, and with it any phenotype, differs as a Single. Also
// the Logarithm's largest error against libquadmath's 113-bit logq over
// these arguments. Exits with 1 if a deviate differed.
//   compare_logarithm [POPULATIONS]       (default 50,000)
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cosine.h"
#include "logarithm.h"
#include "model_state.h"
#include "random_source.h"

int main(int argc, char** argv) {
  const std::uint64_t populations = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 50000u;
  std::uint64_t deviates = 0, logDiffers = 0, deviateDiffers = 0;
  double worst = 0;
  for (std::uint64_t m = 0; m < populations; ++m) {
    // Each population draws 2 * PopSize genotype draws, then its deviates.
    genState = GeneratorStateAfter(0, m * 4 * PopSize + 2 * PopSize);
    for (int i = 0; i < PopSize; ++i) {
      const std::uint32_t before = genState;
      const Single deviate = NormalDeviate();
      genState = before;
      const Single u1 = static_cast<Single>(UniformRandom());
      const Single u2 = static_cast<Single>(UniformRandom());
      const long double ours = Logarithm(u1), theirs = logl(u1);
      logDiffers += ours != theirs;
      const Single glibc = static_cast<Single>(std::sqrt(theirs * Extended{-2.0f}) * Cosine(TwoPi * Extended{u2}));
      if (deviate != glibc) {
        if (++deviateDiffers <= 10)
          std::printf("population %llu, deviate %d: %.9g instead of %.9g\n", static_cast<unsigned long long>(m + 1),
                      i + 1, static_cast<double>(deviate), static_cast<double>(glibc));
      }
      const __float128 exact = logq(static_cast<__float128>(u1));
      if (exact != 0) {
        const __float128 ulp = scalbnq(1, ilogbq(exact) - 63);
        const double error = static_cast<double>(fabsq((static_cast<__float128>(ours) - exact) / ulp));
        if (error > worst) worst = error;
      }
      ++deviates;
    }
  }
  std::printf("populations %llu, deviates %llu\n", static_cast<unsigned long long>(populations),
              static_cast<unsigned long long>(deviates));
  std::printf("Logarithm and logl differ in %llu arguments (%.2f %%)\n", static_cast<unsigned long long>(logDiffers),
              100.0 * static_cast<double>(logDiffers) / static_cast<double>(deviates));
  std::printf("deviates that differ as Singles: %llu\n", static_cast<unsigned long long>(deviateDiffers));
  std::printf("largest error of Logarithm: %.4f units in the last place\n", worst);
  return deviateDiffers == 0 ? 0 : 1;
}
