/*
 * Finds a bar by name in a constant table and converts between its position and the model's value
 * through the row's encoding. TrackBar1 has no encoding, so its position is its value, and a name
 * outside the table ends as an empty optional or an empty text.
 */
#include "explain/bar_reading.h"

#include "bar_encoding.h"
#include "text/format_fixed.h"

namespace {

// The bars that set a parameter take their names from the model's table of
// bars; the scale has no row there.
constexpr BarReading Reading(const BarEncoding& e) { return {e.bar, &e, e.settings.decimals}; }
constexpr BarReading BarReadings[] = {
    Reading(aEncoding), Reading(dEncoding), Reading(pEncoding), Reading(proSpecVarEncoding),
    {"TrackBar1", nullptr, ScaleBarSettings.decimals},
};

}  // namespace

Extended BarReading::ValueAt(int position) const { return encoding ? encoding->ValueAt(position) : position; }

int BarReading::PositionOf(Extended value) const {
  // Without an encoding the value is only rounded, not limited to the bar's range.
  return encoding ? encoding->PositionOf(static_cast<Single>(value)) : Round(value);
}

Extended BarReading::Step() const { return encoding ? encoding->settings.step : ScaleBarSettings.step; }

std::optional<BarReading> BarReadingOf(const QString& bar) {
  for (const BarReading& r : BarReadings)
    if (bar == QLatin1String(r.bar)) return r;
  return std::nullopt;
}

QString BarValueText(const QString& bar, int position) {
  const std::optional<BarReading> reading = BarReadingOf(bar);
  if (!reading) return {};
  return FormatFixed(reading->ValueAt(position), reading->decimals);
}
