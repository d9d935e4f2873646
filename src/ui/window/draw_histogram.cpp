// DrawHistogram: the axis labels under the histogram and the 25 bars.

#include "histogram.h"
#include "window/histogram_bars.h"
#include "window/main_window.h"

void TForm1::DrawHistogram() {
  const std::int32_t s = TrackBar1->Position();
  // The bars and both axis labels use the same s, so they agree on the scale.
  const Histogram histogram = ComputeHistogram(s);

  minLabel->SetCaption(QStringLiteral("-%1").arg(s));
  maxLabel->SetCaption(QStringLiteral("+%1").arg(s));

  for (int k = 0; k < HistClasses; ++k) {
    const int h = histogram.barHeight[static_cast<std::size_t>(k)];
    // Top and height change together to keep the bar's foot on the base line: h = 60 gives top
    // 150.
    gBar[static_cast<std::size_t>(k)]->SetTop(HistogramBars::BaseLine - h);
    gBar[static_cast<std::size_t>(k)]->SetHeight(h);
  }
}
