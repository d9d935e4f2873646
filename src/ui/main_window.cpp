// The main window: its layout, given as tables of controls, and the event
// handlers.

#include "main_window.h"

#include <QListWidgetItem>
#include <QEvent>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "bar_encoding.h"
#include "context_menu.h"
#include "colours.h"
#include "explain.h"
#include "format_fixed.h"
#include "model_state.h"

namespace {

// ------------------------------------------------------------ fonts, colours

// The fonts of the layout: the window font (11 pixels), and two 16-pixel
// fonts, the green heading font and the axis font.
enum class TextFont { Window, WindowBlack, Heading, Axis };

// Sizes are in pixels, not points, so the text keeps its proportion to the pixel coordinates in
// the tables whatever the screen's resolution setting.
constexpr int WindowFontPixels = 11;
constexpr int LargeFontPixels = 16;

// The style hint matters only where the named family is not installed: Qt then looks for another
// sans-serif font.
QFont LayoutFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}


// The client area just encloses the layout: TrackBar1 ends at 360 + 257 = 617, and Panel1 at 155 +
// 281 = 436. A control placed beyond these limits would be cut off, since the client widget has a
// fixed size.
constexpr int ClientWidth = 617;
constexpr int ClientHeight = 436;
constexpr int WindowLeft = 331;
constexpr int WindowTop = 158;

// ------------------------------------------------------------ table rows

struct Bounds {
  // Pixels relative to the control's parent: the client area for panels and window rows, the
  // panel's own client widget for the rows inside a panel.
  int left, top, width, height;
};

// Every row names the member of TForm1 that holds the control; its
// objectName is the same name.
#define CONTROL(member) &TForm1::member, #member

// Rows are filled by position, and CONTROL supplies the first two values, so every row type must
// begin with member and name in this order. The default font lets most labels leave out the last
// value.
struct LabelRow {
  // A pointer to member, not a pointer to a control: the Builder creates the control and then
  // stores it in the form through this.
  TLabel* TForm1::*member;
  const char* name;
  Bounds at;
  const char* caption;
  TextFont font = TextFont::Window;
};

struct ShapeRow {
  TShape* TForm1::*member;
  const char* name;
  Bounds at;
  TShape::Figure figure;
  std::optional<QColor> fill;  // none: not filled
  QColor outline;
};

struct BevelRow {
  TBevel* TForm1::*member;
  const char* name;
  Bounds at;
  TBevel::Shape shape;
  TBevel::Style style;
};

// A value box, always 36 x 21; `shows` is its accessible name.
struct EditRow {
  // No Bounds here: Build adds BoxWidth and BoxHeight to the position.
  TEdit* TForm1::*member;
  const char* name;
  int left, top;
  const char* shows;
};

struct ListRow {
  TListBox* TForm1::*member;
  const char* name;
  Bounds at;
  // The order counts: the handlers take the item's index plus 1 as the gene number, so "Gene A"
  // must stay first.
  std::vector<const char*> items;
  const char* accessibleName;
};

struct ScrollBarRow {
  TScrollBar* TForm1::*member;
  const char* name;
  Bounds at;
  // Given to the bar before its OnChange handler is attached, so setting it stores nothing in the
  // model.
  int position;
  const char* accessibleName;
};

struct TrackBarRow {
  TTrackBar* TForm1::*member;
  const char* name;
  Bounds at;
  int min, max, position;
  bool ticks;  // a tick mark at every value, below the channel
  const char* accessibleName;
};

struct RadioRow {
  TRadioButton* TForm1::*member;
  const char* name;
  Bounds at;
  const char* caption;
  bool checked;
  // May be null, as for gALL, whose caption "All" already names it; Build then sets no accessible
  // name.
  const char* accessibleName;  // for the buttons without a caption
};

struct PaintBoxRow {
  TPaintBox* TForm1::*member;
  const char* name;
  Bounds at;
  const char* accessibleName;
};

using Row = std::variant<LabelRow, ShapeRow, BevelRow, EditRow, ListRow, ScrollBarRow,
                         TrackBarRow, RadioRow, PaintBoxRow>;

// A panel together with everything in it. The constructor makes the panel first and then hands the
// rows to a Builder of their own.
struct PanelRow {
  TPanel* TForm1::*member;
  const char* name;
  Bounds at;
  const char* accessibleName;
  std::vector<Row> rows;  // in the order of the layout
};

