#pragma once
// TPaintBox raises OnPaint whenever the box must be repainted, and OnClick
// when the left mouse button is pressed and released over the box.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "window/canvas.h"
#include "window/controls/control.h"

// A drawing area. Drawing goes through Canvas() into an image of the box's
// own size at the screen's device pixel ratio, which the box shows pixel for
// pixel. A picture of the box at another ratio (rendered into an image of
// that ratio) is drawn afresh by OnPaint at that ratio, and the box keeps its
// image; without OnPaint the picture shows the image scaled.
class TPaintBox : public TControl<QWidget> {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent);

  std::function<void()> OnPaint;
  std::function<void()> OnClick;

  // The canvas over an image of the box's present size and ratio: a box
  // whose size or ratio changed gets a new image in the button-face colour
  // first.
  TCanvas& Canvas();
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The ratio drawn at: the one being painted at during a repaint, else the
  // screen's.
  qreal DrawingRatio() const;
  void FitImage();

  QImage image_;
  std::unique_ptr<TCanvas> canvas_;
  bool painting_ = false;
  qreal paintRatio_ = 1;
  bool pressed_ = false;
};
