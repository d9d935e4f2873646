// SimulatePopulation: a new population, and the variance components of both
// loci in the four boxes of the variance panel.

#include <cstdint>
#include <limits>
#include <utility>

#include "locus_values.h"
#include "simulation.h"
#include "text/value_box_format.h"
#include "window/main_window.h"

void TForm1::SimulatePopulation() {
  // An example starts the count anywhere up to LastPopulation, far below
  // the counter's end; from there only a user's moves carry it on. Should it
  // ever reach its end it stays there rather than overflow.
  if (populationsDrawn_ < std::numeric_limits<std::int64_t>::max()) ++populationsDrawn_;
  DrawGenotypes();

  const VarianceComponents geneA = LocusVariance(ParametersOf(1));
  const VarianceComponents geneB = LocusVariance(ParametersOf(2));
  for (const auto& [box, value] : {std::pair(qtlVarA, geneA.additive), std::pair(qtlVarB, geneB.additive),
                                    std::pair(qtlDVarA, geneA.dominance), std::pair(qtlDVarB, geneB.dominance)})
    box->SetText(ValueBoxNumber(box->objectName(), value));

  DrawEnvironment();
}