constexpr int BoxWidth = 36;
constexpr int BoxHeight = 21;
// The circles of a pair that touch side by side or one above the other stand 9 pixels apart, for
// example at 10 and 19, which leaves one pixel between them.
constexpr int CircleSize = 8;
constexpr int MarkSize = 5;

// Circles are always filled and have a black outline, so that the white ones stay visible.
ShapeRow Circle(TShape* TForm1::*member, const char* name, int left, int top, QColor fill) {
  return {member, name, {left, top, CircleSize, CircleSize}, TShape::Figure::Circle, fill, clBlack};
}

// The small legend marks: a filled square, or an outline only.
ShapeRow Mark(TShape* TForm1::*member, const char* name, int left, int top, QColor colour,
              bool filled) {
  // The outline takes the mark's colour in both cases. With filled false the fill is nullopt, so
  // Mark(..., clGreen, false) gives a hollow green square.
  return {member,
          name,
          {left, top, MarkSize, MarkSize},
          TShape::Figure::Rectangle,
          filled ? std::optional<QColor>(colour) : std::nullopt,
          colour};
}

// ------------------------------------------------------------ the layout

// The panels in their tab order. Within a panel, labels, shapes, bevels and
// the paint box paint in the order of the rows, later over earlier; value
// boxes, the list box, scroll bars, track bars and radio buttons lie over
// all of them.
std::vector<PanelRow> Panels() {
  using F = TShape::Figure;
  // Neighbouring panels share their edges: Panel5 ends at 145, where Panel4 begins, and Panel4
  // ends at 145 + 98 = 243, where Panel3 begins. Changing one width therefore means moving the
  // others. The range and start of proSpecVarBar come from proSpecVarEncoding, which also turns
  // its positions into values, so the two cannot drift apart.
  return {
      {CONTROL(Panel5), {0, 0, 145, 153}, "Parameters of the current gene",
       {
           LabelRow{CONTROL(Label8), {7, 6, 115, 20}, "QTL parameters", TextFont::Heading},
           LabelRow{CONTROL(Label25), {6, 76, 6, 13}, "a"},
           LabelRow{CONTROL(Label28), {7, 100, 6, 13}, "d"},
           LabelRow{CONTROL(Label29), {8, 129, 6, 13}, "p"},
           ListRow{CONTROL(Gene), {26, 37, 81, 31}, {"Gene A", "Gene B"}, "Current gene"},
           ScrollBarRow{CONTROL(aBar), {16, 79, 121, 9}, 0, "a, additive genotypic value"},
           ScrollBarRow{CONTROL(dBar), {16, 103, 121, 9}, 0, "d, dominance deviation"},
           ScrollBarRow{CONTROL(pBar), {16, 133, 121, 9}, 50, "p, frequency of allele A1"},
       }},
      {CONTROL(Panel3), {243, 0, 243, 155}, "Genotypic values of the current gene",
       {
           LabelRow{CONTROL(Label5), {4, 32, 58, 13}, "Frequencies"},
           LabelRow{CONTROL(Label13), {4, 57, 32, 13}, "Values"},
           LabelRow{CONTROL(Label14), {3, 81, 66, 13}, "Mean-centred"},
           LabelRow{CONTROL(Label18), {2, 104, 69, 13}, "Mean-centred "},
           LabelRow{CONTROL(Label19), {2, 117, 58, 13}, "values times"},
           LabelRow{CONTROL(Label20), {2, 130, 94, 13}, "genotype frequency"},
           // Genotypes as pairs of allele circles, one above the other:
           // A2A2, A1A2 twice (both orders), A1A1.
           Circle(CONTROL(Shape17), 92, 10, clWhite),
           Circle(CONTROL(Shape18), 92, 19, clWhite),
           Circle(CONTROL(Shape19), 128, 10, clWhite),
           Circle(CONTROL(Shape20), 128, 19, clRed),
           Circle(CONTROL(Shape21), 137, 19, clWhite),
           Circle(CONTROL(Shape22), 137, 10, clRed),
           Circle(CONTROL(Shape23), 170, 19, clRed),
           Circle(CONTROL(Shape24), 170, 10, clRed),
           LabelRow{CONTROL(Label24), {202, 10, 24, 13}, "Total"},
           BevelRow{CONTROL(Bevel1), {195, 7, 42, 132}, TBevel::Shape::Box, TBevel::Style::Raised},
           LabelRow{CONTROL(Label1), {4, 4, 72, 20}, "Genotypic", TextFont::Heading},
           Mark(CONTROL(Shape34), 40, 62, clRed, true),
           Mark(CONTROL(Shape37), 71, 85, clGreen, false),
           // Columns A2A2, A1A2, A1A1 and the totals; rows frequencies,
           // values, mean-centred values, mean-centred values times
           // frequency.
           EditRow{CONTROL(a2a2Box), 78, 28, "Frequency of A2A2"},
           EditRow{CONTROL(a1a2Box), 118, 28, "Frequency of A1A2"},
           EditRow{CONTROL(a1a1Box), 156, 28, "Frequency of A1A1"},
           EditRow{CONTROL(PPopBox), 197, 28, "Total of the frequencies"},
           EditRow{CONTROL(minusaBox), 78, 53, "Value of A2A2"},
           EditRow{CONTROL(dBox), 118, 53, "Value of A1A2"},
           EditRow{CONTROL(plusaBox), 156, 53, "Value of A1A1"},
           EditRow{CONTROL(totvalBox), 197, 53, "Total of the values"},
           EditRow{CONTROL(meanminusaBox), 78, 79, "Mean-centred value of A2A2"},
           EditRow{CONTROL(meandBox), 118, 79, "Mean-centred value of A1A2"},
           EditRow{CONTROL(meanplusaBox), 156, 79, "Mean-centred value of A1A1"},
           EditRow{CONTROL(GPopBox), 197, 78, "Total of the mean-centred values"},
           EditRow{CONTROL(gfminaBox), 78, 110, "Mean-centred value times frequency of A2A2"},
           EditRow{CONTROL(gfdBox), 118, 110, "Mean-centred value times frequency of A1A2"},
           EditRow{CONTROL(gfplusaBox), 156, 110, "Mean-centred value times frequency of A1A1"},
           EditRow{CONTROL(GPPopBox), 197, 109,
                   "Total of the mean-centred values times frequencies"},
       }},
      {CONTROL(Panel6), {258, 155, 97, 105}, "Legend of the plot",
       {
           BevelRow{CONTROL(Bevel2), {6, 25, 81, 1}, TBevel::Shape::TopLine, TBevel::Style::Lowered},
           LabelRow{CONTROL(Label107), {12, 7, 72, 13}, "Genetic Values"},
           LabelRow{CONTROL(Label87), {20, 35, 22, 13}, "True"},
           Mark(CONTROL(Shape6), 10, 39, clRed, true),
           Mark(CONTROL(Shape5), 10, 61, clBlue, false),
           LabelRow{CONTROL(Label88), {20, 58, 53, 13}, "Regression"},
           LabelRow{CONTROL(Label89), {20, 80, 69, 13}, "Mean-centred "},
           Mark(CONTROL(Shape7), 10, 83, clGreen, false),
       }},
      {CONTROL(Panel4), {145, 0, 98, 153}, "Allele frequencies and genetic values",
       {
           Circle(CONTROL(Shape15), 22, 43, clWhite),
           Circle(CONTROL(Shape16), 64, 43, clRed),
           LabelRow{CONTROL(Label7), {4, 2, 38, 20}, "Allele", TextFont::Heading},
           LabelRow{CONTROL(Label23), {6, 19, 83, 20}, "frequencies", TextFont::Heading},
           LabelRow{CONTROL(Label15), {7, 93, 45, 20}, "values", TextFont::Heading},
           LabelRow{CONTROL(Label12), {4, 77, 56, 20}, "Genetic", TextFont::Heading},
           LabelRow{CONTROL(Label27), {64, 110, 6, 13}, "d"},
           LabelRow{CONTROL(Label26), {23, 110, 6, 13}, "a"},
           EditRow{CONTROL(p1Box), 48, 54, "Frequency of allele A1"},
           EditRow{CONTROL(p2Box), 8, 54, "Frequency of allele A2"},
           EditRow{CONTROL(dlabel), 48, 124, "Genetic value d"},
           EditRow{CONTROL(alabel), 8, 124, "Genetic value a"},
       }},
      {CONTROL(Panel1), {0, 155, 255, 281}, "Plot of the genotypic values",
       {
           // The genotypes under the plot's three columns.
           Circle(CONTROL(Shape1), 50, 259, clWhite),
           Circle(CONTROL(Shape2), 50, 268, clWhite),
           Circle(CONTROL(Shape3), 127, 268, clWhite),
           Circle(CONTROL(Shape4), 127, 259, clRed),
           Circle(CONTROL(Shape9), 215, 259, clRed),
           Circle(CONTROL(Shape10), 215, 268, clRed),
           Circle(CONTROL(Shape13), 138, 259, clWhite),
           Circle(CONTROL(Shape14), 138, 268, clRed),
           PaintBoxRow{CONTROL(GenoBox), {8, 5, 237, 251},
                       "Plot of the true, regression and mean-centred genotypic values"},
       }},
      {CONTROL(Panel7), {258, 289, 97, 146}, "Genotypes shown in the histogram",
       {
           // Beside each button the pair of alleles of its genotype.
           Circle(CONTROL(Shape28), 28, 70, clWhite),
           Circle(CONTROL(Shape29), 37, 70, clWhite),
           Circle(CONTROL(Shape30), 30, 95, clWhite),
           Circle(CONTROL(Shape31), 39, 95, clRed),
           Circle(CONTROL(Shape32), 30, 119, clRed),
           Circle(CONTROL(Shape33), 39, 119, clRed),
           Circle(CONTROL(Shape8), 68, 69, clWhite),
           Circle(CONTROL(Shape11), 70, 118, clRed),
           Circle(CONTROL(Shape12), 70, 93, clWhite),
           Circle(CONTROL(Shape25), 79, 93, clRed),
           Circle(CONTROL(Shape26), 77, 69, clWhite),
           Circle(CONTROL(Shape27), 79, 118, clRed),
           LabelRow{CONTROL(Label21), {7, 44, 36, 13}, "Gene A"},
           LabelRow{CONTROL(Label22), {51, 44, 36, 13}, "Gene B"},
           RadioRow{CONTROL(gB22), {51, 115, 17, 17}, "", false, "Gene B: A1A1"},
           RadioRow{CONTROL(gB12), {50, 90, 17, 17}, "", false, "Gene B: A1A2"},
           RadioRow{CONTROL(gB11), {49, 65, 17, 17}, "", false, "Gene B: A2A2"},
           RadioRow{CONTROL(gA22), {11, 115, 17, 17}, "", false, "Gene A: A1A1"},
           RadioRow{CONTROL(gA12), {10, 91, 17, 17}, "", false, "Gene A: A1A2"},
           RadioRow{CONTROL(gA11), {9, 66, 18, 17}, "", false, "Gene A: A2A2"},
           RadioRow{CONTROL(gALL), {5, 14, 32, 17}, "All", true, nullptr},
       }},
      {CONTROL(Panel8), {359, 156, 255, 226}, "Histogram of the phenotypes",
       {
           // The 25 bars gBar1..gBar25 come first (made by the constructor,
           // Left 26 + 8 (k - 1)), then the axes over their bottom rows.
           ShapeRow{CONTROL(Shape35), {19, 16, 2, 193}, F::Rectangle, clWhite, clBlack},
           ShapeRow{CONTROL(Shape36), {20, 209, 211, 3}, F::Rectangle, clWhite, clBlack},
       }},
      {CONTROL(Panel9), {487, 0, 127, 155}, "Variance components",
       {
           // Its caption is the residual variance in the number format,
           // written from FormCreate on.
           LabelRow{CONTROL(proSpecVarlabel), {53, 119, 21, 13}, ""},
           LabelRow{CONTROL(Label2), {8, 5, 63, 20}, "Variance", TextFont::Heading},
           LabelRow{CONTROL(Label3), {44, 40, 7, 13}, "A"},
           LabelRow{CONTROL(Label4), {91, 40, 7, 13}, "B"},
           LabelRow{CONTROL(Label17), {61, 104, 41, 13}, "variance"},
           LabelRow{CONTROL(Label10), {8, 21, 91, 20}, "Components", TextFont::Heading},
           LabelRow{CONTROL(Label11), {14, 104, 41, 13}, "Residual"},
           LabelRow{CONTROL(Label9), {6, 56, 21, 13}, "add."},
           LabelRow{CONTROL(Label30), {6, 79, 23, 13}, "dom."},
           TrackBarRow{CONTROL(proSpecVarBar), {8, 133, 108, 17}, proSpecVarEncoding.settings.min,
                       proSpecVarEncoding.settings.max, proSpecVarEncoding.settings.StartOf(1), false,
                       "Residual variance"},
           EditRow{CONTROL(qtlVarA), 30, 54, "Additive variance of Gene A"},
           EditRow{CONTROL(qtlVarB), 78, 54, "Additive variance of Gene B"},
           EditRow{CONTROL(qtlDVarA), 30, 77, "Dominance variance of Gene A"},
           EditRow{CONTROL(qtlDVarB), 78, 77, "Dominance variance of Gene B"},
       }},
  };
}

