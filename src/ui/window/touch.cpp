#include "window/touch.h"

#include <QApplication>
#include <QBasicTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimerEvent>
#include <QToolTip>
#include <QTouchEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <qpa/qwindowsysteminterface.h>
#include <private/qhighdpiscaling_p.h>

#include "explain/explain.h"
#include "files/context_menu.h"
#include "window/controls/value_box.h"
#include "window/main_window.h"

namespace {

// Follows the first finger of each touch on the window's own surface. The
// touch events come to the window before Qt would turn them into mouse
// events; taken here, they are not turned, and what a tap or a drag gives
// the controls is made here as Qt makes it: its mouse events, from the same
// touch device, marked as synthesized by Qt, through the window system's
// queue of input.
class Touch : public QObject {
 public:
  explicit Touch(TForm1& form) : QObject(&form), form_(form) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel: break;
      default: return false;
    }
    const bool onExplanation = IsToolTipWindow(watched);
    if (watched != form_.windowHandle() && !onExplanation) return false;
    auto* touch = static_cast<QTouchEvent*>(event);
    // Devices whose system makes mouse events of its own are left to it.
    const QPointingDevice* device = touch->pointingDevice();
    if (device == nullptr || device->type() != QInputDevice::DeviceType::TouchScreen ||
        device->capabilities().testFlag(QInputDevice::Capability::MouseEmulation))
      return false;

