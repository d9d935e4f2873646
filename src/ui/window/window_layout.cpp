// The builder that makes the window's controls from the layout's tables, in
// the layout's fonts.

#include "window/window_layout.h"

#include <QPalette>
#include <QSlider>
#include <QString>
#include <variant>
#include <vector>

#include "window/colours.h"
#include "window/layout_tables.h"
#include "window/tab_order.h"

namespace {

// The sizes of the window font and of the larger fonts (TextFont).
constexpr int WindowFontPixels = 11;
constexpr int LargeFontPixels = 16;

// The sans-serif hint steers Qt's fallback where the named family is not installed. The size is in
// pixels, not points, so that text keeps its proportion to the tables' pixel geometry whatever the
// screen's DPI.
QFont LayoutFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

// Creates the controls of one parent from its rows, in order.
class Builder {
 public:
  Builder(TForm1& form, QWidget* parent) : form_(form), parent_(parent) {}

  // The row's type picks the Build overload at compile time, so a row type added to Row needs an
  // overload here.
  void Add(const Row& row) { std::visit([this](const auto& r) { Build(r); }, row); }

  // The controls that take input lie over the labels, shapes and bevels.
  void RaiseInputControls() {
    // A widget made later lies above its earlier siblings, so this runs after the last Add.
    for (QWidget* w : inputControls_) w->raise();
  }

  // Returns the control as its own type, so that each Build can go on with the setters of that
  // type. The bounds are relative to the parent.
  template <class Control>
  static Control* Place(Control* control, const QString& name, Bounds at) {
    control->setObjectName(name);
    control->setGeometry(at.left, at.top, at.width, at.height);
    return control;
  }

  void Build(const LabelRow& r) {
    auto* label = Place(new TLabel(parent_), QString::fromLatin1(r.name), r.at);
    // Window keeps the inherited font and colour, WindowBlack changes only the colour, Axis only
    // the font, and Heading both.
    switch (r.font) {
      case TextFont::Window: break;
      case TextFont::WindowBlack: SetTextColour(label, clBlack); break;
      case TextFont::Heading:
        label->setFont(LayoutFont(LargeFontPixels));
        SetTextColour(label, clGreen);
        break;
      case TextFont::Axis: label->setFont(LayoutFont(LargeFontPixels)); break;
    }
    label->SetCaption(r.caption);
    form_.*r.member = label;
  }

  void Build(const ShapeRow& r) {
    auto* shape = Place(new TShape(parent_), QString::fromLatin1(r.name), r.at);
    shape->SetFigure(r.figure);
    shape->SetBrushColor(r.fill);
    shape->SetPenColor(r.outline);
    form_.*r.member = shape;
  }

  void Build(const BevelRow& r) {
    auto* bevel = Place(new TBevel(parent_), QString::fromLatin1(r.name), r.at);
    bevel->SetBevel(r.shape, r.style);
    form_.*r.member = bevel;
  }

  void Build(const EditRow& r) {
    auto* edit = Place(new TEdit(parent_), QString::fromLatin1(r.name), {r.left, r.top, BoxWidth, BoxHeight});
    edit->setAccessibleName(r.shows);
    // The assignment yields the new pointer, so one expression fills the form's field and queues
    // the control for raising.
    Input(form_.*r.member = edit);
  }

  void Build(const ListRow& r) {
    auto* list = Place(new TListBox(parent_), QString::fromLatin1(r.name), r.at);
    for (const QString& item : r.items) list->AddItem(item);
    list->setAccessibleName(r.accessibleName);
    Input(form_.*r.member = list);
  }

  void Build(const ScrollBarRow& r) {
    auto* bar = Place(new TScrollBar(parent_), QString::fromLatin1(r.name), r.at);
    bar->SetPosition(r.position);
    bar->setAccessibleName(r.accessibleName);
    Input(form_.*r.member = bar);
  }

  void Build(const TrackBarRow& r) {
    auto* bar = Place(new TTrackBar(parent_), QString::fromLatin1(r.name), r.at);
    // The range comes before the position, because a slider holds its value within the range it
    // has at that moment.
    bar->setRange(r.min, r.max);
    bar->SetPosition(r.position);
    if (r.ticks) {
      bar->setTickPosition(QSlider::TicksBelow);
      bar->setTickInterval(1);
    }
    bar->setAccessibleName(r.accessibleName);
    Input(form_.*r.member = bar);
  }

  void Build(const RadioRow& r) {
    auto* button = Place(new TRadioButton(parent_), QString::fromLatin1(r.name), r.at);
    button->setText(r.caption);
    button->SetChecked(r.checked);
    // Without a name in the row none is set, which leaves the caption to describe the button.
    if (!r.accessibleName.isEmpty()) button->setAccessibleName(r.accessibleName);
    Input(form_.*r.member = button);
  }

  // The form's array, not the row, gives the number of shapes. With a first left of 10 and a step
  // of 6, index 2 lies at 22 and its name ends in 3.
  void Build(const ShapeArrayRow& r) {
    for (std::size_t i = 0; i < (form_.*r.member).size(); ++i) {
      const int left = r.first.left + r.step * static_cast<int>(i);
      auto* shape = Place(new TShape(parent_), QString::fromLatin1(r.name) + QString::number(i + 1),
                          {left, r.first.top, r.first.width, r.first.height});
      shape->SetBrushColor(r.fill);
      (form_.*r.member)[i] = shape;
    }
  }

  void Build(const PaintBoxRow& r) {
    auto* box = Place(new TPaintBox(parent_), QString::fromLatin1(r.name), r.at);
    box->setAccessibleName(r.accessibleName);
    form_.*r.member = box;
  }

 private:
  // Works on a copy of the widget's palette, so its other colours stay as they were.
  static void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
  }

  void Input(QWidget* control) { inputControls_.push_back(control); }

  TForm1& form_;
  QWidget* parent_;
  std::vector<QWidget*> inputControls_;
};

}  // namespace

QFont WindowFont() { return LayoutFont(WindowFontPixels); }

void BuildControls(TForm1& form, QWidget* client) {
  Builder window(form, client);
  const std::vector<PanelRow> panels = Panels();
  for (const PanelRow& p : panels) {
    auto* panel = Builder::Place(new TPanel(client), QString::fromLatin1(p.name), p.at);
    panel->setAccessibleName(p.accessibleName);
    form.*p.member = panel;
    // Raising reorders siblings only, so each panel has its own builder, whose controls lie in the
    // panel's client widget.
    Builder inside(form, panel->Client());
    for (const Row& row : p.rows) inside.Add(row);
    inside.RaiseInputControls();
  }
  for (const Row& row : WindowRows()) window.Add(row);
  // The window's own rows were made after the panels and so lie above them. Raising the panels
  // puts them back on top, and the window's input controls then go above the panels.
  for (const PanelRow& p : panels) (form.*p.member)->raise();
  window.RaiseInputControls();

  // This comes last because it reads the form's fields, which the builders have filled by now.
  SetTabOrder(form);
}