// The controls of the window itself, below the histogram, after the panels.
std::vector<Row> WindowRows() {
  // These controls are children of the client area, not of a panel, so their coordinates count
  // from the window's corner. HistogramRect relies on this when it joins the three axis labels
  // with Panel8.
  return {
      TrackBarRow{CONTROL(TrackBar1), {360, 406, 257, 17}, ScaleBarSettings.min, ScaleBarSettings.max,
                  ScaleBarSettings.StartOf(1), true,
                  "Scale of the histogram's x-axis"},
      LabelRow{CONTROL(minLabel), {384, 384, 14, 20}, "-4", TextFont::Axis},
      LabelRow{CONTROL(Label31), {487, 385, 9, 20}, "0", TextFont::Axis},
      LabelRow{CONTROL(maxLabel), {584, 385, 18, 20}, "+4", TextFont::Axis},
      LabelRow{CONTROL(Label33), {364, 422, 6, 13}, "1"},
      LabelRow{CONTROL(Label16), {425, 423, 119, 13}, "Scale of histrogram x-axis",
               TextFont::WindowBlack},
      LabelRow{CONTROL(Label34), {599, 423, 12, 13}, "10", TextFont::WindowBlack},
  };
}

#undef CONTROL

// Histogram bar k (1 to 25) of Panel8, before any histogram is drawn: below
// the panel's visible area, with no height.
constexpr int BarLeft = 26;
// One less than BarWidth, so neighbouring bars overlap by one pixel and their outlines fall
// together: bar 1 covers x 26 to 34, and bar 2 starts at 26 + 8 = 34.
constexpr int BarStep = 8;
constexpr int BarWidth = 9;
constexpr int BarStartTop = 284;

