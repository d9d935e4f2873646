// SimulatePopulation: a new population, and the variance components of both
// loci in the four boxes of the variance panel.

#include "format_fixed.h"
#include "main_window.h"
#include "simulation.h"

void TForm1::SimulatePopulation() {
  ++populationsDrawn_;
  DrawGenotypes();

  const VarianceComponents geneA = LocusVariance(1);
  const VarianceComponents geneB = LocusVariance(2);
  qtlVarA->SetText(FormatFixed(geneA.additive, 2));
  qtlVarB->SetText(FormatFixed(geneB.additive, 2));
  qtlDVarA->SetText(FormatFixed(geneA.dominance, 2));
  qtlDVarB->SetText(FormatFixed(geneB.dominance, 2));

  DrawEnvironment();
}
