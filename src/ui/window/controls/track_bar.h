#pragma once
// TTrackBar raises OnChange for every scroll notification, after its new
// position has been stored, so Position() already reads the new value.
// SetPosition from code raises nothing; MoveAsKey from code raises what one
// key press to that position and its release raise. Per user gesture:
//   arrow key (Left/Up -1, Right/Down +1),
//   Page Up -2 / Page Down +2, Home / End:
//       1 for each press that moves the position (an auto-repeated press
//       counts as one more press), 0 for a press that cannot move it
//       (already at that end), and 1 when the key is released;
//       so one tap that moves gives 2, one tap at the end gives 1.
//   click on the channel: 1 for the move by 2 towards the click, then,
//       while the button stays down, 1 for every repeated move the same way
//       (the first after 500 ms, then every 100 ms, until the thumb reaches
//       or passes the pointer), and 1 when the button is released; so a
//       short click gives 2 (1 at an end).
//   drag of the thumb: 1 for every change of position while dragging (none
//       for mouse moves that keep the position), and 1 when the button is
//       released, also when the thumb ends where it started (a plain click
//       on the thumb gives 1).
//   mouse wheel: 1 for each notch that moves the position by 1, no release
//       notification.

#include <QBasicTimer>
#include <QRect>
#include <QSlider>
#include <QWidget>
#include <functional>

#include "window/controls/control.h"

// A horizontal track bar. Keys, clicks and drags are handled here rather
// than by QSlider, so that every scroll notification is counted exactly as
// the comment at the top of this file says.
class TTrackBar : public TControl<QSlider> {
  Q_OBJECT

 public:
  explicit TTrackBar(QWidget* parent);

  std::function<void()> OnChange;

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  // Moves to the clamped position as one key press that goes there and its
  // release do: OnChange when the position changed, and once more at the
  // end of the move.
  void MoveAsKey(int position);

  // Positions moved by an arrow key, and by a page key or a channel click.
  static constexpr int LineSize = 1;
  static constexpr int PageSize = 2;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  enum class Mouse { Idle, Dragging, Paging };

  // Moves to the clamped position and notifies when it changed.
  void MoveTo(int position);
  void Notify();
  QRect HandleRect() const;
  int PositionAtPixel(int x) const;
  // One page in pageDirection_, if the pointer at x still lies beyond the
  // thumb that way.
  void PageTowards(int x);

  Mouse mouse_ = Mouse::Idle;
  int dragOffset_ = 0;  // pointer x minus the thumb's left edge at the press
  int pointerX_ = 0;    // last pointer x while paging
  int pageDirection_ = 0;  // -1 or +1 while paging: towards the click
  int wheelDelta_ = 0;  // wheel movement not yet turned into steps
  QBasicTimer pageRepeat_;
};
