#pragma once
// The window's controls: thin subclasses of Qt widgets with the properties
// and events that the window's code works with. Every control's objectName
// is its name in the layout.
//
// Events raised by each kind of control
// -------------------------------------
// TScrollBar  OnChange once for every change of its position, whoever makes
//             it: the user, or SetPosition from code (raised at once, inside
//             SetPosition). Setting the present position again raises
//             nothing; a position outside the range is clamped to it.
//             An arrow click, an arrow key or a click on the trough moves it
//             by 1 (held down, the move repeats); Right and Down increase it,
//             Left and Up decrease it; Page Up / Page Down move by 1, Home and
//             End go to the ends. A key or click that cannot move it (at an
//             end of the range) raises nothing.
// TTrackBar   OnChange for every scroll notification, after its new position
//             has been stored, so Position() already reads the new value.
//             SetPosition from code raises nothing; MoveAsKey from code
//             raises what one key press to that position and its release
//             raise. Per user gesture:
//               arrow key (Left/Up -1, Right/Down +1),
//               Page Up -2 / Page Down +2, Home / End:
//                   1 for each press that moves the position (an
//                   auto-repeated press counts as one more press), 0 for a
//                   press that cannot move it (already at that end), and 1
//                   when the key is released;
//                   so one tap that moves gives 2, one tap at the end gives 1.
//               click on the channel: 1 for the move by 2 towards the click,
//                   then, while the button stays down, 1 for every repeated
//                   move the same way (the first after 500 ms, then every
//                   100 ms, until the thumb reaches or passes the pointer),
//                   and 1 when the button is released; so a short click
//                   gives 2 (1 at an end).
//               drag of the thumb: 1 for every change of position while
//                   dragging (none for mouse moves that keep the position),
//                   and 1 when the button is released, also when the thumb
//                   ends where it started (a plain click on the thumb
//                   gives 1).
//               mouse wheel: 1 for each notch that moves the position by 1,
//                   no release notification.
// TRadioButton OnClick when the user checks it (mouse click, Space, or an
//             arrow key that moves to it within the group); nothing when the
//             user clicks the button that is already checked or when the code
//             calls SetChecked. The buttons sharing one parent form one group.
//             Only the checked button of a group is a tab stop.
// TListBox    OnClick when the user clicks an item (also the item already
//             selected), drags the selection to another item with the button
//             held, or moves the selection with the keyboard; SetItemIndex
//             raises nothing.
// TPaintBox   OnPaint whenever the box must be repainted; OnClick when the
//             left mouse button is pressed and released over the box.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>
#include <QBasicTimer>
#include <functional>
#include <memory>
#include <optional>

#include "window/canvas.h"

// Sets the application's fixed look: the Fusion style with its standard
// palette, the same on every platform, with or without a display, and the
// layout's fonts where the program brings them itself. TARNWICK_TOOLTIP_DELAY
// (0 to 60000 ms) sets how long the pointer rests before a tooltip shows.
void UseFixedStyle();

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

// A panel: a sunken border two pixels wide with a raised one-pixel bevel just
// inside it. Its controls are children of Client(), the area inside the
// border, so their geometry is given in client coordinates.
class TPanel : public TControl<QFrame> {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);

  QWidget* Client() const { return client_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* client_;
};

// A one-line static text, transparent on its parent, never focused. Its
// width follows its text with the left edge kept.
class TLabel : public TControl<QLabel> {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
};

// A read-only value box: the user can focus it, select and copy its text,
// but not change it.
class TEdit : public TControl<QLineEdit> {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  QString Text() const { return text(); }
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A single-selection list of text items.
class TListBox : public TControl<QListWidget> {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);

  std::function<void()> OnClick;

  void AddItem(const QString& text);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The selection moves with the user but is never cleared by the user
  // (Qt would let Ctrl+click deselect the single selected item).
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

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
