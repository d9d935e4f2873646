// The window and its examples: what an example records of the window, and
// the window brought back into the state that an example records.

#include <functional>
#include <utility>

#include "bar_encoding.h"
#include "locus_values.h"
#include "main_window.h"
#include "random_source.h"
#include "window_layout.h"

namespace {

// The three parameter bars of a locus with their encodings, and the
// example's positions for them.
struct ParameterBar {
  const BarEncoding& encoding;
  int ParameterBars::*position;
};
constexpr ParameterBar ParameterBarsOf[] = {
    {aEncoding, &ParameterBars::a}, {dEncoding, &ParameterBars::d}, {pEncoding, &ParameterBars::p}};

}  // namespace

Example TForm1::CurrentExample() const {
  Example e;
  e.currentGene = Gene->ItemIndex() + 1;
  // Both loci's positions as the window sets its bars from the model; for
  // the current locus these are the bars' own positions.
  for (Locus L : {1, 2})
    for (const ParameterBar& b : ParameterBarsOf)
      e.bars[L].*b.position = b.encoding.PositionOf(b.encoding.field(ModelState, L));
  e.residualVarianceBar = proSpecVarBar->Position();
  e.scaleBar = TrackBar1->Position();
  e.genoFilter = ModelState.genoFilter;
  e.population = populationsDrawn_;
  e.generatorState = GeneratorStateBefore(populationsDrawn_);
  return e;
}

void TForm1::ShowExample(const Example& e) {
  const Locus L = e.currentGene;
  for (Locus g : {1, 2})
    for (const ParameterBar& b : ParameterBarsOf)
      b.encoding.field(ModelState, g) = b.encoding.ValueAt(e.bars[g].*b.position);
  proSpecVarEncoding.field(ModelState, L) = proSpecVarEncoding.ValueAt(e.residualVarianceBar);
  ModelState.genoFilter = e.genoFilter;
  ModelState.curGene = L;

  // The controls take the example's settings without running their
  // handlers: each handler of a bar would draw a population. The list box,
  // the track bars and the radio buttons raise nothing when set from code.
  Gene->SetItemIndex(L - 1);
  for (auto [bar, position] : {std::pair{aBar, e.bars[L].a}, std::pair{dBar, e.bars[L].d},
                               std::pair{pBar, e.bars[L].p}}) {
    const std::function<void()> handler = std::exchange(bar->OnChange, nullptr);
    bar->SetPosition(position);
    bar->OnChange = handler;
  }
  proSpecVarBar->SetPosition(e.residualVarianceBar);
  ShowResidualVariance();
  TrackBar1->SetPosition(e.scaleBar);
  FilterButton(*this, e.genoFilter)->SetChecked(true);

  // The derived values of the other locus belong to its parameters, as they
  // did in the window that saved the example; the current locus gets its
  // own from RefreshLocusView, which finds its bars in place.
  ComputeLocusValues(3 - L);
  RefreshLocusView();

  // The example's population, drawn again from the state that drew it; the
  // generator then stands where it stood in the window that saved it.
  genState = e.generatorState;
  SimulatePopulation();
  populationsDrawn_ = e.population;
  DrawHistogram();
  ExampleMayHaveChanged();
}
