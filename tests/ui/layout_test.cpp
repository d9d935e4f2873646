// The main window's layout: every control with its kind, parent and
// geometry, texts, fonts and colours, painting order, initial states, tab
// order with real key presses, the window's size and scrolling, and an
// offscreen render checked at telling pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls.h"
#include "main_window.h"

namespace {

// Checks a new window against tables of expected values, one TForm1 per test. Layout() holds kind,
// parent and geometry for the controls; the geometry, completeness and stacking tests all read it,
// while texts, looks and start-up states have tables inside their own tests. Construction alone is
// enough to read properties. Tests of visibility, focus, scrolling or pixels call ShowAndActivate
// first. The tab tests compare a walk with real key presses against TabRing, and the last test
// looks at a grabbed image.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TForm1>(); }
  // Showing makes isVisible() true for the children, and activation gives the window a focus
  // widget. WalkTabRing depends on the second, because it sends its keys to
  // QApplication::focusWidget(), which is null while no window of the program is active.
  void ShowAndActivate() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  std::unique_ptr<TForm1> form;
};

// ------------------------------------------------------------ the table

struct Expected {
  // A function from window to control instead of a pointer to the control: the table is built
  // once, while every test has a window of its own to look the control up in.
  QWidget* (*member)(TForm1&);
  const char* name;
  const char* kind;    // class of the control
  // Compared with what ParentName returns. Its null QString for a window-level control equals "",
  // so both spellings of "no panel" match.
  const char* parent;  // panel, or "" for the window itself
  QRect at;            // Left, Top, Width, Height in the parent's client area
};

// One use fills two fields of a row, the accessor and the name, so they cannot drift apart. The
// lambda captures nothing and therefore converts to the plain function pointer, and its declared
// return type turns each control's own type into QWidget*.
#define M(x) [](TForm1& f) -> QWidget* { return f.x; }, #x

