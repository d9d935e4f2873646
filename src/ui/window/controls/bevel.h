#pragma once

#include <QWidget>

#include "window/controls/control.h"

// A 3D box outline or a line along its top edge, lowered or raised.
class TBevel : public TControl<QWidget> {
  Q_OBJECT

 public:
  enum class Shape { Box, TopLine };
  enum class Style { Lowered, Raised };

  explicit TBevel(QWidget* parent);

  Shape BevelShape() const { return shape_; }
  Style BevelStyle() const { return style_; }
  void SetBevel(Shape shape, Style style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_ = Shape::Box;
  Style style_ = Style::Lowered;
};
