#pragma once
// What the position of each of the window's bars stands for: the value of
// the model that it sets, read from the model's table of bars
// (bar_encoding.h), and the text of that value as a screen reader reads it.

#include <QString>
#include <optional>

#include "model_state.h"

struct BarEncoding;

// What a bar's position stands for, and with how many decimals the window
// writes it. The histogram's scale is its position itself.
struct BarReading {
  const char* bar;
  const BarEncoding* encoding;  // none: the position itself
  int decimals;

  Extended ValueAt(int position) const;
  int PositionOf(Extended value) const;
  Extended Step() const;
};

// The reading of the bar named `bar`; none for any other name.
std::optional<BarReading> BarReadingOf(const QString& bar);

// What a screen reader reads as the value of the bar named `bar` at
// `position`: the parameter it sets, in the window's number format ("0.00"
// for d at position 50).
QString BarValueText(const QString& bar, int position);