// Window-level controls and panel contents in the order of the layout's rows.
const std::vector<Expected>& Layout() {
  // The order of rows is itself tested: within one parent, the labels, shapes, bevels and paint
  // box must stand in painting order, and so must the remaining controls. Moving a row past
  // another of the same parent and group breaks the stacking test; the order between different
  // parents is free.
  static const std::vector<Expected> rows = {
      {M(Panel5), "TPanel", "", {0, 0, 145, 153}},
      {M(Panel3), "TPanel", "", {243, 0, 243, 155}},
      {M(Panel6), "TPanel", "", {258, 155, 97, 105}},
      {M(Panel4), "TPanel", "", {145, 0, 98, 153}},
      {M(Panel1), "TPanel", "", {0, 155, 255, 281}},
      {M(Panel7), "TPanel", "", {258, 289, 97, 146}},
      {M(Panel8), "TPanel", "", {359, 156, 255, 226}},
      {M(Panel9), "TPanel", "", {487, 0, 127, 155}},
      {M(TrackBar1), "TTrackBar", "", {360, 406, 257, 17}},
      {M(minLabel), "TLabel", "", {384, 384, 14, 20}},
      {M(Label31), "TLabel", "", {487, 385, 9, 20}},
      {M(maxLabel), "TLabel", "", {584, 385, 18, 20}},
      {M(Label33), "TLabel", "", {364, 422, 6, 13}},
      {M(Label16), "TLabel", "", {425, 423, 119, 13}},
      {M(Label34), "TLabel", "", {599, 423, 12, 13}},

      {M(Label8), "TLabel", "Panel5", {7, 6, 115, 20}},
      {M(Label25), "TLabel", "Panel5", {6, 76, 6, 13}},
      {M(Label28), "TLabel", "Panel5", {7, 100, 6, 13}},
      {M(Label29), "TLabel", "Panel5", {8, 129, 6, 13}},
      {M(Gene), "TListBox", "Panel5", {26, 37, 81, 31}},
      {M(aBar), "TScrollBar", "Panel5", {16, 79, 121, 9}},
      {M(dBar), "TScrollBar", "Panel5", {16, 103, 121, 9}},
      {M(pBar), "TScrollBar", "Panel5", {16, 133, 121, 9}},

      {M(Shape15), "TShape", "Panel4", {22, 43, 8, 8}},
      {M(Shape16), "TShape", "Panel4", {64, 43, 8, 8}},
      {M(Label7), "TLabel", "Panel4", {4, 2, 38, 20}},
      {M(Label23), "TLabel", "Panel4", {6, 19, 83, 20}},
      {M(Label15), "TLabel", "Panel4", {7, 93, 45, 20}},
      {M(Label12), "TLabel", "Panel4", {4, 77, 56, 20}},
      {M(Label27), "TLabel", "Panel4", {64, 110, 6, 13}},
      {M(Label26), "TLabel", "Panel4", {23, 110, 6, 13}},
      {M(p1Box), "TEdit", "Panel4", {48, 54, 36, 21}},
      {M(p2Box), "TEdit", "Panel4", {8, 54, 36, 21}},
      {M(dlabel), "TEdit", "Panel4", {48, 124, 36, 21}},
      {M(alabel), "TEdit", "Panel4", {8, 124, 36, 21}},

      {M(Label5), "TLabel", "Panel3", {4, 32, 58, 13}},
      {M(Label13), "TLabel", "Panel3", {4, 57, 32, 13}},
      {M(Label14), "TLabel", "Panel3", {3, 81, 66, 13}},
      {M(Label18), "TLabel", "Panel3", {2, 104, 69, 13}},
      {M(Label19), "TLabel", "Panel3", {2, 117, 58, 13}},
      {M(Label20), "TLabel", "Panel3", {2, 130, 94, 13}},
      {M(Shape17), "TShape", "Panel3", {92, 10, 8, 8}},
      {M(Shape18), "TShape", "Panel3", {92, 19, 8, 8}},
      {M(Shape19), "TShape", "Panel3", {128, 10, 8, 8}},
      {M(Shape20), "TShape", "Panel3", {128, 19, 8, 8}},
      {M(Shape21), "TShape", "Panel3", {137, 19, 8, 8}},
      {M(Shape22), "TShape", "Panel3", {137, 10, 8, 8}},
      {M(Shape23), "TShape", "Panel3", {170, 19, 8, 8}},
      {M(Shape24), "TShape", "Panel3", {170, 10, 8, 8}},
      {M(Label24), "TLabel", "Panel3", {202, 10, 24, 13}},
      {M(Bevel1), "TBevel", "Panel3", {195, 7, 42, 132}},
      {M(Label1), "TLabel", "Panel3", {4, 4, 72, 20}},
      {M(Shape34), "TShape", "Panel3", {40, 62, 5, 5}},
      {M(Shape37), "TShape", "Panel3", {71, 85, 5, 5}},
      {M(a2a2Box), "TEdit", "Panel3", {78, 28, 36, 21}},
      {M(a1a2Box), "TEdit", "Panel3", {118, 28, 36, 21}},
      {M(a1a1Box), "TEdit", "Panel3", {156, 28, 36, 21}},
      {M(PPopBox), "TEdit", "Panel3", {197, 28, 36, 21}},
      {M(minusaBox), "TEdit", "Panel3", {78, 53, 36, 21}},
      {M(dBox), "TEdit", "Panel3", {118, 53, 36, 21}},
      {M(plusaBox), "TEdit", "Panel3", {156, 53, 36, 21}},
      {M(totvalBox), "TEdit", "Panel3", {197, 53, 36, 21}},
      {M(meanminusaBox), "TEdit", "Panel3", {78, 79, 36, 21}},
      {M(meandBox), "TEdit", "Panel3", {118, 79, 36, 21}},
      {M(meanplusaBox), "TEdit", "Panel3", {156, 79, 36, 21}},
      {M(GPopBox), "TEdit", "Panel3", {197, 78, 36, 21}},
      {M(gfminaBox), "TEdit", "Panel3", {78, 110, 36, 21}},
      {M(gfdBox), "TEdit", "Panel3", {118, 110, 36, 21}},
      {M(gfplusaBox), "TEdit", "Panel3", {156, 110, 36, 21}},
      {M(GPPopBox), "TEdit", "Panel3", {197, 109, 36, 21}},

      {M(proSpecVarlabel), "TLabel", "Panel9", {53, 119, 21, 13}},
      {M(Label2), "TLabel", "Panel9", {8, 5, 63, 20}},
      {M(Label3), "TLabel", "Panel9", {44, 40, 7, 13}},
      {M(Label4), "TLabel", "Panel9", {91, 40, 7, 13}},
      {M(Label17), "TLabel", "Panel9", {61, 104, 41, 13}},
      {M(Label10), "TLabel", "Panel9", {8, 21, 91, 20}},
      {M(Label11), "TLabel", "Panel9", {14, 104, 41, 13}},
      {M(Label9), "TLabel", "Panel9", {6, 56, 21, 13}},
      {M(Label30), "TLabel", "Panel9", {6, 79, 23, 13}},
      {M(proSpecVarBar), "TTrackBar", "Panel9", {8, 133, 108, 17}},
      {M(qtlVarA), "TEdit", "Panel9", {30, 54, 36, 21}},
      {M(qtlVarB), "TEdit", "Panel9", {78, 54, 36, 21}},
      {M(qtlDVarA), "TEdit", "Panel9", {30, 77, 36, 21}},
      {M(qtlDVarB), "TEdit", "Panel9", {78, 77, 36, 21}},

      {M(Bevel2), "TBevel", "Panel6", {6, 25, 81, 1}},
      {M(Label107), "TLabel", "Panel6", {12, 7, 72, 13}},
      {M(Label87), "TLabel", "Panel6", {20, 35, 22, 13}},
      {M(Shape6), "TShape", "Panel6", {10, 39, 5, 5}},
      {M(Shape5), "TShape", "Panel6", {10, 61, 5, 5}},
      {M(Label88), "TLabel", "Panel6", {20, 58, 53, 13}},
      {M(Label89), "TLabel", "Panel6", {20, 80, 69, 13}},
      {M(Shape7), "TShape", "Panel6", {10, 83, 5, 5}},

      {M(Shape1), "TShape", "Panel1", {50, 259, 8, 8}},
      {M(Shape2), "TShape", "Panel1", {50, 268, 8, 8}},
      {M(Shape3), "TShape", "Panel1", {127, 268, 8, 8}},
      {M(Shape4), "TShape", "Panel1", {127, 259, 8, 8}},
      {M(Shape9), "TShape", "Panel1", {215, 259, 8, 8}},
      {M(Shape10), "TShape", "Panel1", {215, 268, 8, 8}},
      {M(Shape13), "TShape", "Panel1", {138, 259, 8, 8}},
      {M(Shape14), "TShape", "Panel1", {138, 268, 8, 8}},
      {M(GenoBox), "TPaintBox", "Panel1", {8, 5, 237, 251}},

      {M(Shape28), "TShape", "Panel7", {28, 70, 8, 8}},
      {M(Shape29), "TShape", "Panel7", {37, 70, 8, 8}},
      {M(Shape30), "TShape", "Panel7", {30, 95, 8, 8}},
      {M(Shape31), "TShape", "Panel7", {39, 95, 8, 8}},
      {M(Shape32), "TShape", "Panel7", {30, 119, 8, 8}},
      {M(Shape33), "TShape", "Panel7", {39, 119, 8, 8}},
      {M(Shape8), "TShape", "Panel7", {68, 69, 8, 8}},
      {M(Shape11), "TShape", "Panel7", {70, 118, 8, 8}},
      {M(Shape12), "TShape", "Panel7", {70, 93, 8, 8}},
      {M(Shape25), "TShape", "Panel7", {79, 93, 8, 8}},
      {M(Shape26), "TShape", "Panel7", {77, 69, 8, 8}},
      {M(Shape27), "TShape", "Panel7", {79, 118, 8, 8}},
      {M(Label21), "TLabel", "Panel7", {7, 44, 36, 13}},
      {M(Label22), "TLabel", "Panel7", {51, 44, 36, 13}},
      {M(gB22), "TRadioButton", "Panel7", {51, 115, 17, 17}},
      {M(gB12), "TRadioButton", "Panel7", {50, 90, 17, 17}},
      {M(gB11), "TRadioButton", "Panel7", {49, 65, 17, 17}},
      {M(gA22), "TRadioButton", "Panel7", {11, 115, 17, 17}},
      {M(gA12), "TRadioButton", "Panel7", {10, 91, 17, 17}},
      {M(gA11), "TRadioButton", "Panel7", {9, 66, 18, 17}},
      {M(gALL), "TRadioButton", "Panel7", {5, 14, 32, 17}},

      // Panel8 holds gBar1..gBar25 (checked on their own) before these.
      {M(Shape35), "TShape", "Panel8", {19, 16, 2, 193}},
      {M(Shape36), "TShape", "Panel8", {20, 209, 211, 3}},
  };
  return rows;
}

