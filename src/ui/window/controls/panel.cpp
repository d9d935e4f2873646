#include "window/controls/panel.h"

#include <QPainter>

#include "window/controls/edges.h"

TPanel::TPanel(QWidget* parent) : TControl<QFrame>(parent), client_(new QWidget(this)) {
  setFrameStyle(QFrame::NoFrame);
  // The face in the button-face colour. (The Window role is set rather than
  // the background role, which children would inherit and with it the
  // button text colour.)
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  client_->setObjectName(QStringLiteral("client"));
}

void TPanel::resizeEvent(QResizeEvent* event) {
  client_->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
  QFrame::resizeEvent(event);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawSunkenEdge(p, rect(), palette());
  const QRect bevel = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
  if (!bevel.isEmpty())
    DrawBevelRect(p, bevel, palette().color(QPalette::Light), palette().color(QPalette::Dark));
}