// ------------------------------------------------------------ building

// Creates the controls of one parent from its rows, in order.
class Builder {
 public:
  // One Builder serves one parent. The parent owns the controls in Qt's way; the Builder and the
  // form only keep pointers to them.
  Builder(TForm1& form, QWidget* parent) : form_(form), parent_(parent) {}

  // The row's type selects the Build overload at compile time, so a type added to Row does not
  // compile until it has a Build of its own.
  void Add(const Row& row) { std::visit([this](const auto& r) { Build(r); }, row); }

  // The controls that take input lie over the labels, shapes and bevels.
  void RaiseInputControls() {
    // To be called after the last Add: a control created later would lie above the raised ones.
    // Raising in order of creation keeps the input controls' order among themselves.
    for (QWidget* w : inputControls_) w->raise();
  }

  template <class Control>
  static Control* Place(Control* control, const QString& name, Bounds at) {
    // Static, because the constructor also uses it for the panels and the histogram bars, which
    // come from no Row and are not to be raised as input controls.
    control->setObjectName(name);
    control->setGeometry(at.left, at.top, at.width, at.height);
    return control;
  }

  void Build(const LabelRow& r) {
    auto* label = Place(new TLabel(parent_), QString::fromLatin1(r.name), r.at);
    // A label in the Window font keeps what it inherits from its parent, so that case sets
    // nothing.
    switch (r.font) {
      case TextFont::Window: break;
      case TextFont::WindowBlack: SetTextColour(label, clBlack); break;
      case TextFont::Heading:
        label->setFont(LayoutFont(LargeFontPixels));
        SetTextColour(label, clGreen);
        break;
      case TextFont::Axis: label->setFont(LayoutFont(LargeFontPixels)); break;
    }
    label->SetCaption(QString::fromLatin1(r.caption));
    // From here on the form reaches the label through its member. A member whose row is missing
    // from the tables would not be set by the Builder.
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
    edit->setAccessibleName(QString::fromLatin1(r.shows));
    // The assignment stores the box in the form and yields the same pointer, which Input notes for
    // RaiseInputControls.
    Input(form_.*r.member = edit);
  }

