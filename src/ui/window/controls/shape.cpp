/*
 * Paints a rectangle or circle from a stored figure, brush and pen. Each setter stores its value
 * and asks for a repaint, which paintEvent later makes from all three.
 */
#include "window/controls/shape.h"

#include <QPainter>
#include <algorithm>

#include "window/controls/edges.h"

TShape::TShape(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TShape::SetFigure(Figure figure) {
  figure_ = figure;
  update();
}

void TShape::SetBrushColor(std::optional<QColor> color) {
  brush_ = color;
  update();
}

void TShape::SetPenColor(const QColor& color) {
  pen_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  const int w = width();
  const int h = height();
  if (w <= 0 || h <= 0) return;
  QPainter p(this);
  if (figure_ == Figure::Rectangle) {
    if (brush_ && w > 2 && h > 2) p.fillRect(1, 1, w - 2, h - 2, *brush_);
    DrawBevelRect(p, rect(), pen_, pen_);
    return;
  }
  // A circle as large as the smaller side, centred in the other.
  const int side = std::min(w, h);
  // A one-pixel outline without antialiasing reaches one pixel past the rectangle's width and
  // height, hence side - 1: in an 8 x 8 box the 7 x 7 square gives a circle over pixels 0 to 7.
  const QRect square((w - side) / 2, (h - side) / 2, side - 1, side - 1);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(pen_, 0));
  if (brush_)
    p.setBrush(*brush_);
  else
    p.setBrush(Qt::NoBrush);
  p.drawEllipse(square);
}
