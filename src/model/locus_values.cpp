#include "locus_values.h"

#include "breeding_values.h"

// Every quantity below is evaluated in Extended in the bracket order of its
// formula; the constants 1 and 2 are exact. The stored mean-centred values
// enter later expressions as the Singles they were rounded to.

namespace {
Extended pOf(Locus L) { return ModelState.p[L]; }
}  // namespace

void ComputeLocusValues(Locus L) {
  const Extended a = ModelState.a[L];
  const Extended d = ModelState.d[L];
  const Extended p = ModelState.p[L];
  const Extended M = PopulationMean(L);

  ModelState.meanminusa[L] = static_cast<Single>((-a) - M);
  ModelState.meand[L] = static_cast<Single>(d - M);
  ModelState.meanplusa[L] = static_cast<Single>(a - M);

  const Extended mm = ModelState.meanminusa[L];
  const Extended md = ModelState.meand[L];
  const Extended mp = ModelState.meanplusa[L];

  ModelState.GPop = static_cast<Single>((mm + md) + mp);
  ModelState.PPop = static_cast<Single>(((1 - p) * (1 - p)) + ((p * p) + ((2 * p) * (1 - p))));
  ModelState.GPPop = static_cast<Single>(
      ((((1 - p) * (1 - p)) * mm) + (((2 * p) * (1 - p)) * md)) + ((p * p) * mp));

  ComputeRegressionLine(L);
}

void ComputeRegressionLine(Locus L) {
  const Extended a = ModelState.a[L];
  const Extended d = ModelState.d[L];
  ModelState.regSlope = static_cast<Single>((3 * (2 * a + d) - 3 * d) / 6);
  ModelState.regIntercept =
      static_cast<Single>(((((-a) + d) + a) - 3 * Extended(ModelState.regSlope)) / 3);
}

Extended RegressionValue(int k) {
  return Extended(ModelState.regIntercept) + k * Extended(ModelState.regSlope);
}

Extended q(Locus L) { return 1 - pOf(L); }

Extended freqA2A2(Locus L) { return q(L) * q(L); }

Extended freqA1A2(Locus L) { return (2 * pOf(L)) * q(L); }

Extended freqA1A1(Locus L) { return pOf(L) * pOf(L); }

Extended gfmina(Locus L) { return freqA2A2(L) * Extended{ModelState.meanminusa[L]}; }

Extended gfd(Locus L) { return freqA1A2(L) * Extended{ModelState.meand[L]}; }

Extended gfplusa(Locus L) { return freqA1A1(L) * Extended{ModelState.meanplusa[L]}; }

Extended totval(Locus L) {
  const Extended a = ModelState.a[L];
  const Extended d = ModelState.d[L];
  return ((-a) + d) + a;
}
