/*
 * Shows one line of plain text and fits the widget's width to it whenever the caption changes.
 */
#include "window/controls/label.h"

#include <QFontMetricsF>
#include <cmath>

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setWordWrap(false);
  setForegroundRole(QPalette::WindowText);
  setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;  // nothing to lay out or repaint again
  setText(caption);
  // Rounded up so the last glyph is not cut: an advance of 40.2 gives 41.
  const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption)));
  resize(width, height());
}
