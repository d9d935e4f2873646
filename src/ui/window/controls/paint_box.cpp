#include "window/controls/paint_box.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <optional>

TPaintBox::TPaintBox(QWidget* parent)
    : TControl<QWidget>(parent),
      image_(1, 1, QImage::Format_RGB32),
      canvas_(std::make_unique<TCanvas>(&image_)) {
  setFocusPolicy(Qt::NoFocus);
  // The image covers the whole box: nothing behind it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_.fill(palette().color(QPalette::Button));
  // A drawing made outside a repaint shows at once; one made while the box
  // repaints is shown by that same repaint.
  canvas_->OnChanged = [this] {
    if (!painting_) update();
  };
}

TCanvas& TPaintBox::Canvas() {
  FitImage();
  return *canvas_;
}

qreal TPaintBox::DrawingRatio() const { return painting_ ? paintRatio_ : devicePixelRatioF(); }

void TPaintBox::FitImage() {
  const qreal ratio = DrawingRatio();
  const QSize size(std::max(1, width()), std::max(1, height()));
  const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
  if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return;
  QImage fresh(pixels, QImage::Format_RGB32);
  fresh.setDevicePixelRatio(ratio);
  fresh.fill(palette().color(QPalette::Button));
  image_ = fresh;
}

// A hidden box receives its resize only when shown; drawing through Canvas()
// has fitted the image already by then.
void TPaintBox::resizeEvent(QResizeEvent* event) {
  FitImage();
  QWidget::resizeEvent(event);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The ratio of what is painted on: the screen, or an image that the box is
  // rendered into for a picture.
  const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatioF();
  // A box that draws only from code (no OnPaint) shows its image scaled to
  // the picture.
  if (ratio != devicePixelRatioF() && !OnPaint) {
    p.drawImage(QPoint(0, 0), image_);
    return;
  }
  painting_ = true;
  paintRatio_ = ratio;
  struct EndPainting {
    bool& flag;
    ~EndPainting() { flag = false; }
  } end{painting_};
  // A picture at another ratio than the screen's is drawn into an image of
  // its own; the box's image stays as the screen shows it.
  std::optional<QImage> screenImage;
  if (ratio != devicePixelRatioF()) screenImage = image_;
  FitImage();
  if (OnPaint) OnPaint();
  p.drawImage(QPoint(0, 0), image_);
  if (screenImage) image_ = *screenImage;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click && OnClick) OnClick();
}
