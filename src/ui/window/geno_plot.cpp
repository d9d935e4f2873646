#include "window/geno_plot.h"

#include <QString>

#include "locus_values.h"
#include "names.h"
#include "window/colours.h"

namespace {

// Positions of the plot in a box of W x H pixels. Every quotient is exact
// before it is rounded, halves going to the even neighbour.
struct PlotGeometry {
  int W, H;

  int AxisX() const { return Round(Extended(W) / 7); }
  int AxisRight() const { return W - Round(Extended(W) / 7); }
  int AxisTop() const { return Round(Extended(H) / 7); }
  int AxisY() const { return H - Round(Extended(H) / 7); }
  // Column of genotype k = number of A1 alleles (0, 1, 2).
  int GenoX(int k) const { return Round((2 * k + 1) * Extended(W) / 6); }
  // Row of the tick of value n = -2..+2.
  int LevelY(int n) const { return H - Round((n + 3) * Extended(H) / 6); }
  // Row of value v on the scale through the ticks 0 and +2.
  int ValueY(Extended v) const {
    const Extended zero = LevelY(0);
    const Extended two = LevelY(2);
    return Round(zero + ((two - zero) * v) / 2);
  }
};

// A 4 x 4 mark whose top-left pixel is (x, y).
void Mark(TCanvas& canvas, int x, int y) { canvas.Rectangle(x, y, x + 4, y + 4); }

}  // namespace

void PaintGenoPlot(TCanvas& canvas, int W, int H, Locus L, QColor btnFace) {
  TModelState& m = ModelState;
  m.plotW = W;
  m.plotH = H;
  const PlotGeometry g{m.plotW, m.plotH};

  // Background, frame and axes.
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(btnFace);
  canvas.Rectangle(1, 1, W, H);
  canvas.MoveTo(g.AxisX(), g.AxisY());
  canvas.LineTo(g.AxisX(), g.AxisTop());
  const int xAxisRow = Round(Extended(H) - Extended(H) / 7);
  canvas.MoveTo(g.AxisX(), xAxisRow);
  canvas.LineTo(g.AxisRight(), xAxisRow);

  // Genotype ticks below the horizontal axis, labelled by the two alleles.
  for (int k = 0; k < 3; ++k) {
    canvas.MoveTo(g.GenoX(k), g.AxisY());
    canvas.LineTo(g.GenoX(k), g.AxisY() + 4);
    canvas.TextOut(g.GenoX(k), g.AxisY() + 6, QString::fromLatin1(GenotypeDigits(A2A2 + k)));
  }

  // Value ticks left of the vertical axis; "0" stands further out than the
  // signed labels.
  struct ValueTick {
    int n;
    const char* label;
    int labelOffset;
  };
  const ValueTick valueTicks[5] = {{-2, "-2", 14}, {0, "0", 20}, {2, "+2", 14}, {-1, "-1", 14}, {1, "+1", 14}};
  for (const ValueTick& t : valueTicks) {
    canvas.MoveTo(g.AxisX(), g.LevelY(t.n));
    canvas.LineTo(g.AxisX() - 4, g.LevelY(t.n));
    canvas.TextOut(g.AxisX() - t.labelOffset, g.LevelY(t.n), QString::fromLatin1(t.label));
  }

  // Mean-centred values.
  canvas.SetPenColor(clGreen);
  canvas.SetBrushColor(clWhite);
  for (int k = 0; k < 3; ++k) Mark(canvas, g.GenoX(k), g.ValueY(MeanCentredValue(L, A2A2 + k)));

  // The regression line of the true values on the gene counts.
  canvas.SetPenColor(clBlue);
  for (int k = 0; k < 3; ++k) Mark(canvas, g.GenoX(k), g.ValueY(RegressionValue(k)));
  canvas.MoveTo(g.GenoX(0), g.ValueY(RegressionValue(0)) + 2);
  canvas.LineTo(g.GenoX(2), g.ValueY(RegressionValue(2)) + 2);

  // True genotypic values, drawn last so that they cover the others.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clRed);
  for (int k = 0; k < 3; ++k) Mark(canvas, g.GenoX(k), g.ValueY(GenotypicValue(ParametersOf(L), A2A2 + k)));

  canvas.SetPenColor(clBlack);
}
