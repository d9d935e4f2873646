#pragma once
// The window's layout: every control's place, look and first state, given
// as tables in window_layout.cpp and built from them once by TForm1's
// constructor. What other files read of the layout stands here: the window's
// size and font, the filter buttons in the order of the filters they show,
// and where the histogram's bars stand.

#include <QFont>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

#include "histogram.h"
#include "window/main_window.h"

// The window's fixed client area, and the window's place at program start.
inline constexpr int ClientWidth = 617;
inline constexpr int ClientHeight = 436;
inline constexpr int WindowLeft = 331;
inline constexpr int WindowTop = 158;

// The window's font, which every control without a font of its own takes.
QFont WindowFont();

// Creates every control of `form` on its client area `client` from the
// tables, in their order, and sets the order in which Tab visits them.
void BuildControls(TForm1& form, QWidget* client);

// The genotype filter buttons of Panel7, by the filter each shows (as
// ModelState.genoFilter): gALL everyone, then the genotype classes 1 to 6.
// The digits are not the alleles: gA11 and gB11 show A2A2, gA12 and gB12
// A1A2, gA22 and gB22 A1A1.
inline constexpr std::array<TRadioButton* TForm1::*, GenotypeFilters> FilterButtons = {
    &TForm1::gALL, &TForm1::gA11, &TForm1::gA12, &TForm1::gA22, &TForm1::gB11, &TForm1::gB12, &TForm1::gB22,
};

// The button that shows `filter`.
TRadioButton* FilterButton(const TForm1& form, std::int32_t filter);

// The filter that `control` shows; none for a control that is no filter
// button.
std::optional<std::int32_t> FilterOf(const TForm1& form, const QWidget* control);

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
