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
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "window/controls/bevel.h"
#include "window/controls/label.h"
#include "window/controls/list_box.h"
#include "window/controls/paint_box.h"
#include "window/controls/panel.h"
#include "window/controls/radio_button.h"
#include "window/controls/scroll_bar.h"
#include "window/controls/shape.h"
#include "window/controls/track_bar.h"
#include "window/controls/value_box.h"
#include "window/histogram_bars.h"
#include "window/main_window.h"
#include "window/window_layout.h"

namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TForm1>(); }
  void ShowAndActivate() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  std::unique_ptr<TForm1> form;
};

// ------------------------------------------------------------ the table

// The layout as the design gives it, written out here in the design's own
// forms: the window's and each panel's rows, the grid of the genotypic
// table, the table of allele circles, and the sizes that every control of
// a kind shares.

struct Expected {
  QWidget* (*member)(TForm1&);
  const char* name;
  const char* kind;    // class of the control
  const char* parent;  // panel, or "" for the window itself
  QRect at;            // Left, Top, Width, Height in the parent's client area
};

#define M(x) [](TForm1& f) -> QWidget* { return f.x; }, #x

// Every value box is 36 x 21 pixels; every allele circle 8 x 8.
constexpr int BoxWidth = 36, BoxHeight = 21, CircleSize = 8;

// The circle table: each genotype a pair of allele circles, A1 red and A2
// white. Over the genotypic table and under the plot a pair stands one
// circle above the other (the heterozygote twice, in both orders); beside
// the filter buttons side by side. Genotypes run A2A2, A1A2, A1A1.
struct Circle {
  QWidget* (*member)(TForm1&);
  const char* name;
  const char* parent;
  int left, top;
  bool red;
};

const std::vector<Circle>& Circles() {
  constexpr int tableUpper = 10, tableLower = 19, plotUpper = 259, plotLower = 268;
  static const std::vector<Circle> circles = {
      // The alleles over their frequencies: A2 over p2Box, A1 over p1Box.
      {M(Shape15), "Panel4", 22, 43, false}, {M(Shape16), "Panel4", 64, 43, true},
      // Over the genotypic table's columns.
      {M(Shape17), "Panel3", 92, tableUpper, false},  {M(Shape18), "Panel3", 92, tableLower, false},
      {M(Shape19), "Panel3", 128, tableUpper, false}, {M(Shape20), "Panel3", 128, tableLower, true},
      {M(Shape22), "Panel3", 137, tableUpper, true},  {M(Shape21), "Panel3", 137, tableLower, false},
      {M(Shape24), "Panel3", 170, tableUpper, true},  {M(Shape23), "Panel3", 170, tableLower, true},
      // Under the plot.
      {M(Shape1), "Panel1", 50, plotUpper, false},  {M(Shape2), "Panel1", 50, plotLower, false},
      {M(Shape4), "Panel1", 127, plotUpper, true},  {M(Shape3), "Panel1", 127, plotLower, false},
      {M(Shape13), "Panel1", 138, plotUpper, false}, {M(Shape14), "Panel1", 138, plotLower, true},
      {M(Shape9), "Panel1", 215, plotUpper, true},  {M(Shape10), "Panel1", 215, plotLower, true},
      // Right of the filter buttons of Gene A, then of Gene B.
      {M(Shape28), "Panel7", 28, 70, false}, {M(Shape29), "Panel7", 37, 70, false},
      {M(Shape30), "Panel7", 30, 95, false}, {M(Shape31), "Panel7", 39, 95, true},
      {M(Shape32), "Panel7", 30, 119, true}, {M(Shape33), "Panel7", 39, 119, true},
      {M(Shape8), "Panel7", 68, 69, false},  {M(Shape26), "Panel7", 77, 69, false},
      {M(Shape12), "Panel7", 70, 93, false}, {M(Shape25), "Panel7", 79, 93, true},
      {M(Shape11), "Panel7", 70, 118, true}, {M(Shape27), "Panel7", 79, 118, true},
  };
  return circles;
}