  void Build(const ListRow& r) {
    auto* list = Place(new TListBox(parent_), QString::fromLatin1(r.name), r.at);
    for (const char* item : r.items) list->AddItem(QString::fromLatin1(item));
    list->setAccessibleName(QString::fromLatin1(r.accessibleName));
    Input(form_.*r.member = list);
  }

  void Build(const ScrollBarRow& r) {
    auto* bar = Place(new TScrollBar(parent_), QString::fromLatin1(r.name), r.at);
    bar->SetPosition(r.position);
    bar->setAccessibleName(QString::fromLatin1(r.accessibleName));
    Input(form_.*r.member = bar);
  }

  void Build(const TrackBarRow& r) {
    auto* bar = Place(new TTrackBar(parent_), QString::fromLatin1(r.name), r.at);
    // The range goes before the position, because a Qt slider limits its value to the range in
    // force at that moment.
    bar->setRange(r.min, r.max);
    bar->SetPosition(r.position);
    if (r.ticks) {
      bar->setTickPosition(QSlider::TicksBelow);
      bar->setTickInterval(1);
    }
    bar->setAccessibleName(QString::fromLatin1(r.accessibleName));
    Input(form_.*r.member = bar);
  }

  void Build(const RadioRow& r) {
    auto* button = Place(new TRadioButton(parent_), QString::fromLatin1(r.name), r.at);
    button->setText(QString::fromLatin1(r.caption));
    button->SetChecked(r.checked);
    if (r.accessibleName != nullptr) button->setAccessibleName(QString::fromLatin1(r.accessibleName));
    Input(form_.*r.member = button);
  }

