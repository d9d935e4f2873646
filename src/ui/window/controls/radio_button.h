#pragma once
// TRadioButton raises OnClick when the user checks it (mouse click, Space,
// or an arrow key that moves to it within the group); nothing when the user
// clicks the button that is already checked or when the code calls
// SetChecked. The buttons sharing one parent form one group. Only the
// checked button of a group is a tab stop.

#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "window/controls/control.h"

// A radio button; the buttons of one parent form one group.
class TRadioButton : public TControl<QRadioButton> {
  Q_OBJECT

 public:
  explicit TRadioButton(QWidget* parent);

  std::function<void()> OnClick;

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

 protected:
  void nextCheckState() override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool becameChecked_ = false;
};
