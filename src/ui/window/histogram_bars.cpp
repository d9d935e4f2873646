/*
 * Finds the bar under a point by dividing its offset by the bar step.
 */
#include "window/histogram_bars.h"

#include <algorithm>

#include "model_state.h"

std::optional<int> HistogramBars::ClassAt(QPoint client) {
  const int x = client.x() - FirstLeft;
  if (x < 0 || x > HistClasses * Step || client.y() < 0 || client.y() >= BaseLine) return std::nullopt;
  // The last bar's right column has x = 200: 200 / 8 = 25 is capped to 24, giving class 25.
  return std::min(x / Step, HistClasses - 1) + 1;
}
