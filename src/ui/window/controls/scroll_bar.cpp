#include "window/controls/scroll_bar.h"

#include "bar_encoding.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

TScrollBar::TScrollBar(QWidget* parent) : TControl<QScrollBar>(parent) {
  setOrientation(Qt::Horizontal);
  setRange(ParameterBarMin, ParameterBarMax);
  setSingleStep(1);
  setPageStep(1);
  // A tab stop, and focused by a click as well.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// QScrollBar's own keys depend on its inverted controls; here Right and Down
// always increase and Left and Up decrease.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QWidget::keyPressEvent(event); return;
  }
  triggerAction(action);
  event->accept();
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  // The style shows no focus on a scroll bar: mark the thumb with a dotted
  // focus rectangle.
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  p.drawRect(thumb.adjusted(1, 1, -2, -2));
}