#undef M

// Labels are the one kind whose width follows the text, so the geometry test has to tell them
// apart.
bool IsLabel(const Expected& e) { return std::string(e.kind) == "TLabel"; }

// Controls that are windows of their own and lie over labels, shapes,
// bevels and the paint box.
bool LiesOver(const char* kind) {
  // The copy to std::string makes the comparisons go by content; comparing the char pointers would
  // not. Any kind that is not one of the four drawn ones counts as lying over them, panels
  // included, so a new drawn kind has to be added here.
  const std::string k = kind;
  return k != "TLabel" && k != "TShape" && k != "TBevel" && k != "TPaintBox";
}

// The panel whose client area holds `w`, or nullptr for the window's own.
QString ParentName(const QWidget* w) {
  // A control on a panel is a child of the panel's client widget, so the panel is two steps up.
  // For a window-level control the second step does not lead to a TPanel, the cast gives nullptr
  // and the result is empty. The control must have a parent, since holder is dereferenced
  // unchecked.
  const QWidget* holder = w->parentWidget();
  if (auto* panel = qobject_cast<const TPanel*>(holder->parentWidget())) {
    // Being two steps below a panel is not enough: the widget between them has to be the one the
    // panel itself calls its client.
    EXPECT_EQ(panel->Client(), holder);
    return panel->objectName();
  }
  return QString();
}

