/*
 * Draws a one-pixel 3D box outline or a two-pixel line at the top edge, in colours taken from the
 * palette at each paint; SetBevel stores the look and schedules the repaint.
 */
#include "window/controls/bevel.h"

#include <QPainter>

#include "window/controls/edges.h"

TBevel::TBevel(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Clicks pass through to whatever lies beneath the bevel.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetBevel(Shape shape, Style style) {
  shape_ = shape;
  style_ = style;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  // Raised is Lowered with the two colours swapped.
  const QColor first = style_ == Style::Lowered ? shadow : highlight;
  const QColor second = style_ == Style::Lowered ? highlight : shadow;
  QPainter p(this);
  if (shape_ == Shape::Box) {
    DrawBevelRect(p, rect(), first, second);
  } else {
    p.fillRect(0, 0, width(), 1, first);
    p.fillRect(0, 1, width(), 1, second);
  }
}