  void Build(const PaintBoxRow& r) {
    auto* box = Place(new TPaintBox(parent_), QString::fromLatin1(r.name), r.at);
    box->setAccessibleName(QString::fromLatin1(r.accessibleName));
    // Not passed to Input: although it takes clicks, the paint box keeps its place among the
    // labels and shapes.
    form_.*r.member = box;
  }

 private:
  // Changes one role in a copy of the widget's palette, so its other colours stay as they were.
  static void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
  }

  void Input(QWidget* control) { inputControls_.push_back(control); }

  TForm1& form_;
  QWidget* parent_;
  // Pointers in order of creation, not owned. Labels, shapes, bevels and the paint box are left
  // out.
  std::vector<QWidget*> inputControls_;
};

}  // namespace

// The steps depend on each other: the controls must exist before the tab order and the handlers
// can refer to them, and FormCreate comes last because it fills controls from the model. The
// handlers are attached after building, so the starting positions set by the Builder do not run
// them.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Ostrelle"));
  setFont(LayoutFont(WindowFontPixels));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);

  // A fixed client area in a scroll area: a smaller window scrolls it, a
  // larger one only adds empty area at the right and bottom.
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  // Keeps the scroll area itself out of the Tab order, which is to hold only the controls listed
  // below.
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollArea_->setWidgetResizable(false);
  scrollArea_->viewport()->setAutoFillBackground(true);
  client_ = new QWidget;
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(ClientWidth, ClientHeight);
  client_->setAutoFillBackground(true);
  // The client widget was made without a parent; the scroll area takes ownership of it here.
  scrollArea_->setWidget(client_);
  frame->addWidget(scrollArea_);
  resize(ClientWidth, ClientHeight);
  move(WindowLeft, WindowTop);

  // Collects only the window's own controls. It is filled after the panels are built, and its
  // input controls are raised at the very end.
  Builder window(*this, client_);
  // The table is a temporary that lives until the loop ends. The controls do not depend on it
  // afterwards, as the names and captions are copied into QStrings.
  for (const PanelRow& p : Panels()) {
    auto* panel = Builder::Place(new TPanel(client_), QString::fromLatin1(p.name), p.at);
    panel->setAccessibleName(QString::fromLatin1(p.accessibleName));
    this->*p.member = panel;
    // A new Builder for each panel, so that RaiseInputControls touches only the controls of this
    // panel.
    Builder inside(*this, panel->Client());
    // The bars are made before the panel's rows, which puts the axes Shape35 and Shape36 above
    // them.
    if (p.member == &TForm1::Panel8) {
      for (int k = 1; k <= HistClasses; ++k) {
        // Names count from 1 and the array from 0: gBar1 is gBar[0] with left 26, and gBar25 is
        // gBar[24] with left 26 + 8 * 24 = 218.
        auto* bar = Builder::Place(new TShape(panel->Client()), QStringLiteral("gBar%1").arg(k),
                                   {BarLeft + BarStep * (k - 1), BarStartTop, BarWidth, 0});
        bar->SetBrushColor(clNavy);
        gBar[static_cast<std::size_t>(k - 1)] = bar;
      }
    }
    for (const Row& row : p.rows) inside.Add(row);
    inside.RaiseInputControls();
  }
  for (const Row& row : WindowRows()) window.Add(row);
  // The window's rows were created after the panels and so lie above them; this puts the panels
  // back on top. TrackBar1 is then raised over everything by the next call.
  for (TPanel* panel : {Panel5, Panel3, Panel6, Panel4, Panel1, Panel7, Panel8, Panel9})
    panel->raise();
  window.RaiseInputControls();

  // The Tab key visits the controls in this order and wraps around; of the
  // seven radio buttons only the checked one is a tab stop.
  const std::vector<QWidget*> tabOrder = {
      // Panel5
      Gene, aBar, dBar, pBar,
      // Panel3
      a1a1Box, a1a2Box, a2a2Box, minusaBox, dBox, plusaBox, meanplusaBox, meandBox, meanminusaBox,
      gfminaBox, gfdBox, gfplusaBox, GPPopBox, GPopBox, totvalBox, PPopBox,
      // Panel4
      p1Box, p2Box, dlabel, alabel,
      // Panel7
      gB22, gB12, gB11, gA22, gA12, gA11, gALL,
      // Panel9
      proSpecVarBar, qtlVarA, qtlVarB, qtlDVarA, qtlDVarB,
      // the window
      TrackBar1,
  };
  // Each call places the second control directly after the first, so the chain has to be built
  // from the front; in another order, later calls would break up earlier links.
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  Gene->setFocus();

  // The lambdas may hold this, since the controls that keep them are descendants of the form and
  // do not outlive it.
  Gene->OnClick = [this] { GeneClick(); };
  aBar->OnChange = [this] { aBarChange(); };
  dBar->OnChange = [this] { dBarChange(); };
  pBar->OnChange = [this] { pBarChange(); };
  proSpecVarBar->OnChange = [this] { proSpecVarBarChange(); };
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  // One handler serves all seven buttons; it finds out for itself which one is checked.
  for (TRadioButton* button : {gALL, gA11, gA12, gA22, gB11, gB12, gB22})
    button->OnClick = [this] { gA11Click(); };
  GenoBox->OnPaint = [this] { GenoBoxClick(); };
  GenoBox->OnClick = [this] { GenoBoxClick(); };

  // Pictures, the value table and the population, out of the window.
  InstallContextMenus(*this);
  // Tooltips, What's This?, help and what a screen reader reads.
  InstallExplanations(*this);

  // Comes before FormCreate, which already writes formatted numbers into the window.
  ReadDecimalSeparator();
  FormCreate();
}