TEST_F(LayoutTest, EveryControlHasItsKindParentAndGeometry) {
  ShowAndActivate();
  for (const Expected& e : Layout()) {
    SCOPED_TRACE(e.name);
    QWidget* w = e.member(*form);
    // Stops the test here, because the following lines dereference the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), e.name);
    EXPECT_STREQ(w->metaObject()->className(), e.kind);
    EXPECT_EQ(ParentName(w), e.parent);
    EXPECT_TRUE(w->isVisible());
    // Everything but a label must match its row to the pixel.
    if (!IsLabel(e)) {
      EXPECT_EQ(w->geometry(), e.at);
      continue;
    }
    // A label keeps its left edge, top and height and sizes to its text,
    // which in the replacement font comes close to the design width.
    auto* label = static_cast<TLabel*>(w);
    EXPECT_EQ(label->geometry().topLeft(), e.at.topLeft());
    EXPECT_EQ(label->height(), e.at.height());
    // The advance is fractional and the width whole, so it is rounded up; rounding down could cut
    // off the last glyph.
    EXPECT_EQ(label->width(), std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->Caption())));
    // Allows 8 percent of the design width in whole pixels, but at least 2. For Label16, 119 * 8 /
    // 100 gives 9; for Label33, 6 * 8 / 100 gives 0, so the 2 applies. The percentage takes over
    // from a width of 38.
    EXPECT_LE(std::abs(label->width() - e.at.width()), std::max(2, e.at.width() * 8 / 100));
  }
  // Panels are filled by their client areas, two pixels inside the border.
  for (TPanel* p : form->findChildren<TPanel*>())
    EXPECT_EQ(p->Client()->geometry(), p->rect().adjusted(2, 2, -2, -2)) << p->objectName().toStdString();
}

// Compares both ways: a control added to the window without a row fails it, and so does a row
// whose control is gone. The bars have no rows, so their names are added by hand.
TEST_F(LayoutTest, NoControlIsMissingFromTheTable) {
  std::set<QString> named;
  for (const Expected& e : Layout()) named.insert(e.name);
  for (int k = 1; k <= 25; ++k) named.insert(QStringLiteral("gBar%1").arg(k));
  std::set<QString> present;
  // The search goes through all levels of children. The capital T picks out the program's control
  // classes and leaves out Qt's own helpers, such as viewports and scroll bars inside a scroll
  // area, whose class names start with Q.
  for (QWidget* w : form->findChildren<QWidget*>())
    if (QString(w->metaObject()->className()).startsWith('T')) present.insert(w->objectName());
  EXPECT_EQ(present, named);
}

TEST_F(LayoutTest, HistogramBarsAreNavyRectanglesUnderTheAxes) {
  const QWidget* client = form->Panel8->Client();
  // Qt keeps the child widgets in stacking order, so a place in this list is also a place in the
  // painting order.
  const QObjectList& stack = client->children();  // lowest first
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    // Names count from 1 and the array from 0: gBar1 is gBar[0].
    TShape* bar = form->gBar[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(bar->objectName(), QStringLiteral("gBar%1").arg(k));
    EXPECT_EQ(bar->parentWidget(), client);
    // Bars are 9 wide but 8 apart, so neighbours share one column and their outlines coincide
    // there: the first covers x 26 to 34 and the second starts at 34. The last starts at 26 + 8 *
    // 24 = 218.
    EXPECT_EQ(bar->x(), 26 + 8 * (k - 1));
    EXPECT_EQ(bar->width(), 9);
    EXPECT_EQ(bar->ShapeFigure(), TShape::Figure::Rectangle);
    EXPECT_EQ(bar->BrushColor(), QColor(0, 0, 128));
    EXPECT_EQ(bar->PenColor(), QColor(0, 0, 0));
    EXPECT_EQ(stack.indexOf(bar), k - 1);
  }
  // The axes come directly after the 25 bars and so paint over them where they meet.
  EXPECT_EQ(stack.indexOf(form->Shape35), 25);
  EXPECT_EQ(stack.indexOf(form->Shape36), 26);
}

