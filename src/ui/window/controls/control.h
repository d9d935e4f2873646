#pragma once
// The base of the window's controls, which are thin subclasses of Qt widgets
// with the properties and events that the window's code works with, one
// header a kind of control with the events it raises. Every control's
// objectName is its name in the layout.

// The top edge and the height of a control in its parent's client area.
// Each setter changes that one bound and keeps the other three.
template <class Widget>
class TControl : public Widget {
 public:
  using Widget::Widget;

  int Top() const { return this->y(); }
  void SetTop(int top) { this->move(this->x(), top); }
  int Height() const { return this->height(); }
  void SetHeight(int height) { this->resize(this->width(), height); }
};