// ------------------------------------------------------------ handlers

void TForm1::FormCreate() {
  // The model goes first, because ShowResidualVariance and RefreshLocusView present what it holds.
  InitialiseModel();
  ShowResidualVariance();
  Gene->SetItemIndex(0);
  // Genes count from 1 and list items from 0, so this matches the item selected above.
  ModelState.curGene = 1;
  RefreshLocusView();
}

void TForm1::GeneClick() {
  // Selecting "Gene B", item 1, makes gene 2 current. The bars and the view are updated after
  // this, so that both show the new gene.
  ModelState.curGene = Gene->ItemIndex() + 1;
  SetParameterBars(ModelState.curGene);
  RefreshLocusView();
}

// The order matters: the histogram is drawn from the population, so the new one must be simulated
// first. Every bar handler ends here.
void TForm1::RefreshAll() {
  RefreshLocusView();
  SimulatePopulation();
  DrawHistogram();
}

// Converts a bar position to a model value and writes it through the reference that field returns.
// The gene number comes from the list box, not from ModelState.curGene, so the list's selection
// decides which gene is changed.
void TForm1::StoreBarValue(const BarEncoding& encoding, int position) {
  encoding.field(ModelState, Gene->ItemIndex() + 1) = encoding.ValueAt(position);
}

// The value is stored before the refresh, which works from the model and not from the bar. The
// handlers for d and p follow the same pattern.
void TForm1::aBarChange() {
  StoreBarValue(aEncoding, aBar->Position());
  RefreshAll();
}

void TForm1::dBarChange() {
  StoreBarValue(dEncoding, dBar->Position());
  RefreshAll();
}

void TForm1::pBarChange() {
  StoreBarValue(pEncoding, pBar->Position());
  RefreshAll();
}

// Besides storing the value, this one rewrites the caption that shows it, as the caption is not an
// edit box of the locus view.
void TForm1::proSpecVarBarChange() {
  StoreBarValue(proSpecVarEncoding, proSpecVarBar->Position());
  ShowResidualVariance();
  RefreshAll();
}

// Stores nothing in the model itself. It takes the full path through RefreshAll, so a new scale
// also means a new simulation, unlike a new filter.
void TForm1::TrackBar1Change() {
  RefreshAll();
}