const Circle& CircleNamed(const std::string& name) {
  const std::vector<Circle>& all = Circles();
  return *std::find_if(all.begin(), all.end(), [&](const Circle& c) { return c.name == name; });
}

// A row of a panel's table: a control with its bounds, a value box at its
// place, or a circle of the circle table by name.
struct Row {
  QWidget* (*member)(TForm1&);
  const char* name;
  const char* kind;
  QRect at;
};
Row Box(QWidget* (*member)(TForm1&), const char* name, int left, int top) {
  return {member, name, "TEdit", {left, top, BoxWidth, BoxHeight}};
}
Row CircleRow(const char* name) {
  const Circle& c = CircleNamed(name);
  return {c.member, c.name, "TShape", {c.left, c.top, CircleSize, CircleSize}};
}

// The genotypic table's sixteen boxes: rows of frequencies, values,
// mean-centred values and weighted values; columns A2A2, A1A2, A1A1 and
// the totals, whose boxes of the last two rows stand one pixel higher.
std::vector<Row> GenotypicGrid() {
  const int columnLeft[] = {78, 118, 156, 197};
  const int rowTop[] = {28, 53, 79, 110}, totalTop[] = {28, 53, 78, 109};
  const struct {
    QWidget* (*member)(TForm1&);
    const char* name;
  } grid[4][4] = {
      {{M(a2a2Box)}, {M(a1a2Box)}, {M(a1a1Box)}, {M(PPopBox)}},
      {{M(minusaBox)}, {M(dBox)}, {M(plusaBox)}, {M(totvalBox)}},
      {{M(meanminusaBox)}, {M(meandBox)}, {M(meanplusaBox)}, {M(GPopBox)}},
      {{M(gfminaBox)}, {M(gfdBox)}, {M(gfplusaBox)}, {M(GPPopBox)}},
  };
  std::vector<Row> rows;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      rows.push_back(Box(grid[r][c].member, grid[r][c].name, columnLeft[c], c == 3 ? totalTop[r] : rowTop[r]));
  return rows;
}

