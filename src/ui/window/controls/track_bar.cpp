/*
 * Turns keys, mouse and wheel into moves of the slider. Input moves go through MoveTo, which
 * clamps, stores and then notifies if the position changed; releasing a key or the button adds a
 * Notify of its own. A mouse gesture is a small state machine: the press chooses Dragging or
 * Paging, mouse moves and the repeat timer act on that choice, and the release returns to Idle.
 */
#include "window/controls/track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace {
// Repeat of a channel click held down: first delay, then period (ms).
constexpr int PageRepeatDelay = 500;
constexpr int PageRepeatPeriod = 100;
constexpr int WheelNotch = 120;
}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : TControl<QSlider>(parent) {
  setOrientation(Qt::Horizontal);
  setSingleStep(LineSize);
  setPageStep(PageSize);
  setTickPosition(QSlider::NoTicks);
  setFocusPolicy(Qt::StrongFocus);
}

void TTrackBar::Notify() {
  if (OnChange) OnChange();
}

void TTrackBar::MoveTo(int position) {
  const int clamped = std::clamp(position, minimum(), maximum());
  if (clamped == value()) return;
  setValue(clamped);
  Notify();
}

void TTrackBar::MoveAsKey(int position) {
  MoveTo(position);
  Notify();
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: MoveTo(value() - LineSize); break;
    case Qt::Key_Right:
    case Qt::Key_Down: MoveTo(value() + LineSize); break;
    case Qt::Key_PageUp: MoveTo(value() - PageSize); break;
    case Qt::Key_PageDown: MoveTo(value() + PageSize); break;
    case Qt::Key_Home: MoveTo(minimum()); break;
    case Qt::Key_End: MoveTo(maximum()); break;
    // Goes past QSlider to QWidget, so that QSlider's own key handling cannot move the thumb
    // without a Notify.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      // An auto-repeated key arrives as release and press pairs; only the
      // real release ends the move.
      if (!event->isAutoRepeat()) Notify();
      event->accept();
      return;
    default: QWidget::keyReleaseEvent(event); return;
  }
}

QRect TTrackBar::HandleRect() const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

// Here x is the wanted left edge of the thumb, not the pointer. A groove over pixels 0 to 107 with
// a 10-pixel thumb leaves left edges 0 to 98; anything beyond gives an end of the range.
int TTrackBar::PositionAtPixel(int x) const {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
  const int first = groove.x();
  const int last = groove.right() - handle.width() + 1;
  return QStyle::sliderValueFromPosition(minimum(), maximum(), x - first, last - first,
                                         opt.upsideDown);
}

// The direction stays as the press set it, so a thumb that has jumped past the pointer stops
// instead of swinging back and forth around it.
void TTrackBar::PageTowards(int x) {
  const QRect handle = HandleRect();
  if (pageDirection_ < 0 && x < handle.left())
    MoveTo(value() - PageSize);
  else if (pageDirection_ > 0 && x > handle.right())
    MoveTo(value() + PageSize);
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || mouse_ != Mouse::Idle) {
    event->ignore();
    return;
  }
  event->accept();
  const int x = event->position().toPoint().x();
  const QRect handle = HandleRect();
  if (handle.contains(event->position().toPoint())) {
    mouse_ = Mouse::Dragging;
    // Kept for the whole drag, so the thumb stays under the pointer where it was gripped and does
    // not jump at the first move.
    dragOffset_ = x - handle.left();
    setSliderDown(true);
    return;
  }
  mouse_ = Mouse::Paging;
  pointerX_ = x;
  pageDirection_ = x < handle.left() ? -1 : +1;
  PageTowards(x);
  pageRepeat_.start(PageRepeatDelay, this);
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (mouse_ == Mouse::Dragging) {
    MoveTo(PositionAtPixel(x - dragOffset_));
  } else if (mouse_ == Mouse::Paging) {
    // Only recorded here: the next timer tick compares it with the thumb and decides whether to
    // page.
    pointerX_ = x;
  } else {
    QWidget::mouseMoveEvent(event);
    return;
  }
  event->accept();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || mouse_ == Mouse::Idle) {
    event->ignore();
    return;
  }
  event->accept();
  pageRepeat_.stop();
  // Must read mouse_ before the reset to Idle, since only a drag has set the slider down.
  if (mouse_ == Mouse::Dragging) setSliderDown(false);
  mouse_ = Mouse::Idle;
  Notify();
}

void TTrackBar::timerEvent(QTimerEvent* event) {
  // Timers started by the base class must still reach it.
  if (event->timerId() != pageRepeat_.timerId()) {
    QSlider::timerEvent(event);
    return;
  }
  // Restarting replaces the longer first delay with the repeat period; later ticks set the same
  // period again.
  pageRepeat_.start(PageRepeatPeriod, this);
  PageTowards(pointerX_);
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
  // The larger axis counts, a tie being vertical. The horizontal sign is turned, so a negative x
  // angle increases the position.
  int delta = horizontal ? -angle.x() : angle.y();
  if (event->inverted()) delta = -delta;
  wheelDelta_ += delta;
  // Small deltas add up until they make a notch: three of 50 give 150, so one step and 30 kept for
  // the next event. The step is taken from the sign before the subtraction, which may leave 0.
  while (std::abs(wheelDelta_) >= WheelNotch) {
    const int step = wheelDelta_ > 0 ? LineSize : -LineSize;
    wheelDelta_ -= wheelDelta_ > 0 ? WheelNotch : -WheelNotch;
    MoveTo(value() + step);
  }
  event->accept();
}