TEST_F(LayoutTest, LabelsShapesAndBevelsPaintInRowOrderUnderTheOtherControls) {
  // Expected stacking per parent: the drawn controls in row order, then the
  // others in row order.
  std::map<QString, std::vector<QString>> drawn, over;
  // Splits the rows by parent into two lists, each keeping the row order. For the window itself,
  // the rows name the panels first, yet the expected stack begins with the six labels from
  // minLabel to Label34 and only then has Panel5 to Panel9 and TrackBar1.
  for (const Expected& e : Layout())
    (LiesOver(e.kind) ? over : drawn)[e.parent].push_back(e.name);
  // Going through the drawn controls reaches every parent, as each has at least one label or shape
  // in the table.
  for (auto& [parent, names] : drawn) {
    SCOPED_TRACE(parent.toStdString());
    std::vector<QString> expected = names;
    // Indexing creates an empty list for a parent without such controls, as with Panel6 and
    // Panel8, and then nothing is appended.
    expected.insert(expected.end(), over[parent].begin(), over[parent].end());
    // The window's client area has no panel name to search by, so it is reached as the parent of a
    // window-level control.
    const QWidget* holder = parent.isEmpty() ? form->Panel5->parentWidget()
                                             : form->findChild<TPanel*>(parent)->Client();
    std::vector<QString> actual;
    // Children that are not widgets have no place in the stack, and the bars have no rows to
    // compare with, so both are left out.
    for (QObject* child : holder->children())
      if (child->isWidgetType() && !child->objectName().startsWith("gBar"))
        actual.push_back(child->objectName());
    EXPECT_EQ(actual, expected);
  }
}

TEST_F(LayoutTest, TextsFontsAndColours) {
  struct Text {
    // A pointer to member, bound to this test's window by (*form).*t.label in the loop.
    TLabel* TForm1::*label;
    const char* caption;
    int pixels;
    QColor colour;
  };
  const QColor green(0, 128, 0), black(0, 0, 0);
  // Captions are compared exactly, so the trailing space in "Mean-centred " counts: Label18 and
  // Label89 have it, Label14 does not.
  const Text texts[] = {
      {&TForm1::Label8, "QTL parameters", 16, green}, {&TForm1::Label7, "Allele", 16, green},
      {&TForm1::Label23, "frequencies", 16, green},   {&TForm1::Label15, "values", 16, green},
      {&TForm1::Label12, "Genetic", 16, green},       {&TForm1::Label1, "Genotypic", 16, green},
      {&TForm1::Label2, "Variance", 16, green},       {&TForm1::Label10, "Components", 16, green},
      {&TForm1::minLabel, "-4", 16, black},           {&TForm1::Label31, "0", 16, black},
      {&TForm1::maxLabel, "+4", 16, black},           {&TForm1::Label33, "1", 11, black},
      {&TForm1::Label16, "Scale of histrogram x-axis", 11, black},
      {&TForm1::Label34, "10", 11, black},            {&TForm1::Label14, "Mean-centred", 11, black},
      {&TForm1::Label18, "Mean-centred ", 11, black}, {&TForm1::Label89, "Mean-centred ", 11, black},
      {&TForm1::Label20, "genotype frequency", 11, black},
      {&TForm1::Label107, "Genetic Values", 11, black}, {&TForm1::Label24, "Total", 11, black},
      {&TForm1::proSpecVarlabel, "0.20", 11, black},
  };
  for (const Text& t : texts) {
    TLabel* label = (*form).*t.label;
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->Caption(), t.caption);
    // QFont::family() returns the family asked for, not the one the system matched to it, so this
    // checks the setting and not what is installed.
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    // Also proves that the size was set in pixels: for a font sized in points, pixelSize() is -1.
    EXPECT_EQ(label->font().pixelSize(), t.pixels);
    EXPECT_FALSE(label->font().bold() || label->font().italic() || label->font().underline());
    EXPECT_EQ(label->palette().color(label->foregroundRole()), t.colour);
  }
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_EQ(form->Gene->count(), 2);
  EXPECT_EQ(form->Gene->item(0)->text(), "Gene A");
  EXPECT_EQ(form->Gene->item(1)->text(), "Gene B");
  EXPECT_EQ(form->gALL->text(), "All");
  // The circles beside these buttons stand in for a caption, which is why the accessible names are
  // checked separately.
  for (TRadioButton* b : {form->gA11, form->gA12, form->gA22, form->gB11, form->gB12, form->gB22})
    EXPECT_TRUE(b->text().isEmpty());
}

