#pragma once
// The example that the tests of example files start from: Gene B current,
// every bar away from its start, a filter of Gene B, population 17.

#include "example_file.h"

inline Example SampleExample() {
  Example e;
  e.currentGene = 2;
  e.bars[1] = {40, 65, 20};
  e.bars[2] = {0, 50, 100};
  e.residualVarianceBar = 7;
  e.scaleBar = 3;
  e.genoFilter = 5;
  e.population = 17;
  e.generatorState = GeneratorStateBefore(17);
  return e;
}
