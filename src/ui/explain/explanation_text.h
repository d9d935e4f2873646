#pragma once
// What the window's explanations say, built from the model and the number
// format when they are asked for: the tooltips of the value boxes, the bars,
// the gene list, the filter buttons, the plot and the histogram, and the
// summaries of the plot and the histogram that a screen reader reads. Nothing here reads or shows a widget: what only the window
// knows (the current gene, a bar's position, a box's text, the histogram's
// scale) its caller passes in. Every fixed text goes through the translator.
//
// The explanations' other parts: bar_reading.h, what a bar's position stands
// for; accessibility.h, what a screen reader is given; and explain.h, the
// tooltips, What's This texts and keys installed on the window.

#include <QString>
#include <cstdint>

#include "model_state.h"

// Tooltips, as rich text; empty for a name that has none.

// The tooltip of the value box named `box` whose text is `shown`; `gene` is
// the current gene, which most boxes describe.
QString ValueBoxToolTip(const QString& box, Locus gene, const QString& shown);

// The tooltip of the scroll bar or track bar named `bar` at `position`.
QString BarToolTip(const QString& bar, int position, Locus gene);

// The tooltip of the list that chooses the current gene.
QString GeneListToolTip(Locus gene);

// The tooltip of the filter button named `button`, which shows `filter` (0
// all individuals, 1 to 6 a genotype class, as ModelState.genoFilter).
QString FilterButtonToolTip(const QString& button, std::int32_t filter);

// The tooltip of the plot of `gene`.
QString PlotToolTip(Locus gene);

// The histogram's tooltips at its scale `scale`: beside the bars, and over
// the bar of class k (1 to 25).
QString HistogramToolTip(int scale);
QString HistogramClassToolTip(int k, int scale);

// The accessible descriptions' second halves: the plot's nine plotted
// values of `gene`, and the histogram's fullest class at `scale` with the
// sample mean.
QString PlotSummary(Locus gene);
QString HistogramSummary(int scale);
