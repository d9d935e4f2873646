// The model's cost per simulation, beside the floor that no implementation
// can go below: the generator steps and the extended-precision logarithm,
// square root and cosine that every simulation needs.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "cosine.h"
#include "histogram.h"
#include "locus_values.h"
#include "logarithm.h"
#include "model_state.h"
#include "program_start.h"
#include "random_source.h"
#include "simulation.h"

namespace {

// One whole simulation (4000 draws) and one histogram at the start-up scale.
void BM_SimulateAndHistogram(benchmark::State& state) {
  ResetToProgramStart();
  InitialiseModel();
  ComputeLocusValues(1);
  for (auto _ : state) {
    DrawGenotypes();
    VarianceComponents va = LocusVariance(ParametersOf(1));
    VarianceComponents vb = LocusVariance(ParametersOf(2));
    benchmark::DoNotOptimize(va);
    benchmark::DoNotOptimize(vb);
    DrawEnvironment();
    Histogram h = ComputeHistogram(4);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_SimulateAndHistogram);

// The unavoidable work: 4000 generator steps and 1000 each of the model's
// own logarithm, square root and cosine in Extended.
void BM_Floor(benchmark::State& state) {
  constexpr Extended Scale = ExtendedOf(1, -32);
  std::uint32_t s = 0;
  for (auto _ : state) {
    for (int i = 0; i < 2000; ++i) {
      s = NextGeneratorState(s);
      benchmark::DoNotOptimize(s);
    }
    for (int i = 0; i < 1000; ++i) {
      s = NextGeneratorState(s);
      const Extended u1 = static_cast<Single>(static_cast<Extended>(s) * Scale);
      s = NextGeneratorState(s);
      const Extended u2 = static_cast<Single>(static_cast<Extended>(s) * Scale);
      const Extended r = SquareRoot(Logarithm(u1) * -2);
      const Extended k = Cosine(TwoPi * u2);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(k);
    }
  }
}
BENCHMARK(BM_Floor);

}  // namespace

BENCHMARK_MAIN();
