#pragma once
// TScrollBar raises OnChange once for every change of its position, whoever
// makes it: the user, or SetPosition from code (raised at once, inside
// SetPosition). Setting the present position again raises nothing; a
// position outside the range is clamped to it. An arrow click, an arrow key
// or a click on the trough moves it by 1 (held down, the move repeats);
// Right and Down increase it, Left and Up decrease it; Page Up / Page Down
// move by 1, Home and End go to the ends. A key or click that cannot move it
// (at an end of the range) raises nothing.

#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "window/controls/control.h"

// A horizontal scroll bar over the range of the parameter bars
// (ParameterBarMin to ParameterBarMax of bar_encoding.h).
class TScrollBar : public TControl<QScrollBar> {
  Q_OBJECT

 public:
  explicit TScrollBar(QWidget* parent);

  std::function<void()> OnChange;

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
