#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "window/controls/control.h"

// A one-line static text, transparent on its parent, never focused. Its
// width follows its text with the left edge kept.
class TLabel : public TControl<QLabel> {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
};