// Runs for each of the seven buttons, not only for gA11.
void TForm1::gA11Click() {
  // The filter of the checked button; the buttons in the order of their
  // filter values 0 to 6.
  const TRadioButton* buttons[] = {gALL, gA11, gA12, gA22, gB11, gB12, gB22};
  // The array index is the filter value, so the order of the array must not change: with gB11
  // checked the filter becomes 4. If no button is checked, the old value stays.
  for (std::int32_t filter = 0; filter < 7; ++filter)
    if (buttons[filter]->Checked()) ModelState.genoFilter = filter;
  // The filter only selects from the population, so it is drawn again without a new simulation.
  DrawHistogram();
}

// Also attached to OnPaint, so whatever is added here runs at every repaint of the plot as well as
// on a click.
void TForm1::GenoBoxClick() { RefreshLocusView(); }

void TForm1::ShowResidualVariance() {
  // The number of decimals comes from the encoding that also defines the bar, so the caption
  // matches the bar's settings.
  proSpecVarlabel->SetCaption(FormatFixed(ModelState.proSpecVar, proSpecVarEncoding.settings.decimals));
}

// After a change of locale the separator has to be read before the caption is formatted again. The
// base class still receives every event, including this one.
void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
    ShowResidualVariance();
  }
  QWidget::changeEvent(event);
}

// ------------------------------------------------------------ for the export

QRect TForm1::PlotRect() const { return Panel1->geometry(); }

// All four rectangles are relative to the client area, so they can be united directly. With the
// bounds of the layout, the result starts at 359, 156 and is 255 wide and 249 high, from the top
// of Panel8 to the foot of the labels at 385 + 20 = 405.
QRect TForm1::HistogramRect() const {
  // The axis labels stand on the window under the histogram's panel.
  return Panel8->geometry()
      .united(minLabel->geometry())
      .united(Label31->geometry())
      .united(maxLabel->geometry());
}

namespace {

// Several labels that the window shows as one heading, joined as one text.
QString Heading(std::initializer_list<const TLabel*> labels) {
  QStringList parts;
  for (const TLabel* label : labels) parts << label->Caption();
  // simplified() removes the doubled space that a caption ending in a space leaves behind:
  // "Mean-centred ", "values times" and "genotype frequency" become "Mean-centred values times
  // genotype frequency".
  return parts.join(QLatin1Char(' ')).simplified();
}

}  // namespace

// Collects the texts as the controls show them and computes nothing, so the table agrees with the
// window down to rounding and decimal separator.
ShownTable TForm1::TableTexts() const {
  ShownTable t;
  // Relies on the list having a current item; FormCreate selects the first one.
  t.gene = Gene->currentItem()->text();
  // The loop below runs to the size of geneValues, so this array needs at least that many boxes.
  // Their accessible names serve as the headings.
  const TEdit* values[] = {p1Box, p2Box, alabel, dlabel};
  for (std::size_t i = 0; i < t.geneValues.size(); ++i)
    t.geneValues[i] = {values[i]->accessibleName(), values[i]->Text()};

  t.tableHeading = Label1->Caption();
  t.totalHeading = Label24->Caption();
  // Fixes the column order for all rows: A2A2, A1A2, A1A1, total. The boxes must be passed in this
  // order, whatever their names suggest.
  const auto row = [](QString heading, const TEdit* a2a2, const TEdit* a1a2, const TEdit* a1a1,
                      const TEdit* total) {
    return ShownTable::Row{std::move(heading), {a2a2->Text(), a1a2->Text(), a1a1->Text(), total->Text()}};
  };
  // Take care with the totals, whose names are easily confused: GPopBox belongs to the
  // mean-centred values, GPPopBox to those values times frequency, and PPopBox to the frequencies.
  t.rows = {row(Heading({Label5}), a2a2Box, a1a2Box, a1a1Box, PPopBox),
            row(Heading({Label13}), minusaBox, dBox, plusaBox, totvalBox),
            row(Heading({Label14}), meanminusaBox, meandBox, meanplusaBox, GPopBox),
            row(Heading({Label18, Label19, Label20}), gfminaBox, gfdBox, gfplusaBox, GPPopBox)};

  t.varianceHeading = Heading({Label2, Label10});
  // Gene A comes first, then gene B; the pairs in additive and dominance below follow the same
  // order.
  t.geneHeadings = {Label3->Caption(), Label4->Caption()};
  t.additive = {Heading({Label9}), {qtlVarA->Text(), qtlVarB->Text()}};
  t.dominance = {Heading({Label30}), {qtlDVarA->Text(), qtlDVarB->Text()}};
  t.residualHeading = Heading({Label11, Label17});
  t.residual = proSpecVarlabel->Caption();
  return t;
}
