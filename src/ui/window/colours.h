#pragma once
// The named colours of the window and the plot (red, green, blue).

#include <QColor>

inline const QColor clBlack(0, 0, 0);
inline const QColor clWhite(255, 255, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clGreen(0, 128, 0);
inline const QColor clBlue(0, 0, 255);
inline const QColor clNavy(0, 0, 128);
