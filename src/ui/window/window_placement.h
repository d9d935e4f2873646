#pragma once
// The main window on the screen: at its layout position when it fits there,
// otherwise wholly on the screen's available area. The help window beside
// it, where there is room, so that it hides none of the controls it
// explains.

#include <QRect>
#include <optional>

class QWidget;

// Where a window whose layout puts it at `wanted` goes on a screen whose
// available area (without panels and docks) is `available`: at `wanted` when
// that lies wholly inside; otherwise moved as little as needed, and made no
// larger than the available area, so that it lies wholly inside.
QRect PlaceInside(const QRect& wanted, const QRect& available);

// Places a top-level window that is not yet shown by PlaceInside, on the
// screen under its top-left corner (or the primary screen).
void KeepOnScreen(QWidget& window);

// Where a window of `size` goes beside a window whose frame is `main`, on a
// screen whose available area is `available`: to its right where it fits
// there, else to its left; level with its top, moved up as little as needed
// to lie wholly on the area. None where it fits on neither side.
std::optional<QPoint> PlaceBeside(const QRect& main, const QSize& size, const QRect& available);

// Places a top-level window that is not yet shown by PlaceBeside, beside
// `main`; where there is no room, the system places it.
void KeepBeside(QWidget& window, const QWidget& main);