// Window-level controls and panel contents in the order of the design's rows.
const std::vector<Expected>& Layout() {
  static const std::vector<Expected> rows = [] {
    std::vector<Expected> all;
    auto add = [&](const char* parent, const std::vector<Row>& panel) {
      for (const Row& r : panel) all.push_back({r.member, r.name, r.kind, parent, r.at});
    };
    add("", {
                {M(Panel5), "TPanel", {0, 0, 145, 153}},
                {M(Panel3), "TPanel", {243, 0, 243, 155}},
                {M(Panel6), "TPanel", {258, 155, 97, 105}},
                {M(Panel4), "TPanel", {145, 0, 98, 153}},
                {M(Panel1), "TPanel", {0, 155, 255, 281}},
                {M(Panel7), "TPanel", {258, 289, 97, 146}},
                {M(Panel8), "TPanel", {359, 156, 255, 226}},
                {M(Panel9), "TPanel", {487, 0, 127, 155}},
                {M(TrackBar1), "TTrackBar", {360, 406, 257, 17}},
                {M(minLabel), "TLabel", {384, 384, 14, 20}},
                {M(Label31), "TLabel", {487, 385, 9, 20}},
                {M(maxLabel), "TLabel", {584, 385, 18, 20}},
                {M(Label33), "TLabel", {364, 422, 6, 13}},
                {M(Label16), "TLabel", {425, 423, 119, 13}},
                {M(Label34), "TLabel", {599, 423, 12, 13}},
            });
    add("Panel5", {
                      {M(Label8), "TLabel", {7, 6, 115, 20}},
                      {M(Label25), "TLabel", {6, 76, 6, 13}},
                      {M(Label28), "TLabel", {7, 100, 6, 13}},
                      {M(Label29), "TLabel", {8, 129, 6, 13}},
                      {M(Gene), "TListBox", {26, 37, 81, 31}},
                      {M(aBar), "TScrollBar", {16, 79, 121, 9}},
                      {M(dBar), "TScrollBar", {16, 103, 121, 9}},
                      {M(pBar), "TScrollBar", {16, 133, 121, 9}},
                  });
    add("Panel4", {
                      CircleRow("Shape15"),
                      CircleRow("Shape16"),
                      {M(Label7), "TLabel", {4, 2, 38, 20}},
                      {M(Label23), "TLabel", {6, 19, 83, 20}},
                      {M(Label15), "TLabel", {7, 93, 45, 20}},
                      {M(Label12), "TLabel", {4, 77, 56, 20}},
                      {M(Label27), "TLabel", {64, 110, 6, 13}},
                      {M(Label26), "TLabel", {23, 110, 6, 13}},
                      Box(M(p1Box), 48, 54),
                      Box(M(p2Box), 8, 54),
                      Box(M(dlabel), 48, 124),
                      Box(M(alabel), 8, 124),
                  });
    std::vector<Row> panel3 = {
        {M(Label5), "TLabel", {4, 32, 58, 13}},
        {M(Label13), "TLabel", {4, 57, 32, 13}},
        {M(Label14), "TLabel", {3, 81, 66, 13}},
        {M(Label18), "TLabel", {2, 104, 69, 13}},
        {M(Label19), "TLabel", {2, 117, 58, 13}},
        {M(Label20), "TLabel", {2, 130, 94, 13}},
    };
    for (const char* circle : {"Shape17", "Shape18", "Shape19", "Shape20", "Shape21", "Shape22", "Shape23", "Shape24"})
      panel3.push_back(CircleRow(circle));
    for (const Row& r : std::vector<Row>{
             {M(Label24), "TLabel", {202, 10, 24, 13}},
             {M(Bevel1), "TBevel", {195, 7, 42, 132}},
             {M(Label1), "TLabel", {4, 4, 72, 20}},
             {M(Shape34), "TShape", {40, 62, 5, 5}},
             {M(Shape37), "TShape", {71, 85, 5, 5}},
         })
      panel3.push_back(r);
    for (const Row& r : GenotypicGrid()) panel3.push_back(r);
    add("Panel3", panel3);
    add("Panel9", {
                      {M(proSpecVarlabel), "TLabel", {53, 119, 21, 13}},
                      {M(Label2), "TLabel", {8, 5, 63, 20}},
                      {M(Label3), "TLabel", {44, 40, 7, 13}},
                      {M(Label4), "TLabel", {91, 40, 7, 13}},
                      {M(Label17), "TLabel", {61, 104, 41, 13}},
                      {M(Label10), "TLabel", {8, 21, 91, 20}},
                      {M(Label11), "TLabel", {14, 104, 41, 13}},
                      {M(Label9), "TLabel", {6, 56, 21, 13}},
                      {M(Label30), "TLabel", {6, 79, 23, 13}},
                      {M(proSpecVarBar), "TTrackBar", {8, 133, 108, 17}},
                      Box(M(qtlVarA), 30, 54),
                      Box(M(qtlVarB), 78, 54),
                      Box(M(qtlDVarA), 30, 77),
                      Box(M(qtlDVarB), 78, 77),
                  });
    add("Panel6", {
                      {M(Bevel2), "TBevel", {6, 25, 81, 1}},
                      {M(Label107), "TLabel", {12, 7, 72, 13}},
                      {M(Label87), "TLabel", {20, 35, 22, 13}},
                      {M(Shape6), "TShape", {10, 39, 5, 5}},
                      {M(Shape5), "TShape", {10, 61, 5, 5}},
                      {M(Label88), "TLabel", {20, 58, 53, 13}},
                      {M(Label89), "TLabel", {20, 80, 69, 13}},
                      {M(Shape7), "TShape", {10, 83, 5, 5}},
                  });
    std::vector<Row> panel1;
    for (const char* circle : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape9", "Shape10", "Shape13", "Shape14"})
      panel1.push_back(CircleRow(circle));
    panel1.push_back({M(GenoBox), "TPaintBox", {8, 5, 237, 251}});
    add("Panel1", panel1);
    std::vector<Row> panel7;
    for (const char* circle : {"Shape28", "Shape29", "Shape30", "Shape31", "Shape32", "Shape33", "Shape8",
                               "Shape11", "Shape12", "Shape25", "Shape26", "Shape27"})
      panel7.push_back(CircleRow(circle));
    for (const Row& r : std::vector<Row>{
             {M(Label21), "TLabel", {7, 44, 36, 13}},
             {M(Label22), "TLabel", {51, 44, 36, 13}},
             {M(gB22), "TRadioButton", {51, 115, 17, 17}},
             {M(gB12), "TRadioButton", {50, 90, 17, 17}},
             {M(gB11), "TRadioButton", {49, 65, 17, 17}},
             {M(gA22), "TRadioButton", {11, 115, 17, 17}},
             {M(gA12), "TRadioButton", {10, 91, 17, 17}},
             {M(gA11), "TRadioButton", {9, 66, 18, 17}},
             {M(gALL), "TRadioButton", {5, 14, 32, 17}},
         })
      panel7.push_back(r);
    add("Panel7", panel7);
    // Panel8 holds gBar1..gBar25 (checked on their own) before these.
    add("Panel8", {
                      {M(Shape35), "TShape", {19, 16, 2, 193}},
                      {M(Shape36), "TShape", {20, 209, 211, 3}},
                  });
    return all;
  }();
  return rows;
}

#undef M

bool IsLabel(const Expected& e) { return std::string(e.kind) == "TLabel"; }

// Controls that are windows of their own and lie over labels, shapes,
// bevels and the paint box.
bool LiesOver(const char* kind) {
  const std::string k = kind;
  return k != "TLabel" && k != "TShape" && k != "TBevel" && k != "TPaintBox";
}

// The panel whose client area holds `w`, or nullptr for the window's own.
QString ParentName(const QWidget* w) {
  const QWidget* holder = w->parentWidget();
  if (auto* panel = qobject_cast<const TPanel*>(holder->parentWidget())) {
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
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), e.name);
    EXPECT_STREQ(w->metaObject()->className(), e.kind);
    EXPECT_EQ(ParentName(w), e.parent);
    EXPECT_TRUE(w->isVisible());
    if (!IsLabel(e)) {
      EXPECT_EQ(w->geometry(), e.at);
      continue;
    }
    // A label keeps its left edge, top and height and sizes to its text,
    // which in Liberation Sans comes close to the width laid out for it.
    auto* label = static_cast<TLabel*>(w);
    EXPECT_EQ(label->geometry().topLeft(), e.at.topLeft());
    EXPECT_EQ(label->height(), e.at.height());
    EXPECT_EQ(label->width(), std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->Caption())));
    EXPECT_LE(std::abs(label->width() - e.at.width()), std::max(2, e.at.width() * 8 / 100));
  }
  // Panels are filled by their client areas, two pixels inside the border.
  for (TPanel* p : form->findChildren<TPanel*>())
    EXPECT_EQ(p->Client()->geometry(), p->rect().adjusted(2, 2, -2, -2)) << p->objectName().toStdString();
}

