#include "window/controls.h"

#include "bar_encoding.h"
#include "platform/bundled_fonts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QtMath>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QWheelEvent>
#include <qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Fusion, with the pause before a tooltip shows set by the person who
// started the program (TARNWICK_TOOLTIP_DELAY, in milliseconds).
class TooltipDelayStyle : public QProxyStyle {
 public:
  TooltipDelayStyle(QStyle* base, int delayMs) : QProxyStyle(base), delayMs_(delayMs) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delayMs_;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

 private:
  int delayMs_;
};

// The tooltip delay asked for in the environment: a whole number of
// milliseconds up to a minute; anything else leaves the style's own.
std::optional<int> TooltipDelayAskedFor() {
  bool valid = false;
  const int ms = qEnvironmentVariableIntValue("TARNWICK_TOOLTIP_DELAY", &valid);
  if (!valid || ms < 0 || ms > 60000) return std::nullopt;
  return ms;
}

}  // namespace

void UseFixedStyle() {
  AddBundledFonts();
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  if (const std::optional<int> delay = TooltipDelayAskedFor())
    QApplication::setStyle(new TooltipDelayStyle(fusion, *delay));
  else
    QApplication::setStyle(fusion);
  QApplication::setPalette(QApplication::style()->standardPalette());
}

namespace {

// Width of the sunken border of panels, value boxes and list boxes.
constexpr int BorderWidth = 2;

// The sunken two-pixel edge of a panel, a value box or a list box: shadow
// over dark shadow at the top and left, highlight over 3D light at the bottom
// and right.
// A one-pixel 3D outline: `topLeft` on the top row and left column,
// `bottomRight` on the bottom row and right column.
void DrawBevelRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// The two-pixel sunken edge of a window panel, drawn as two plain outlines
// (far cheaper than the general panel drawing, and the value boxes repaint
// at every change).
void DrawSunkenEdge(QPainter& p, const QRect& r, const QPalette& pal) {
  DrawBevelRect(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
  DrawBevelRect(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
}

}  // namespace

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget* parent) : TControl<QFrame>(parent), client_(new QWidget(this)) {
  setFrameStyle(QFrame::NoFrame);
  // The face in the button-face colour. (The Window role is set rather than
  // the background role, which children would inherit and with it the
  // button text colour.)
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  client_->setObjectName(QStringLiteral("client"));
}

void TPanel::resizeEvent(QResizeEvent* event) {
  client_->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
  QFrame::resizeEvent(event);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawSunkenEdge(p, rect(), palette());
  const QRect bevel = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
  if (!bevel.isEmpty())
    DrawBevelRect(p, bevel, palette().color(QPalette::Light), palette().color(QPalette::Dark));
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setWordWrap(false);
  setForegroundRole(QPalette::WindowText);
  setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;  // nothing to lay out or repaint again
  setText(caption);
  const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption)));
  resize(width, height());
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setReadOnly(true);
  setFrame(false);
  // The sunken edge is painted over the outer two pixels. QLineEdit keeps a
  // two-pixel margin of its own inside the text rectangle; moved one pixel to
  // the right, the text starts one pixel after the edge and may use the
  // whole width up to the right edge, so that a 36-pixel box shows "-0.500"
  // whole.
  setTextMargins(1, 0, -1, 0);
  setFocusPolicy(Qt::StrongFocus);
  // The face and the edge cover the whole box.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette pal = palette();
  const QColor light = pal.color(QPalette::Midlight);
  pal.setColor(QPalette::Base, light);
  setPalette(pal);
}

void TEdit::SetText(const QString& text) {
  // The same text again changes nothing the user sees, and keeps a
  // selection the user made in it.
  if (text == this->text()) return;
  setText(text);
  // Show the beginning of the text, as a box that nobody types in does.
  setCursorPosition(0);
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter p(this);
  DrawSunkenEdge(p, rect(), palette());
  // A read-only box shows no cursor: when focused, its inner edge takes the
  // highlight colour instead.
  if (hasFocus()) {
    const QColor focus = palette().color(QPalette::Highlight);
    DrawBevelRect(p, rect().adjusted(1, 1, -1, -1), focus, focus);
  }
}

// ---------------------------------------------------------------- TListBox

namespace {
constexpr int ListItemHeight = 13;
}

