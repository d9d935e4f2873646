/*
 * Paints 3D edges as filled one-pixel strips inside the given rectangle, the sunken edge being two
 * such outlines nested.
 */
#include "window/controls/edges.h"

void DrawBevelRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  // Drawn after the top and left strips, so the top-right and bottom-left corner pixels take this
  // colour.
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void DrawSunkenEdge(QPainter& p, const QRect& r, const QPalette& pal) {
  DrawBevelRect(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
  DrawBevelRect(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
}
