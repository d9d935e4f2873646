#include "model_state.h"

#include "bar_encoding.h"

TModelState ModelState;

void InitialiseModel() {
  for (Locus L : {1, 2}) {
    const InitialPositions& at = InitialGenePositions[L - 1];
    ModelState.a[L] = aEncoding.ValueAt(at.a);
    ModelState.d[L] = dEncoding.ValueAt(at.d);
    ModelState.p[L] = pEncoding.ValueAt(at.p);
  }
  ModelState.proSpecVar = proSpecVarEncoding.ValueAt(InitialProSpecVarPosition);
  ModelState.curGene = 1;
}
