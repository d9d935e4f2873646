#pragma once
// The window's layout: every control's place, look and first state, given
// as tables in layout_tables.cpp and built from them once by TForm1's
// constructor. The window's size, place and font stand here; the filter
// buttons in the order of the filters they show stand in filter_buttons.h,
// where the histogram's bars stand in histogram_bars.h.

#include <QFont>
#include <QWidget>

class TForm1;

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
