#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "histogram.h"
#include "window/main_window.h"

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
