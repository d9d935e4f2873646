#include "window/controls/value_box.h"

#include <QPainter>

#include "window/controls/edges.h"

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setReadOnly(true);
  setFrame(false);
  // The sunken edge is painted over the outer two pixels. QLineEdit keeps a
  // two-pixel margin of its own inside the text rectangle; moved one pixel to
  // the right, the text starts one pixel after the edge and may use the
  // whole width up to the right edge, so that a 36-pixel box shows "-0.500"
  // whole.
  setTextMargins(1, 0, -1, 0);
  setFocusPolicy(Qt::StrongFocus);
  // The face and the edge cover the whole box.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette pal = palette();
  const QColor light = pal.color(QPalette::Midlight);
  pal.setColor(QPalette::Base, light);
  setPalette(pal);
}

void TEdit::SetText(const QString& text) {
  // The same text again changes nothing the user sees, and keeps a
  // selection the user made in it.
  if (text == this->text()) return;
  setText(text);
  // Show the beginning of the text, as a box that nobody types in does.
  setCursorPosition(0);
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter p(this);
  DrawSunkenEdge(p, rect(), palette());
  // A read-only box shows no cursor: when focused, its inner edge takes the
  // highlight colour instead.
  if (hasFocus()) {
    const QColor focus = palette().color(QPalette::Highlight);
    DrawBevelRect(p, rect().adjusted(1, 1, -1, -1), focus, focus);
  }
}
