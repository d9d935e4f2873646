#pragma once
// The plot of the true, regression and mean-centred genotypic values of one
// locus against the genotypes A2A2, A1A2 and A1A1.

#include <QColor>

#include "model_state.h"
#include "window/canvas.h"

// Paints the whole plot for a box of W x H pixels onto canvas, for locus L,
// with btnFace as the background of the box and of the axis labels. Reads
// a, d, the stored mean-centred values of L and its regression line
// (ComputeLocusValues stores both); writes plotW and plotH. Leaves the pen
// black and the brush red.
void PaintGenoPlot(TCanvas& canvas, int W, int H, Locus L, QColor btnFace);
