#include "window_oracle.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bar_encoding.h"
#include "format_fixed.h"
#include "histogram.h"
#include "locus_values.h"
#include "main_window.h"
#include "model_state.h"
#include "simulation.h"
#include "window_layout.h"

void ExpectWindowShowsTheModel(const TForm1& f) {
  // The parameters of the current gene, as its bars encode them.
  const Locus L = f.Gene->ItemIndex() + 1;
  const TModelState& m = ModelState;
  ASSERT_EQ(m.curGene, L);
  ASSERT_EQ(m.a[L], aEncoding.ValueAt(f.aBar->Position()));
  ASSERT_EQ(m.d[L], dEncoding.ValueAt(f.dBar->Position()));
  ASSERT_EQ(m.p[L], pEncoding.ValueAt(f.pBar->Position()));

  // Every value box: the model's quantity with the box's decimals.
  const LocusParameters x = ParametersOf(L);
  const VarianceComponents geneA = LocusVariance(ParametersOf(1)), geneB = LocusVariance(ParametersOf(2));
  const struct {
    const TEdit* box;
    Extended value;
    int decimals;
  } boxes[] = {
      {f.alabel, m.a[L], 2},
      {f.dlabel, m.d[L], 2},
      {f.p1Box, m.p[L], 3},
      {f.p2Box, AlleleFrequencyA2(x), 3},
      {f.a2a2Box, GenotypeFrequency(x, A2A2), 3},
      {f.a1a2Box, GenotypeFrequency(x, A1A2), 3},
      {f.a1a1Box, GenotypeFrequency(x, A1A1), 3},
      {f.PPopBox, m.PPop, 3},
      {f.minusaBox, -Extended(m.a[L]), 3},
      {f.dBox, m.d[L], 3},
      {f.plusaBox, m.a[L], 3},
      {f.totvalBox, SumOfGenotypicValues(x), 3},
      {f.meanminusaBox, m.meanminusa[L], 3},
      {f.meandBox, m.meand[L], 3},
      {f.meanplusaBox, m.meanplusa[L], 3},
      {f.GPopBox, m.GPop, 3},
      {f.gfminaBox, WeightedMeanCentredValue(L, A2A2), 3},
      {f.gfdBox, WeightedMeanCentredValue(L, A1A2), 3},
      {f.gfplusaBox, WeightedMeanCentredValue(L, A1A1), 3},
      {f.GPPopBox, m.GPPop, 3},
      {f.qtlVarA, geneA.additive, 2},
      {f.qtlVarB, geneB.additive, 2},
      {f.qtlDVarA, geneA.dominance, 2},
      {f.qtlDVarB, geneB.dominance, 2},
  };
  for (const auto& b : boxes) ASSERT_EQ(b.box->Text(), FormatFixed(b.value, b.decimals)) << b.box->objectName().toStdString();

  // The residual variance and its label.
  ASSERT_EQ(m.proSpecVar, proSpecVarEncoding.ValueAt(f.proSpecVarBar->Position()));
  ASSERT_EQ(f.proSpecVarlabel->Caption(), FormatFixed(m.proSpecVar, 2));

  // The model's filter: its button alone checked.
  for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter)
    ASSERT_EQ(FilterButton(f, filter)->Checked(), filter == m.genoFilter) << "filter button " << filter;

  // The axis labels and the 25 bars, at the present scale and filter.
  const int s = f.TrackBar1->Position();
  ASSERT_EQ(f.minLabel->Caption(), QStringLiteral("-%1").arg(s));
  ASSERT_EQ(f.maxLabel->Caption(), QStringLiteral("+%1").arg(s));
  const Histogram h = ComputeHistogram(s);
  for (int k = 0; k < HistClasses; ++k) {
    const TShape* bar = f.gBar[static_cast<std::size_t>(k)];
    ASSERT_EQ(bar->Height(), h.barHeight[static_cast<std::size_t>(k)]) << "bar " << k + 1;
    ASSERT_EQ(bar->Top(), HistogramBars::BaseLine - h.barHeight[static_cast<std::size_t>(k)]) << "bar " << k + 1;
  }
}