TEST_F(LayoutTest, CirclesMarksAndBevels) {
  const QColor red(255, 0, 0), white(255, 255, 255), blue(0, 0, 255), green(0, 128, 0),
      black(0, 0, 0);
  using F = TShape::Figure;
  struct Look {
    TShape* TForm1::*shape;
    F figure;
    // Empty means the figure is not filled and the panel shows through; the render test confirms
    // this inside Shape5.
    std::optional<QColor> fill;
    QColor outline;
  };
  const Look looks[] = {
      // Allele A1 is red, A2 white; genotypes A2A2, A1A2, A1A1 in every place.
      {&TForm1::Shape15, F::Circle, white, black}, {&TForm1::Shape16, F::Circle, red, black},
      {&TForm1::Shape17, F::Circle, white, black}, {&TForm1::Shape18, F::Circle, white, black},
      {&TForm1::Shape19, F::Circle, white, black}, {&TForm1::Shape20, F::Circle, red, black},
      {&TForm1::Shape22, F::Circle, red, black},   {&TForm1::Shape21, F::Circle, white, black},
      {&TForm1::Shape24, F::Circle, red, black},   {&TForm1::Shape23, F::Circle, red, black},
      {&TForm1::Shape1, F::Circle, white, black},  {&TForm1::Shape2, F::Circle, white, black},
      {&TForm1::Shape4, F::Circle, red, black},    {&TForm1::Shape3, F::Circle, white, black},
      {&TForm1::Shape13, F::Circle, white, black}, {&TForm1::Shape14, F::Circle, red, black},
      {&TForm1::Shape9, F::Circle, red, black},    {&TForm1::Shape10, F::Circle, red, black},
      {&TForm1::Shape28, F::Circle, white, black}, {&TForm1::Shape29, F::Circle, white, black},
      {&TForm1::Shape30, F::Circle, white, black}, {&TForm1::Shape31, F::Circle, red, black},
      {&TForm1::Shape32, F::Circle, red, black},   {&TForm1::Shape33, F::Circle, red, black},
      {&TForm1::Shape8, F::Circle, white, black},  {&TForm1::Shape26, F::Circle, white, black},
      {&TForm1::Shape12, F::Circle, white, black}, {&TForm1::Shape25, F::Circle, red, black},
      {&TForm1::Shape11, F::Circle, red, black},   {&TForm1::Shape27, F::Circle, red, black},
      // The legend marks in the colours of the plot's series.
      {&TForm1::Shape6, F::Rectangle, red, red},
      {&TForm1::Shape5, F::Rectangle, std::nullopt, blue},
      {&TForm1::Shape7, F::Rectangle, std::nullopt, green},
      {&TForm1::Shape34, F::Rectangle, red, red},
      {&TForm1::Shape37, F::Rectangle, std::nullopt, green},
      // The histogram's axes.
      {&TForm1::Shape35, F::Rectangle, white, black},
      {&TForm1::Shape36, F::Rectangle, white, black},
  };
  for (const Look& l : looks) {
    TShape* s = (*form).*l.shape;
    SCOPED_TRACE(s->objectName().toStdString());
    EXPECT_EQ(s->ShapeFigure(), l.figure);
    EXPECT_EQ(s->BrushColor(), l.fill);
    EXPECT_EQ(s->PenColor(), l.outline);
  }
  EXPECT_EQ(form->Bevel1->BevelShape(), TBevel::Shape::Box);
  EXPECT_EQ(form->Bevel1->BevelStyle(), TBevel::Style::Raised);
  EXPECT_EQ(form->Bevel2->BevelShape(), TBevel::Shape::TopLine);
  EXPECT_EQ(form->Bevel2->BevelStyle(), TBevel::Style::Lowered);
}

