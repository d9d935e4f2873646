#include "model_state.h"

TModelState ModelState;

namespace {
// The residual-variance track bar starts at position 10 with step 0.02; the
// variance starts at the value that the bar and its label show.
constexpr int InitialProSpecVarPosition = 10;
constexpr Extended ProSpecVarStep = 0.02L;
}  // namespace

void InitialiseModel() {
  ModelState.a[1] = 0.5f;
  ModelState.a[2] = 0.0f;
  ModelState.d[1] = 0.0f;
  ModelState.d[2] = 0.0f;
  ModelState.p[1] = 0.5f;
  ModelState.p[2] = 0.5f;
  ModelState.proSpecVar = static_cast<Single>(InitialProSpecVarPosition * ProSpecVarStep);
  ModelState.curGene = 1;
}
