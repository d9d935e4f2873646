#include "window/controls/radio_button.h"

#include <QFocusEvent>

TRadioButton::TRadioButton(QWidget* parent) : TControl<QRadioButton>(parent) {
  setAutoExclusive(true);
  // Only the checked button of the group is a tab stop.
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });
  connect(this, &QAbstractButton::clicked, this, [this] {
    const bool user = becameChecked_;
    becameChecked_ = false;
    if (user && OnClick) OnClick();
  });
}

void TRadioButton::nextCheckState() {
  becameChecked_ = !isChecked();
  QRadioButton::nextCheckState();
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
  // QAbstractButton would hand the tab stop to whichever button of the group
  // takes the focus; here it stays with the checked one.
  QWidget::focusInEvent(event);
  update();
}