TEST_F(LayoutTest, SettingsAndStatesAfterStartUp) {
  struct Bar {
    // The common base of scroll bars and track bars, so that one table serves both kinds.
    QAbstractSlider* bar;
    int min, max, position;
  };
  // Start-up positions, not values: 50 means 0.50 for a and 0.500 for p, but 0.00 for d, whose
  // zero lies in the middle of its bar. Position 10 of proSpecVarBar goes with the caption 0.20.
  const Bar bars[] = {
      {form->aBar, 0, 100, 50},          {form->dBar, 0, 100, 50},
      {form->pBar, 0, 100, 50},          {form->proSpecVarBar, 0, 20, 10},
      {form->TrackBar1, 1, 10, 4},
  };
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.bar->objectName().toStdString());
    EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(b.bar->minimum(), b.min);
    EXPECT_EQ(b.bar->maximum(), b.max);
    EXPECT_EQ(b.bar->value(), b.position);
  }
  EXPECT_EQ(form->TrackBar1->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(form->TrackBar1->tickInterval(), 1);
  EXPECT_EQ(form->proSpecVarBar->tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(form->Gene->ItemIndex(), 0);
  EXPECT_EQ(form->Gene->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_TRUE(form->gALL->Checked());
  for (TRadioButton* b : {form->gA11, form->gA12, form->gA22, form->gB11, form->gB12, form->gB22})
    EXPECT_FALSE(b->Checked()) << b->objectName().toStdString();
  for (TEdit* e : form->findChildren<TEdit*>()) {
    EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    // Read-only boxes must still take the focus by click and by Tab; TabRing counts on them as
    // stops.
    EXPECT_EQ(e->focusPolicy(), Qt::StrongFocus) << e->objectName().toStdString();
  }
}

TEST_F(LayoutTest, EveryControlWithoutVisibleTextHasAnAccessibleName) {
  // Named in full: its caption is as short as the languages' words allow.
  EXPECT_EQ(form->gALL->accessibleName(), "all individuals");
  // The digits in the button names run opposite to the alleles: gA11 selects A2A2 and gA22 selects
  // A1A1, matching the white and red circles beside them. The value boxes do not have this twist,
  // as a1a1Box is the frequency of A1A1.
  EXPECT_EQ(form->gA11->accessibleName(), "Gene A: A2A2");
  EXPECT_EQ(form->gA12->accessibleName(), "Gene A: A1A2");
  EXPECT_EQ(form->gA22->accessibleName(), "Gene A: A1A1");
  EXPECT_EQ(form->gB11->accessibleName(), "Gene B: A2A2");
  EXPECT_EQ(form->gB12->accessibleName(), "Gene B: A1A2");
  EXPECT_EQ(form->gB22->accessibleName(), "Gene B: A1A1");
  EXPECT_EQ(form->a1a1Box->accessibleName(), "Frequency of A1A1");
  EXPECT_EQ(form->qtlDVarB->accessibleName(), "Dominance variance of Gene B");
  std::set<QString> names;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    // gALL among the filter buttons too: its caption is too short to name it.
    const bool unnamedByText = qobject_cast<TEdit*>(w) || qobject_cast<TScrollBar*>(w) ||
                               qobject_cast<TTrackBar*>(w) || qobject_cast<TListBox*>(w) ||
                               qobject_cast<TPaintBox*>(w) || qobject_cast<TRadioButton*>(w);
    // Labels, shapes, bevels and panels are passed over; only the kinds listed above need a name.
    if (!unnamedByText) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    // insert() reports false in second when the name is already in the set, so this catches
    // duplicates across all the kinds.
    EXPECT_TRUE(names.insert(w->accessibleName()).second) << "two controls share a name";
  }
}

// ------------------------------------------------------------ tab order

std::vector<QString> WalkTabRing(Qt::KeyboardModifiers modifiers, int presses) {
  // Records the focus after each press, so the starting control appears only if the walk comes
  // back to it. The key goes to whichever control has the focus at that moment, as from a
  // keyboard.
  std::vector<QString> visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  return visited;
}

// The radio buttons are one stop, represented by the checked one, which is gALL at start-up; the
// other six are therefore absent.
const std::vector<QString> TabRing = {
    "Gene",       "aBar",      "dBar",     "pBar",     "a1a1Box",       "a1a2Box",
    "a2a2Box",    "minusaBox", "dBox",     "plusaBox", "meanplusaBox",  "meandBox",
    "meanminusaBox", "gfminaBox", "gfdBox", "gfplusaBox", "GPPopBox",   "GPopBox",
    "totvalBox",  "PPopBox",   "p1Box",    "p2Box",    "dlabel",        "alabel",
    "gALL",       "proSpecVarBar", "qtlVarA", "qtlVarB", "qtlDVarA",    "qtlDVarB",
    "TrackBar1",
};

TEST_F(LayoutTest, TabWalksTheWholeRingBothWays) {
  ShowAndActivate();
  // The expected lists are relative to this starting point, so a wrong start would make both
  // comparisons meaningless.
  ASSERT_EQ(QApplication::focusWidget(), form->Gene);  // the first tab stop

  const int n = static_cast<int>(TabRing.size());
  std::vector<QString> forward(TabRing.begin() + 1, TabRing.end());
  forward.push_back(TabRing.front());  // wraps around
  EXPECT_EQ(WalkTabRing(Qt::NoModifier, n), forward);

  // The forward walk has ended on Gene again. From there Shift+Tab reaches TrackBar1 first and
  // Gene last, which is the reversed ring with no further shifting.
  std::vector<QString> backward(TabRing.rbegin(), TabRing.rend());
  EXPECT_EQ(WalkTabRing(Qt::ShiftModifier, n), backward);
}

TEST_F(LayoutTest, TabReachesTheRadioButtonCheckedFromCode) {
  ShowAndActivate();
  // Checked by a call, without click or key press: the stop must move with the checked state, not
  // with the user's last action. Only gALL's place in the ring changes its name.
  form->gA12->SetChecked(true);
  std::vector<QString> ring = TabRing;
  std::replace(ring.begin(), ring.end(), QString("gALL"), QString("gA12"));
  std::vector<QString> forward(ring.begin() + 1, ring.end());
  forward.push_back(ring.front());
  EXPECT_EQ(WalkTabRing(Qt::NoModifier, static_cast<int>(ring.size())), forward);
}

// ------------------------------------------------------------ the window

TEST_F(LayoutTest, WindowCaptionSizeAndScrolling) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Ostrelle");
  // Read before the window is shown, while the position is still the one the constructor gave it.
  EXPECT_EQ(form->pos(), QPoint(331, 158));
  ShowAndActivate();
  EXPECT_EQ(form->size(), QSize(617, 436));
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* client = form->Panel5->parentWidget();
  EXPECT_EQ(client->size(), QSize(617, 436));
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());

  // Smaller than the client area in both directions, so both bars are needed.
  form->resize(400, 300);  // smaller: scroll bars
  // Lets the scroll area handle the resize before its bars are queried.
  QApplication::processEvents();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  // The contents keep their design size and are scrolled, not squeezed.
  EXPECT_EQ(client->size(), QSize(617, 436));

  form->resize(900, 600);  // larger: only empty area
  QApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  // In a larger window the contents stay in the top left corner, neither stretched nor centred.
  EXPECT_EQ(client->geometry(), QRect(0, 0, 617, 436));
}

