#pragma once
// Where the histogram's bars stand, and which bar a point falls on.

#include <QPoint>
#include <optional>

// The histogram's bars gBar1 to gBar25 on Panel8's client area. Bar k
// stands on the base line, its columns from Left(k) to Left(k) + Width - 1:
// it shares its last column with the first of bar k + 1. Before any
// histogram is drawn, the bars lie at StartTop, below what the panel
// shows, with no height.
struct HistogramBars {
  static constexpr int BaseLine = 210;
  static constexpr int FirstLeft = 26;
  static constexpr int Step = 8;
  static constexpr int Width = 9;
  static constexpr int StartTop = 284;

  static constexpr int Left(int k) { return FirstLeft + Step * (k - 1); }

  // The class (1 to 25) whose bar holds `client`, a point of the panel's
  // client area, where the column it shares with its neighbour counts as
  // the right-hand bar's; none beside the bars or below the base line.
  static std::optional<int> ClassAt(QPoint client);
};
