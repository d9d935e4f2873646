/*
 * Looks up buttons by filter and filters by button, both through the one table FilterButtons.
 */
#include "window/filter_buttons.h"

// Indexes the table directly, so filter must lie in 0 to GenotypeFilters - 1.
TRadioButton* FilterButton(const TForm1& form, std::int32_t filter) {
  return form.*FilterButtons[static_cast<std::size_t>(filter)];
}

std::optional<std::int32_t> FilterOf(const TForm1& form, const QWidget* control) {
  for (std::int32_t filter = 0; filter < GenotypeFilters; ++filter)
    if (FilterButton(form, filter) == control) return filter;
  return std::nullopt;
}
