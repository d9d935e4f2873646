/*
 * Defines the shared ModelState and gives the encoded parameters of both loci, proSpecVar and
 * curGene their start values.
 */
#include "model_state.h"

#include "bar_encoding.h"

TModelState ModelState;

void InitialiseModel() {
  for (Locus L : {1, 2})
    for (const BarEncoding* e : {&aEncoding, &dEncoding, &pEncoding})
      e->field(ModelState, L) = e->ValueAt(e->settings.StartOf(L));
  ModelState.proSpecVar = proSpecVarEncoding.ValueAt(proSpecVarEncoding.settings.StartOf(1));
  ModelState.curGene = 1;
}
