#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "window/controls/control.h"

// A read-only value box: the user can focus it, select and copy its text,
// but not change it.
class TEdit : public TControl<QLineEdit> {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  QString Text() const { return text(); }
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
