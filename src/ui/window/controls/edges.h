#pragma once
// The edges that the controls paint themselves: plain one-pixel outlines,
// and the two-pixel sunken edge made of two of them.

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>

// Width of the sunken border of panels, value boxes and list boxes.
inline constexpr int BorderWidth = 2;

// A one-pixel 3D outline: `topLeft` on the top row and left column,
// `bottomRight` on the bottom row and right column.
void DrawBevelRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// The sunken two-pixel edge of a panel or a value box: shadow over dark
// shadow at the top and left, highlight over 3D light at the bottom and
// right, drawn as two plain outlines (far cheaper than the general panel
// drawing, and the value boxes repaint at every change).
void DrawSunkenEdge(QPainter& p, const QRect& r, const QPalette& pal);