TEST_F(LayoutTest, NoControlIsMissingFromTheTable) {
  std::set<QString> named;
  for (const Expected& e : Layout()) named.insert(e.name);
  for (int k = 1; k <= 25; ++k) named.insert(QStringLiteral("gBar%1").arg(k));
  std::set<QString> present;
  for (QWidget* w : form->findChildren<QWidget*>())
    if (QString(w->metaObject()->className()).startsWith('T')) present.insert(w->objectName());
  EXPECT_EQ(present, named);
}

// ------------------------------------------------------------ what the layout implies

// Facts that follow from what each part of the window is for, checked on
// the controls as they stand: where a caption or a circle stands beside
// what it names, that nothing lies outside its panel or over another input
// control, and where the histogram's bars stand on its axes.

// The columns a control covers, first to last, and its rows.
struct Span {
  int first, last;
  bool Within(const Span& o) const { return first >= o.first && last <= o.last; }
  bool Meets(const Span& o) const { return first <= o.last && o.first <= last; }
};
Span Columns(const QWidget* w) { return {w->x(), w->x() + w->width() - 1}; }
Span Rows(const QWidget* w) { return {w->y(), w->y() + w->height() - 1}; }

TEST_F(LayoutTest, EveryControlLiesInsideItsPanelAndNoInputControlOverAnother) {
  ShowAndActivate();
  std::map<const QWidget*, std::vector<const QWidget*>> inputs;
  for (const Expected& e : Layout()) {
    SCOPED_TRACE(e.name);
    const QWidget* w = e.member(*form);
    const QRect area = w->parentWidget()->rect();
    EXPECT_TRUE(area.contains(w->geometry())) << "outside its parent's client area";
    if (LiesOver(e.kind) && std::string(e.kind) != "TPanel") inputs[w->parentWidget()].push_back(w);
  }
  for (const auto& [parent, controls] : inputs)
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << controls[i]->objectName().toStdString() << " over " << controls[j]->objectName().toStdString();
  // The panels lie side by side, none over another.
  const QList<TPanel*> panels = form->findChildren<TPanel*>();
  for (qsizetype i = 0; i < panels.size(); ++i)
    for (qsizetype j = i + 1; j < panels.size(); ++j)
      EXPECT_FALSE(panels[i]->geometry().intersects(panels[j]->geometry()))
          << panels[i]->objectName().toStdString() << " over " << panels[j]->objectName().toStdString();
  // The top row from left to right: parameters, allele frequencies, the
  // genotypic table, the variance components.
  const TPanel* topRow[] = {form->Panel5, form->Panel4, form->Panel3, form->Panel9};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(topRow[i]->y(), 0) << topRow[i]->objectName().toStdString();
    if (i > 0) {
      EXPECT_GT(Columns(topRow[i]).first, Columns(topRow[i - 1]).last) << topRow[i]->objectName().toStdString();
    }
  }
}