TListBox::TListBox(QWidget* parent) : TControl<QListWidget>(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  setUniformItemSizes(true);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, QColor(255, 255, 255));
  setPalette(pal);
}

void TListBox::AddItem(const QString& text) {
  auto* item = new QListWidgetItem(text, this);
  item->setSizeHint(QSize(0, ListItemHeight));
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(index);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr && OnClick)
    OnClick();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  if (currentRow() != before && OnClick) OnClick();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && OnClick) OnClick();
}

// ---------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(QWidget* parent) : TControl<QScrollBar>(parent) {
  setOrientation(Qt::Horizontal);
  setRange(ParameterBarMin, ParameterBarMax);
  setSingleStep(1);
  setPageStep(1);
  // A tab stop, and focused by a click as well.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// QScrollBar's own keys depend on its inverted controls; here Right and Down
// always increase and Left and Up decrease.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QWidget::keyPressEvent(event); return;
  }
  triggerAction(action);
  event->accept();
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  // The style shows no focus on a scroll bar: mark the thumb with a dotted
  // focus rectangle.
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  p.drawRect(thumb.adjusted(1, 1, -2, -2));
}

// ---------------------------------------------------------------- TTrackBar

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
  if (mouse_ == Mouse::Dragging) setSliderDown(false);
  mouse_ = Mouse::Idle;
  Notify();
}

void TTrackBar::timerEvent(QTimerEvent* event) {
  if (event->timerId() != pageRepeat_.timerId()) {
    QSlider::timerEvent(event);
    return;
  }
  pageRepeat_.start(PageRepeatPeriod, this);
  PageTowards(pointerX_);
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
  int delta = horizontal ? -angle.x() : angle.y();
  if (event->inverted()) delta = -delta;
  wheelDelta_ += delta;
  while (std::abs(wheelDelta_) >= WheelNotch) {
    const int step = wheelDelta_ > 0 ? LineSize : -LineSize;
    wheelDelta_ -= wheelDelta_ > 0 ? WheelNotch : -WheelNotch;
    MoveTo(value() + step);
  }
  event->accept();
}

// ---------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(QWidget* parent) : TControl<QRadioButton>(parent) {
  setAutoExclusive(true);
  // Only the checked button of the group is a tab stop.
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });
  connect(this, &QAbstractButton::clicked, this, [this] {
    const bool user = becameChecked_;
    becameChecked_ = false;
    if (user && OnClick) OnClick();
  });
}

void TRadioButton::nextCheckState() {
  becameChecked_ = !isChecked();
  QRadioButton::nextCheckState();
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
  // QAbstractButton would hand the tab stop to whichever button of the group
  // takes the focus; here it stays with the checked one.
  QWidget::focusInEvent(event);
  update();
}

// ---------------------------------------------------------------- TShape

TShape::TShape(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TShape::SetFigure(Figure figure) {
  figure_ = figure;
  update();
}

void TShape::SetBrushColor(std::optional<QColor> color) {
  brush_ = color;
  update();
}

void TShape::SetPenColor(const QColor& color) {
  pen_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  const int w = width();
  const int h = height();
  if (w <= 0 || h <= 0) return;
  QPainter p(this);
  if (figure_ == Figure::Rectangle) {
    if (brush_ && w > 2 && h > 2) p.fillRect(1, 1, w - 2, h - 2, *brush_);
    DrawBevelRect(p, rect(), pen_, pen_);
    return;
  }
  // A circle as large as the smaller side, centred in the other.
  const int side = std::min(w, h);
  const QRect square((w - side) / 2, (h - side) / 2, side - 1, side - 1);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(pen_, 0));
  if (brush_)
    p.setBrush(*brush_);
  else
    p.setBrush(Qt::NoBrush);
  p.drawEllipse(square);
}

// ---------------------------------------------------------------- TBevel

TBevel::TBevel(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetBevel(Shape shape, Style style) {
  shape_ = shape;
  style_ = style;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  const QColor first = style_ == Style::Lowered ? shadow : highlight;
  const QColor second = style_ == Style::Lowered ? highlight : shadow;
  QPainter p(this);
  if (shape_ == Shape::Box) {
    DrawBevelRect(p, rect(), first, second);
  } else {
    p.fillRect(0, 0, width(), 1, first);
    p.fillRect(0, 1, width(), 1, second);
  }
}

// ---------------------------------------------------------------- TPaintBox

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