    if (event->type() == QEvent::TouchBegin) {
      // A popup open takes the touch as Qt gives it: a tap outside closes it.
      if (QApplication::activePopupWidget() != nullptr) return false;
      Begin(*touch, onExplanation);
    } else if (state_ == State::Idle) {
      return false;
    } else if (event->type() == QEvent::TouchCancel) {
      Cancel(*touch);
    } else {
      Follow(*touch);
    }
    event->accept();
    return true;
  }

  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() != hold_.timerId()) {
      QObject::timerEvent(event);
      return;
    }
    hold_.stop();
    if (state_ == State::Touching && ShowToolTipUntilHidden(form_, globalStart_.toPoint())) {
      // The explanation first; the menu if the finger stays as long again.
      state_ = State::Explained;
      hold_.start(HoldTime(), this);
      return;
    }
    if (state_ == State::Touching || state_ == State::Explained) {
      state_ = State::Done;
      QToolTip::hideText();
      OpenContextMenuByTouch(form_, globalStart_.toPoint());
    }
  }

 private:
  enum class State {
    Idle,       // no finger followed
    OnToolTip,  // down on the explanation shown, which it takes away
    Touching,   // down, not yet a tap, a drag or a hold
    Dragging,   // moved beyond the slop: a drag with the left button
    Explained,  // held: the tooltip shown, the menu still to come
    Done,       // held: the menu opened, or the finger moved on after the tooltip
  };

  static int HoldTime() { return QGuiApplication::styleHints()->mousePressAndHoldInterval(); }

  // The tooltip shown, Qt's own label, if any.
  static QWidget* ToolTipShown() {
    if (!QToolTip::isVisible()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QTipLabel")) return w;
    return nullptr;
  }

  static bool IsToolTipWindow(const QObject* watched) {
    const QWidget* tip = ToolTipShown();
    return tip != nullptr && tip->windowHandle() == watched;
  }

  void Begin(const QTouchEvent& touch, bool onToolTip) {
    const QEventPoint& point = touch.points().constFirst();
    device_ = touch.pointingDevice();
    id_ = point.id();
    if (onToolTip) {
      // A finger on the explanation asks for no more than a click on a
      // tooltip does: that it goes, once the finger lifts. What lies under
      // it, unseen, is not touched.
      hold_.stop();
      state_ = State::OnToolTip;
      return;
    }
    globalStart_ = point.globalPosition();
    startTime_ = touch.timestamp();
    modifiers_ = touch.modifiers();
    state_ = State::Touching;
    hold_.start(HoldTime(), this);
  }

  void Follow(QTouchEvent& touch) {
    const QEventPoint* point = touch.pointById(id_);
    if (point == nullptr) return;
    const QPointF global = point->globalPosition();
    const bool lifted = point->state() == QEventPoint::State::Released;
    if (state_ == State::OnToolTip) {
      if (lifted) {
        // At once, as a click on it closes it, and not after Qt's fading
        // pause: the next touch finds the window under it.
        if (QWidget* tip = ToolTipShown()) tip->close();
        End();
      }
      return;
    }
    const QPointF moved = global - globalStart_;
    const bool beyondSlop =
        std::max(std::abs(moved.x()), std::abs(moved.y())) > QGuiApplication::styleHints()->startDragDistance();
    if (state_ == State::Touching && beyondSlop) {
      // The drag from its start: the press, then every move of the finger.
      hold_.stop();
      state_ = State::Dragging;
      Mouse(QEvent::MouseButtonPress, globalStart_, startTime_);
      for (const Moved& m : std::exchange(withinSlop_, {})) Mouse(QEvent::MouseMove, m.global, m.timestamp);
    } else if (state_ == State::Touching && !lifted) {
      withinSlop_.push_back({global, touch.timestamp()});
    } else if (state_ == State::Touching && lifted) {
      Tap(touch.timestamp());
      return;
    } else if (state_ == State::Explained && beyondSlop) {
      // A finger that moves on after the explanation asks for no menu.
      hold_.stop();
      state_ = State::Done;
    }
    if (state_ == State::Dragging) Mouse(lifted ? QEvent::MouseButtonRelease : QEvent::MouseMove, global, touch.timestamp());
    if (lifted) End();
  }

  // A click where the finger first touched, with the touch's times: the
  // press and the release that Qt would have made of it.
  void Tap(quint64 liftTime) {
    const QPointF global = globalStart_;
    Mouse(QEvent::MouseButtonPress, global, startTime_);
    Mouse(QEvent::MouseButtonRelease, global, liftTime);
    End();
    // A value box means nothing else to a tap: it explains itself at once.
    if (qobject_cast<TEdit*>(ControlAt(form_, global.toPoint())) != nullptr)
      ShowToolTipUntilHidden(form_, global.toPoint());
  }

  void Cancel(const QTouchEvent& touch) {
    // A drag that the system takes back ends where it was, as Qt ends it.
    if (state_ == State::Dragging) Mouse(QEvent::MouseButtonRelease, lastGlobal_, touch.timestamp());
    End();
  }

  void End() {
    hold_.stop();
    withinSlop_.clear();
    state_ = State::Idle;
  }

  // One mouse event of the left button at `global`, given to the window as
  // Qt gives the ones it synthesizes from a touch.
  void Mouse(QEvent::Type type, QPointF global, quint64 timestamp) {
    QWindow* window = form_.windowHandle();
    if (window == nullptr || device_ == nullptr) return;
    lastGlobal_ = global;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF local = window->mapFromGlobal(global.toPoint());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, static_cast<ulong>(timestamp), device_.data(), QHighDpi::toNativeLocalPosition(local, window),
        QHighDpi::toNativeGlobalPosition(global, window), buttons, button, type, modifiers_,
        Qt::MouseEventSynthesizedByQt);
  }

  TForm1& form_;
  State state_ = State::Idle;
  QPointer<const QPointingDevice> device_;
  int id_ = -1;
  QPointF globalStart_;
  QPointF lastGlobal_;
  quint64 startTime_ = 0;
  Qt::KeyboardModifiers modifiers_;
  // The finger's moves while it has not yet left the slop.
  struct Moved {
    QPointF global;
    quint64 timestamp;
  };
  std::vector<Moved> withinSlop_;
  QBasicTimer hold_;
};

}  // namespace

void InstallTouch(TForm1& form) { new Touch(form); }