TEST_F(LayoutTest, CirclesStandOverTheBoxesOfTheirGenotypesAndBesideTheirButtons) {
  // Each circle over the value table lies within its genotype's column of
  // boxes, above the first row.
  const struct {
    const char* circle;
    TEdit* column;
  } over[] = {
      {"Shape17", form->a2a2Box}, {"Shape18", form->a2a2Box}, {"Shape19", form->a1a2Box}, {"Shape20", form->a1a2Box},
      {"Shape21", form->a1a2Box}, {"Shape22", form->a1a2Box}, {"Shape23", form->a1a1Box}, {"Shape24", form->a1a1Box},
      // The white allele A2 over q, the red allele A1 over p.
      {"Shape15", form->p2Box},   {"Shape16", form->p1Box},
  };
  for (const auto& o : over) {
    SCOPED_TRACE(o.circle);
    const QWidget* c = CircleNamed(o.circle).member(*form);
    EXPECT_EQ(c->parentWidget(), o.column->parentWidget());
    EXPECT_TRUE(Columns(c).Within(Columns(o.column)));
    EXPECT_LT(Rows(c).last, Rows(o.column).first);
  }
  // The three genotypes under the plot, left to right, below it.
  const std::vector<std::vector<const char*>> underPlot = {{"Shape1", "Shape2"},
                                                           {"Shape3", "Shape4", "Shape13", "Shape14"},
                                                           {"Shape9", "Shape10"}};
  int rightOfPrevious = -1;
  for (const auto& genotype : underPlot) {
    int right = -1;
    for (const char* name : genotype) {
      const QWidget* c = CircleNamed(name).member(*form);
      EXPECT_GT(Rows(c).first, Rows(form->GenoBox).last) << name;
      EXPECT_GT(Columns(c).first, rightOfPrevious) << name;
      right = std::max(right, Columns(c).last);
    }
    rightOfPrevious = right;
  }
  // Beside each filter button, on its row and right of it, the pair of its
  // genotype; under each gene's caption its column of buttons.
  const struct {
    TRadioButton* button;
    const char *left, *right;
    TLabel* gene;
  } beside[] = {
      {form->gA11, "Shape28", "Shape29", form->Label21}, {form->gA12, "Shape30", "Shape31", form->Label21},
      {form->gA22, "Shape32", "Shape33", form->Label21}, {form->gB11, "Shape8", "Shape26", form->Label22},
      {form->gB12, "Shape12", "Shape25", form->Label22}, {form->gB22, "Shape11", "Shape27", form->Label22},
  };
  for (const auto& b : beside) {
    SCOPED_TRACE(b.button->objectName().toStdString());
    const QWidget* left = CircleNamed(b.left).member(*form);
    const QWidget* right = CircleNamed(b.right).member(*form);
    EXPECT_GT(Columns(left).first, Columns(b.button).last);
    EXPECT_GT(Columns(right).first, Columns(left).last);
    EXPECT_TRUE(Rows(left).Within(Rows(b.button)));
    EXPECT_TRUE(Rows(right).Within(Rows(b.button)));
    EXPECT_GT(Rows(b.button).first, Rows(b.gene).last);
    EXPECT_TRUE(Columns(b.button).Meets(Columns(b.gene)));
  }
}

