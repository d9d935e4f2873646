// SimulatePopulation: a new population, and the variance components of both
// loci in the four boxes of the variance panel.

#include <cstdint>
#include <limits>

#include "bar_encoding.h"
#include "text/format_fixed.h"
#include "locus_values.h"
#include "window/main_window.h"
#include "simulation.h"

void TForm1::SimulatePopulation() {
  // An example starts the count anywhere up to LastPopulation, far below
  // the counter's end; from there only a user's moves carry it on. Should it
  // ever reach its end it stays there rather than overflow.
  if (populationsDrawn_ < std::numeric_limits<std::int64_t>::max()) ++populationsDrawn_;
  DrawGenotypes();

  const VarianceComponents geneA = LocusVariance(ParametersOf(1));
  const VarianceComponents geneB = LocusVariance(ParametersOf(2));
  // Variances are written as the residual variance is.
  const int decimals = proSpecVarEncoding.settings.decimals;
  qtlVarA->SetText(FormatFixed(geneA.additive, decimals));
  qtlVarB->SetText(FormatFixed(geneB.additive, decimals));
  qtlDVarA->SetText(FormatFixed(geneA.dominance, decimals));
  qtlDVarB->SetText(FormatFixed(geneB.dominance, decimals));

  DrawEnvironment();
}
