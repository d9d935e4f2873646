#pragma once
// The parameters that the window's bars set, one row each: how a bar's
// position stands for a value of the model, the bar's range, where it stands
// at program start, and how many decimals the window writes the value with.
// Each bar that sets a value moves in steps of `step` from its `offset`
// position:
//   value    = Single((position - offset) * step)
//   position = Round(value / step + offset)
// Both are evaluated in Extended. This table is the one place that says it;
// the window's bars, their handlers, the setting of the bars from the model,
// the start-up state, the value boxes, the tooltips and the reader of
// example files all read it.

#include <array>

#include "model_state.h"

// The range of a bar's positions, where it starts, the step of the value it
// stands for from one position to the next, and the decimals the window
// writes that value with.
struct BarSettings {
  int min, max;
  std::array<int, 2> start;  // at program start, for Gene A and Gene B
  Extended step;
  int decimals;

  int StartOf(Locus L) const { return start[static_cast<std::size_t>(L - 1)]; }
};

struct BarEncoding {
  const char* bar;                        // the control's name
  Single& (*field)(TModelState&, Locus);  // the value it sets (of the locus, where it has one)
  int offset;
  BarSettings settings;

  Single ValueAt(int position) const {
    return static_cast<Single>((position - offset) * settings.step);
  }
  int PositionOf(Single value) const { return Round(Extended{value} / settings.step + offset); }
};

// The steps: the Extended values nearest 0.01 and 0.02.
inline constexpr Extended Hundredth = ExtendedOf(0xA3D70A3D70A3D70A, -70);
inline constexpr Extended TwoHundredths = ExtendedOf(0xA3D70A3D70A3D70A, -69);

// The three parameters of a gene, each on a scroll bar of positions 0 to 100.
// At program start a = 0.5 for Gene A and 0 for Gene B, d = 0 and p = 0.5.
inline constexpr int ParameterBarMin = 0, ParameterBarMax = 100;
inline constexpr BarEncoding aEncoding{"aBar", [](TModelState& m, Locus L) -> Single& { return m.a[L]; }, 0,
                                       {ParameterBarMin, ParameterBarMax, {50, 0}, Hundredth, 2}};
inline constexpr BarEncoding dEncoding{"dBar", [](TModelState& m, Locus L) -> Single& { return m.d[L]; }, 50,
                                       {ParameterBarMin, ParameterBarMax, {50, 50}, TwoHundredths, 2}};
inline constexpr BarEncoding pEncoding{"pBar", [](TModelState& m, Locus L) -> Single& { return m.p[L]; }, 0,
                                       {ParameterBarMin, ParameterBarMax, {50, 50}, Hundredth, 3}};
// The residual variance is one for both loci; it starts at 0.2.
inline constexpr BarEncoding proSpecVarEncoding{
    "proSpecVarBar", [](TModelState& m, Locus) -> Single& { return m.proSpecVar; }, 0,
    {0, 20, {10, 10}, TwoHundredths, 2}};

// The histogram's scale s (its x-axis runs from -s to +s) is the position
// of its track bar itself; it starts at 4.
inline constexpr BarSettings ScaleBarSettings{1, 10, {4, 4}, 1, 0};