TEST_F(LayoutTest, CaptionsStandBesideWhatTheyName) {
  // Captions take the width of their text in the window's font, so a
  // caption beside a control is held to start left of it.
  // The letters a, d and p on the row of their bars, left of them.
  const std::pair<TLabel*, TScrollBar*> letters[] = {
      {form->Label25, form->aBar}, {form->Label28, form->dBar}, {form->Label29, form->pBar}};
  for (const auto& [label, bar] : letters) {
    SCOPED_TRACE(bar->objectName().toStdString());
    EXPECT_LT(Columns(label).first, Columns(bar).first);
    EXPECT_TRUE(Rows(label).Meets(Rows(bar)));
  }
  // Captions over the columns they head: a and d over their boxes, A and B
  // over the variance columns of their genes, Total over the totals.
  const std::pair<QWidget*, QWidget*> heads[] = {
      {form->Label26, form->alabel},  {form->Label27, form->dlabel},  {form->Label3, form->qtlVarA},
      {form->Label3, form->qtlDVarA}, {form->Label4, form->qtlVarB},  {form->Label4, form->qtlDVarB},
      {form->Label24, form->PPopBox}, {form->Label24, form->GPPopBox},
  };
  for (const auto& [label, box] : heads) {
    SCOPED_TRACE(label->objectName().toStdString() + " over " + box->objectName().toStdString());
    EXPECT_TRUE(Columns(label).Within(Columns(box)));
    EXPECT_LT(Rows(label).last, Rows(box).first);
  }
  // Captions left of the rows they head.
  const std::pair<QWidget*, QWidget*> rowHeads[] = {
      {form->Label9, form->qtlVarA},     {form->Label30, form->qtlDVarA},     {form->Label5, form->a2a2Box},
      {form->Label13, form->minusaBox},  {form->Label14, form->meanminusaBox}, {form->Label19, form->gfminaBox},
  };
  for (const auto& [label, box] : rowHeads) {
    SCOPED_TRACE(label->objectName().toStdString() + " beside " + box->objectName().toStdString());
    EXPECT_LT(Columns(label).first, Columns(box).first);
    EXPECT_TRUE(Rows(label).Meets(Rows(box)));
  }
  // The Total column's frame holds its four boxes.
  for (TEdit* box : {form->PPopBox, form->totvalBox, form->GPopBox, form->GPPopBox})
    EXPECT_TRUE(form->Bevel1->geometry().contains(box->geometry())) << box->objectName().toStdString();
}

