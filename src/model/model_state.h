#pragma once
// The one record that holds every piece of model data.

#include <array>
#include <cstdint>

#include "precision.h"

inline constexpr int PopSize = 1000;     // simulated individuals
inline constexpr int HistClasses = 25;   // histogram classes and bars

// A locus is 1 (Gene A) or 2 (Gene B).
using Locus = int;

// Genotype codes as stored in indGeno.
enum Genotype : std::int32_t {
  NoGenotype = 0,  // nothing drawn yet
  A2A2 = 1,
  A1A2 = 2,
  A1A1 = 3,
};

// One value per locus, indexed by the locus number 1 or 2.
template <class T>
struct PerLocus {
  std::array<T, 2> v{};
  T& operator[](Locus L) { return v[static_cast<std::size_t>(L - 1)]; }
  const T& operator[](Locus L) const { return v[static_cast<std::size_t>(L - 1)]; }
};

struct TModelState {
  PerLocus<Single> a, d, p;
  PerLocus<Single> meanminusa, meand, meanplusa;
  Single PPop = 0, GPop = 0, GPPop = 0;
  Single proSpecVar = 0;
  std::int32_t plotW = 0, plotH = 0;
  std::int32_t genoFilter = 0;
  std::int32_t curGene = 0;
  // indGeno[i][L]: genotype code of individual i (0-based) at locus L.
  std::array<PerLocus<std::int32_t>, PopSize> indGeno{};
  std::array<Single, PopSize> indEnv{};
  std::array<Single, PopSize> indPhen{};
  Single regSlope = 0, regIntercept = 0;
};

extern TModelState ModelState;

// The initial parameters set when the window is created.
void InitialiseModel();