// ------------------------------------------------------------ the render

TEST_F(LayoutTest, OffscreenRenderShowsTheLayout) {
  ShowAndActivate();
  // This format has opaque pixels, so pixel() can be compared directly with qRgb(), which sets
  // full alpha.
  const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Guards the coordinates below, which take one image pixel per window pixel; on a scaled screen
  // the grab would be larger.
  ASSERT_EQ(image.size(), QSize(617, 436));
  const QPalette& pal = form->palette();
  // A pixel of the window at a control's client position plus an offset.
  auto at = [&](QWidget* w, int dx, int dy) {
    return image.pixel(w->mapTo(form.get(), QPoint(dx, dy)));
  };
  struct Pixel {
    const char* what;
    QRgb actual, expected;
  };
  // Offsets are chosen to hit one feature each. Across Panel5's left edge, columns 0 and 1 are the
  // border, 2 the bevel and 4 the face, still short of the first label at 6. Column 616 is bare
  // window, as Panel8 ends at 359 + 255 = 614. Colours that belong to the theme come from the
  // palette, the others are fixed.
  const Pixel pixels[] = {
      {"red allele circle, centre", at(form->Shape16, 4, 4), qRgb(255, 0, 0)},
      {"white allele circle, centre", at(form->Shape15, 4, 4), qRgb(255, 255, 255)},
      {"circle outline, top", at(form->Shape16, 3, 0), qRgb(0, 0, 0)},
      {"circle corner shows the panel", at(form->Shape16, 0, 0), pal.color(QPalette::Button).rgb()},
      {"genotype filter circle", at(form->Shape33, 4, 4), qRgb(255, 0, 0)},
      {"legend mark, filled", at(form->Shape6, 2, 2), qRgb(255, 0, 0)},
      {"legend mark, outline only", at(form->Shape5, 0, 0), qRgb(0, 0, 255)},
      {"legend mark, inside", at(form->Shape5, 2, 2), pal.color(QPalette::Button).rgb()},
      {"panel border, outer", at(form->Panel5, 0, 50), pal.color(QPalette::Dark).rgb()},
      {"panel border, inner", at(form->Panel5, 1, 50), pal.color(QPalette::Shadow).rgb()},
      {"panel bevel", at(form->Panel5, 2, 50), pal.color(QPalette::Light).rgb()},
      {"panel face", at(form->Panel5, 4, 50), pal.color(QPalette::Button).rgb()},
      {"value box face", at(form->a1a1Box, 3, 3), pal.color(QPalette::Midlight).rgb()},
      {"histogram axis", at(form->Shape36, 50, 0), qRgb(0, 0, 0)},
      {"window face", image.pixel(616, 300), pal.color(QPalette::Button).rgb()},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(p.actual, p.expected) << p.what;

  // The heading font is green; the histogram shows navy bars.
  auto count = [&](QWidget* w, QRgb colour) {
    const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    int n = 0;
    // bottom() and right() are the last row and column inside the rectangle, hence <= in both
    // loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  // Lower bounds, not exact counts: smoothed glyph edges do not have the pure font colour, and the
  // area of the bars depends on the population drawn.
  EXPECT_GT(count(form->Label8, qRgb(0, 128, 0)), 20);
  EXPECT_GT(count(form->Panel8, qRgb(0, 0, 128)), 200);
}

}  // namespace