TEST_F(LayoutTest, HistogramBarsStandSideBySideOnTheXAxis) {
  ShowAndActivate();
  // 25 bars of 9 columns, each sharing its last column with the next one's
  // first: together columns 26 to 226, right of the y-axis and over the
  // x-axis, whose rows hold the base line 210.
  const QWidget* yAxis = form->Shape35;
  const QWidget* xAxis = form->Shape36;
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    const TShape* bar = form->gBar[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(Columns(bar).last - Columns(bar).first + 1, 9);
    if (k > 1) {
      EXPECT_EQ(Columns(bar).first, Columns(form->gBar[static_cast<std::size_t>(k - 2)]).last);
    }
    EXPECT_TRUE(Columns(bar).Within(Columns(xAxis)));
    EXPECT_GT(Columns(bar).first, Columns(yAxis).last);
  }
  EXPECT_EQ(Columns(form->gBar[0]).first, 26);
  EXPECT_EQ(Columns(form->gBar[24]).last, 226);
  EXPECT_TRUE(Rows(xAxis).Meets({210, 210}));
  EXPECT_LT(Rows(yAxis).last, Rows(xAxis).first);
  // A bar of the full 200 pixels on the base line stays inside the panel;
  // before the first histogram the bars lie below what the panel shows.
  EXPECT_TRUE(form->Panel8->Client()->rect().contains(QRect(26, 210 - 200, 9, 200)));
}

// The class that a point of the histogram's client area lies over: every
// column of a bar is its class, the one it shares with the next bar the
// next bar's; beside the bars, above the panel and on the base line, none.
TEST_F(LayoutTest, APointOfTheHistogramBelongsToTheBarUnderIt) {
  for (int k = 1; k <= 25; ++k) {
    const TShape* bar = form->gBar[static_cast<std::size_t>(k - 1)];
    for (int x = bar->x(); x < bar->x() + bar->width(); ++x) {
      const int expected = x == bar->x() + bar->width() - 1 && k < 25 ? k + 1 : k;
      EXPECT_EQ(HistogramBars::ClassAt(QPoint(x, 150)), expected) << "column " << x;
    }
  }
  const struct {
    QPoint at;
    std::optional<int> k;
  } edges[] = {
      {{25, 150}, std::nullopt}, {{26, 150}, 1},  {{226, 150}, 25}, {{227, 150}, std::nullopt},
      {{100, 0}, 10},            {{100, -1}, std::nullopt},           {{100, 209}, 10},
      {{100, 210}, std::nullopt}, {{226, 209}, 25}, {{26, 0}, 1},
  };
  for (const auto& e : edges) EXPECT_EQ(HistogramBars::ClassAt(e.at), e.k) << e.at.x() << "," << e.at.y();
}

TEST_F(LayoutTest, HistogramBarsAreNavyRectanglesUnderTheAxes) {
  const QWidget* client = form->Panel8->Client();
  const QObjectList& stack = client->children();  // lowest first
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    TShape* bar = form->gBar[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(bar->objectName(), QStringLiteral("gBar%1").arg(k));
    EXPECT_EQ(bar->parentWidget(), client);
    EXPECT_EQ(bar->x(), 26 + 8 * (k - 1));
    EXPECT_EQ(bar->width(), 9);
    EXPECT_EQ(bar->ShapeFigure(), TShape::Figure::Rectangle);
    EXPECT_EQ(bar->BrushColor(), QColor(0, 0, 128));
    EXPECT_EQ(bar->PenColor(), QColor(0, 0, 0));
    EXPECT_EQ(stack.indexOf(bar), k - 1);
  }
  EXPECT_EQ(stack.indexOf(form->Shape35), 25);
  EXPECT_EQ(stack.indexOf(form->Shape36), 26);
}

TEST_F(LayoutTest, LabelsShapesAndBevelsPaintInRowOrderUnderTheOtherControls) {
  // Expected stacking per parent: the drawn controls in row order, then the
  // others in row order.
  std::map<QString, std::vector<QString>> drawn, over;
  for (const Expected& e : Layout())
    (LiesOver(e.kind) ? over : drawn)[e.parent].push_back(e.name);
  for (auto& [parent, names] : drawn) {
    SCOPED_TRACE(parent.toStdString());
    std::vector<QString> expected = names;
    expected.insert(expected.end(), over[parent].begin(), over[parent].end());
    const QWidget* holder = parent.isEmpty() ? form->Panel5->parentWidget()
                                             : form->findChild<TPanel*>(parent)->Client();
    std::vector<QString> actual;
    for (QObject* child : holder->children())
      if (child->isWidgetType() && !child->objectName().startsWith("gBar"))
        actual.push_back(child->objectName());
    EXPECT_EQ(actual, expected);
  }
}

