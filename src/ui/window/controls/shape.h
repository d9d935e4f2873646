#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "window/controls/control.h"

// A filled rectangle or circle with a one-pixel outline.
class TShape : public TControl<QWidget> {
  Q_OBJECT

 public:
  enum class Figure { Rectangle, Circle };

  // A white rectangle with a black outline until told otherwise.
  explicit TShape(QWidget* parent);

  Figure ShapeFigure() const { return figure_; }
  void SetFigure(Figure figure);
  // No value: the figure is not filled and its parent shows through.
  std::optional<QColor> BrushColor() const { return brush_; }
  void SetBrushColor(std::optional<QColor> color);
  QColor PenColor() const { return pen_; }
  void SetPenColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Figure figure_ = Figure::Rectangle;
  std::optional<QColor> brush_ = QColor(255, 255, 255);
  QColor pen_ = QColor(0, 0, 0);
};
