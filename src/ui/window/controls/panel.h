#pragma once

#include <QFrame>
#include <QWidget>

#include "window/controls/control.h"

// A panel: a sunken border two pixels wide with a raised one-pixel bevel just
// inside it. Its controls are children of Client(), the area inside the
// border, so their geometry is given in client coordinates.
class TPanel : public TControl<QFrame> {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);

  QWidget* Client() const { return client_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* client_;
};