TEST_F(LayoutTest, TextsFontsAndColours) {
  struct Text {
    TLabel* TForm1::*label;
    const char* caption;
    int pixels;
    QColor colour;
  };
  const QColor green(0, 128, 0), black(0, 0, 0);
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
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    EXPECT_EQ(label->font().pixelSize(), t.pixels);
    EXPECT_FALSE(label->font().bold() || label->font().italic() || label->font().underline());
    EXPECT_EQ(label->palette().color(label->foregroundRole()), t.colour);
  }
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_EQ(form->Gene->count(), 2);
  EXPECT_EQ(form->Gene->item(0)->text(), "Gene A");
  EXPECT_EQ(form->Gene->item(1)->text(), "Gene B");
  EXPECT_EQ(form->gALL->text(), "All");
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
    std::optional<QColor> fill;
    QColor outline;
  };
  const Look looks[] = {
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
  // Allele A1 is red, A2 white, every circle outlined in black.
  for (const Circle& c : Circles()) {
    auto* s = static_cast<TShape*>(c.member(*form));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s->ShapeFigure(), F::Circle);
    EXPECT_EQ(s->BrushColor(), c.red ? red : white);
    EXPECT_EQ(s->PenColor(), black);
  }
  EXPECT_EQ(form->Bevel1->BevelShape(), TBevel::Shape::Box);
  EXPECT_EQ(form->Bevel1->BevelStyle(), TBevel::Style::Raised);
  EXPECT_EQ(form->Bevel2->BevelShape(), TBevel::Shape::TopLine);
  EXPECT_EQ(form->Bevel2->BevelStyle(), TBevel::Style::Lowered);
}

TEST_F(LayoutTest, SettingsAndStatesAfterStartUp) {
  struct Bar {
    QAbstractSlider* bar;
    int min, max, position;
  };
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
    EXPECT_EQ(e->focusPolicy(), Qt::StrongFocus) << e->objectName().toStdString();
  }
}

TEST_F(LayoutTest, EveryControlWithoutVisibleTextHasAnAccessibleName) {
  // Named in full: its caption is as short as the languages' words allow.
  EXPECT_EQ(form->gALL->accessibleName(), "all individuals");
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
    if (!unnamedByText) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_TRUE(names.insert(w->accessibleName()).second) << "two controls share a name";
  }
}

// ------------------------------------------------------------ tab order

std::vector<QString> WalkTabRing(Qt::KeyboardModifiers modifiers, int presses) {
  std::vector<QString> visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  return visited;
}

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
  ASSERT_EQ(QApplication::focusWidget(), form->Gene);  // the first tab stop

  const int n = static_cast<int>(TabRing.size());
  std::vector<QString> forward(TabRing.begin() + 1, TabRing.end());
  forward.push_back(TabRing.front());  // wraps around
  EXPECT_EQ(WalkTabRing(Qt::NoModifier, n), forward);

  std::vector<QString> backward(TabRing.rbegin(), TabRing.rend());
  EXPECT_EQ(WalkTabRing(Qt::ShiftModifier, n), backward);
}

TEST_F(LayoutTest, TabReachesTheRadioButtonCheckedFromCode) {
  ShowAndActivate();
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
  EXPECT_EQ(form->pos(), QPoint(331, 158));
  ShowAndActivate();
  EXPECT_EQ(form->size(), QSize(617, 436));
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* client = form->Panel5->parentWidget();
  EXPECT_EQ(client->size(), QSize(617, 436));
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());

  form->resize(400, 300);  // smaller: scroll bars
  QApplication::processEvents();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(client->size(), QSize(617, 436));

  form->resize(900, 600);  // larger: only empty area
  QApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(client->geometry(), QRect(0, 0, 617, 436));
}

// ------------------------------------------------------------ the render

TEST_F(LayoutTest, OffscreenRenderShowsTheLayout) {
  ShowAndActivate();
  const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(form->Label8, qRgb(0, 128, 0)), 20);
  EXPECT_GT(count(form->Panel8, qRgb(0, 0, 128)), 200);
}

}  // namespace
