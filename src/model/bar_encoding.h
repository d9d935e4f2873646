#pragma once
// How the position of a bar stands for a value of the model. Each bar that
// sets a value moves in steps of `scale` from its `offset` position:
//   value    = Single((position - offset) * scale)
//   position = Round(value / scale + offset)
// Both are evaluated in Extended. This table is the one place that says it;
// the handlers of the bars, the setting of the bars from the model and the
// start-up state all read it.

#include "model_state.h"

struct BarEncoding {
  const char* bar;                        // the control's name
  Single& (*field)(TModelState&, Locus);  // the value it sets (of the locus, where it has one)
  Extended scale;
  int offset;

  Single ValueAt(int position) const {
    return static_cast<Single>((position - offset) * scale);
  }
  int PositionOf(Single value) const { return Round(Extended{value} / scale + offset); }
};

// The steps: the Extended values nearest 0.01 and 0.02.
inline constexpr Extended Hundredth = ExtendedOf(0xA3D70A3D70A3D70A, -70);
inline constexpr Extended TwoHundredths = ExtendedOf(0xA3D70A3D70A3D70A, -69);

inline constexpr BarEncoding aEncoding{
    "aBar", [](TModelState& m, Locus L) -> Single& { return m.a[L]; }, Hundredth, 0};
inline constexpr BarEncoding dEncoding{
    "dBar", [](TModelState& m, Locus L) -> Single& { return m.d[L]; }, TwoHundredths, 50};
inline constexpr BarEncoding pEncoding{
    "pBar", [](TModelState& m, Locus L) -> Single& { return m.p[L]; }, Hundredth, 0};
// The residual variance is one for both loci.
inline constexpr BarEncoding proSpecVarEncoding{
    "proSpecVarBar", [](TModelState& m, Locus) -> Single& { return m.proSpecVar; }, TwoHundredths, 0};

// The positions at program start: a = 0.5 for Gene A, 0 for Gene B, d = 0 and
// p = 0.5 for both, and a residual variance of 0.2.
inline constexpr int InitialProSpecVarPosition = 10;
struct InitialPositions {
  int a, d, p;
};
inline constexpr InitialPositions InitialGenePositions[2] = {{50, 50, 50}, {0, 50, 50}};
