#pragma once
// The main window on the screen: at its layout position when it fits there,
// otherwise wholly on the screen's available area.

#include <QRect>

class QWidget;

// Where a window whose layout puts it at `wanted` goes on a screen whose
// available area (without panels and docks) is `available`: at `wanted` when
// that lies wholly inside; otherwise moved as little as needed, and made no
// larger than the available area, so that it lies wholly inside.
QRect PlaceInside(const QRect& wanted, const QRect& available);

// Places a top-level window that is not yet shown by PlaceInside, on the
// screen under its top-left corner (or the primary screen).
void KeepOnScreen(QWidget& window);
