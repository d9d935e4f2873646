// RefreshLocusView: the parameter scroll bars, the twenty value boxes of the
// current locus, and the plot (DrawGenoPlot, its last step).

#include <QPalette>
#include <functional>
#include <initializer_list>

#include "bar_encoding.h"
#include "locus_values.h"
#include "text/value_box_format.h"
#include "window/geno_plot.h"
#include "window/main_window.h"

namespace {

// One value box and the quantity it shows. The value is evaluated at the
// moment the box is written, so a box always shows the model as it is then.
struct BoxText {
  TEdit* box;
  std::function<Extended()> value;
};

void WriteBoxes(std::initializer_list<BoxText> boxes) {
  for (const BoxText& b : boxes) b.box->SetText(ValueBoxNumber(b.box->objectName(), b.value()));
}

}  // namespace

void TForm1::RefreshLocusView() {
  const Locus L = Gene->ItemIndex() + 1;
  const TModelState& m = ModelState;

  // Setting a position that differs from the bar's present one runs that
  // bar's handler right here, with all three operations nested inside.
  SetParameterBars(L);

  WriteBoxes({
      {alabel, [&] { return Extended(m.a[L]); }},
      {dlabel, [&] { return Extended(m.d[L]); }},
      {p1Box, [&] { return Extended(m.p[L]); }},
      {p2Box, [&] { return AlleleFrequencyA2(ParametersOf(L)); }},
      {a2a2Box, [&] { return GenotypeFrequency(ParametersOf(L), A2A2); }},
      {a1a2Box, [&] { return GenotypeFrequency(ParametersOf(L), A1A2); }},
      {a1a1Box, [&] { return GenotypeFrequency(ParametersOf(L), A1A1); }},
  });

  ComputeLocusValues(L);

  WriteBoxes({
      {minusaBox, [&] { return GenotypicValue(ParametersOf(L), A2A2); }},
      {dBox, [&] { return GenotypicValue(ParametersOf(L), A1A2); }},
      {plusaBox, [&] { return GenotypicValue(ParametersOf(L), A1A1); }},
      {meanminusaBox, [&] { return MeanCentredValue(L, A2A2); }},
      {meandBox, [&] { return MeanCentredValue(L, A1A2); }},
      {meanplusaBox, [&] { return MeanCentredValue(L, A1A1); }},
      {totvalBox, [&] { return SumOfGenotypicValues(ParametersOf(L)); }},
      {gfminaBox, [&] { return WeightedMeanCentredValue(L, A2A2); }},
      {gfdBox, [&] { return WeightedMeanCentredValue(L, A1A2); }},
      {gfplusaBox, [&] { return WeightedMeanCentredValue(L, A1A1); }},
      {GPopBox, [&] { return Extended(m.GPop); }},
      {PPopBox, [&] { return Extended(m.PPop); }},
      {GPPopBox, [&] { return Extended(m.GPPop); }},
  });

  DrawGenoPlot();
}

void TForm1::SetParameterBars(Locus L) {
  // Each position is read from the model as the bar is set: a handler run
  // by an earlier bar may have changed it.
  const struct {
    TScrollBar* bar;
    const BarEncoding& encoding;
  } bars[] = {{aBar, aEncoding}, {dBar, dEncoding}, {pBar, pEncoding}};
  for (const auto& b : bars) b.bar->SetPosition(b.encoding.PositionOf(b.encoding.field(ModelState, L)));
}

void TForm1::DrawGenoPlot() {
  TCanvas& canvas = GenoBox->Canvas();
  // The canvas writes in the box's font and text colour.
  canvas.SetFont(GenoBox->font());
  canvas.SetFontColor(GenoBox->palette().color(QPalette::WindowText));
  PaintGenoPlot(canvas, GenoBox->width(), GenoBox->height(), Gene->ItemIndex() + 1,
                GenoBox->palette().color(QPalette::Button));
}
