// The window under a finger, touched as a touch screen touches it: Qt's test
// touch screen sends its touches through the window system's input, as a
// real one does, and Qt makes of them what it makes of a real one's.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QToolTip>
#include <QWhatsThis>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fresh_window.h"
#include "histogram.h"
#include "menu_action.h"
#include "population_csv.h"
#include "qstring_in_tests.h"
#include "slider_parts.h"
#include "window/filter_buttons.h"
#include "window/histogram_bars.h"
#include "window/main_window.h"

namespace {

QPointingDevice* TouchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

// What a touch could change: the populations, the bars, the list, the
// filter, the focus and the window's pixels.
struct Window {
  std::int64_t populations;
  std::vector<int> bars;
  int gene;
  std::string checked;
  std::string focus;
  QImage pixels;

  static Window Of(TForm1& form) {
    std::string checked;
    for (TRadioButton* TForm1::*button : FilterButtons)
      if ((form.*button)->Checked()) checked = (form.*button)->objectName().toStdString();
    const QWidget* focus = QApplication::focusWidget();
    return {form.PopulationsDrawn(),
            {form.aBar->Position(), form.dBar->Position(), form.pBar->Position(), form.proSpecVarBar->Position(),
             form.TrackBar1->Position()},
            form.Gene->ItemIndex(),
            checked,
            focus != nullptr ? focus->objectName().toStdString() : std::string(),
            form.grab().toImage()};
  }
};

void ExpectSame(const Window& got, const Window& expected, bool pixels = true) {
  EXPECT_EQ(got.populations, expected.populations);
  EXPECT_EQ(got.bars, expected.bars);
  EXPECT_EQ(got.gene, expected.gene);
  EXPECT_EQ(got.checked, expected.checked);
  EXPECT_EQ(got.focus, expected.focus);
  if (pixels) {
    EXPECT_TRUE(got.pixels == expected.pixels) << "the window's pixels changed";
  }


}

class Touch : public ActiveWindow {
 protected:
  void SetUp() override {
    ActiveWindow::SetUp();
    // Shorter than a platform's, to keep the tests short; the window
    // follows the style hint whatever it is.
    holdTime_ = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(HoldTime);
  }
  void TearDown() override {
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(holdTime_);
    QToolTip::hideText();
    QWhatsThis::hideText();
    ActiveWindow::TearDown();
  }

  static constexpr int HoldTime = 400;

  // `at` in `widget`, in the window's coordinates, where touches land.
  QPoint InWindow(QWidget* widget, QPoint at) const { return widget->mapTo(form.get(), at); }

  void Down(QPoint p) { QTest::touchEvent(form->windowHandle(), TouchScreen()).press(0, p); }
  void Move(QPoint p) { QTest::touchEvent(form->windowHandle(), TouchScreen()).move(0, p); }
  void Up(QPoint p) { QTest::touchEvent(form->windowHandle(), TouchScreen()).release(0, p); }

  void Tap(QPoint p) {
    Down(p);
    Up(p);
  }

  // A finger held at `p` until `shown` holds (within a generous bound), then
  // lifted; returns whether it held.
  bool HoldUntil(QPoint p, const std::function<bool()>& shown) {
    Down(p);
    const bool held = QTest::qWaitFor(shown, 10 * HoldTime);
    Up(p);
    return held;
  }
  bool HoldForToolTip(QPoint p) {
    return HoldUntil(p, [] { return QToolTip::isVisible(); });
  }
  QMenu* HoldForMenu(QPoint p) {
    HoldUntil(p, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // The tooltip that a pointer resting at `p` is given: the help event goes
  // to the control under it, as Qt's own tooltip timer sends it.
  QString PointerToolTip(QPoint p) {
    QWidget* under = form->childAt(p);
    if (under == nullptr) under = form.get();
    QHelpEvent event(QEvent::ToolTip, under->mapFrom(form.get(), p), form->mapToGlobal(p));
    QApplication::sendEvent(under, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return text;
  }

  // Every control that explains itself, at its centre, and the histogram at
  // every bar and beside them.
  std::vector<std::pair<std::string, QPoint>> EveryToolTipPlace() const {
    std::vector<std::pair<std::string, QPoint>> places;
    for (QWidget* w : form->findChildren<QWidget*>())
      if (!w->accessibleDescription().isEmpty())
        places.emplace_back(w->objectName().toStdString(), InWindow(w, w->rect().center()));
    QWidget* client = form->Panel8->Client();
    for (int k = 1; k <= HistClasses; ++k)
      places.emplace_back("class " + std::to_string(k), InWindow(client, QPoint(HistogramBars::Left(k) + 4, 120)));
    places.emplace_back("beside the bars", InWindow(form->Panel8, QPoint(8, 100)));
    return places;
  }

  QPoint GeneB() const {
    QListWidget* list = form->Gene;
    return InWindow(list->viewport(), list->visualItemRect(list->item(1)).center());
  }

 private:
  int holdTime_ = 0;
};

// ------------------------------------------------------------ explanations

TEST_F(Touch, HoldShowsThePointersTooltipAndKeepsItChangingNothing) {
  const Window before = Window::Of(*form);
  for (const auto& [where, p] : EveryToolTipPlace()) {
    SCOPED_TRACE(where);
    const QString expected = PointerToolTip(p);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(HoldForToolTip(p));
    // Lifted, the finger leaves it there.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), expected);
  }
  ExpectSame(Window::Of(*form), before);
}

TEST_F(Touch, LiftedAfterTheExplanationTheFingerAsksForNoMenu) {
  const QPoint p = InWindow(form->qtlVarA, QPoint(10, 8));
  ASSERT_TRUE(HoldForToolTip(p));
  QTest::qWait(3 * HoldTime);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(QToolTip::isVisible());
}

TEST_F(Touch, ATouchOnTheExplanationTakesItAwayAndTouchesNothingUnderIt) {
  const Window before = Window::Of(*form);
  ASSERT_TRUE(HoldForToolTip(InWindow(form->aBar, ScrollBarPart(*form->aBar, QStyle::SC_ScrollBarSlider))));
  QWidget* tip = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QTipLabel")) tip = w;
  ASSERT_NE(tip, nullptr);
  // It lies over the bars below; a tap and a hold on it reach none of them.
  const QPoint on = tip->rect().center();
  QTest::touchEvent(tip->windowHandle(), TouchScreen()).press(0, on);
  QTest::qWait(HoldTime + HoldTime / 2);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(QToolTip::isVisible()) << "it goes when the finger lifts";
  QTest::touchEvent(tip->windowHandle(), TouchScreen()).release(0, on);
  // Gone at once: the next touch there is the window's.
  EXPECT_FALSE(QToolTip::isVisible());
  ExpectSame(Window::Of(*form), before);
  Tap(InWindow(form->dBar, ScrollBarPart(*form->dBar, QStyle::SC_ScrollBarAddLine)));
  EXPECT_EQ(form->dBar->Position(), before.bars[1] + 1);
}

TEST_F(Touch, ShorterThanAHoldIsATap) {
  // Held for most of the hold time on an arrow: one step, no explanation.
  const QPoint arrow = InWindow(form->aBar, ScrollBarPart(*form->aBar, QStyle::SC_ScrollBarAddLine));
  Down(arrow);
  QTest::qWait(HoldTime / 2);
  Up(arrow);
  EXPECT_EQ(form->aBar->Position(), 51);
  QTest::qWait(HoldTime);
  EXPECT_FALSE(QToolTip::isVisible());
}

// A finger that moves no farther than the drag distance in either direction
// and lifts taps where it first touched: on a thumb, which a tap leaves
// where it is.
TEST_F(Touch, AFingerWithinTheDragDistanceTaps) {
  const int slop = QGuiApplication::styleHints()->startDragDistance();
  for (const QPoint moved : {QPoint(slop, 0), QPoint(0, -slop), QPoint(-slop, slop)}) {
    SCOPED_TRACE(testing::Message() << moved.x() << "," << moved.y());
    const Window before = Window::Of(*form);
    const QPoint thumb = InWindow(form->pBar, ScrollBarPart(*form->pBar, QStyle::SC_ScrollBarSlider));
    Down(thumb);
    Move(thumb + moved);
    Up(thumb + moved);
    QApplication::processEvents();
    EXPECT_EQ(form->pBar->Position(), before.bars[2]);
    EXPECT_EQ(form->PopulationsDrawn(), before.populations);
  }
}

TEST_F(Touch, TapOnAValueBoxExplainsItAndTheNextTapTakesItAway) {
  const QPoint box = InWindow(form->qtlVarA, form->qtlVarA->rect().center());
  const QString expected = PointerToolTip(box);
  Tap(box);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), expected);
  // The tap is a click as well: the box has the focus.
  EXPECT_EQ(QApplication::focusWidget(), form->qtlVarA);

  Tap(InWindow(form->aBar, QPoint(form->aBar->width() - 3, 4)));
  EXPECT_EQ(form->aBar->Position(), 51);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// ------------------------------------------------------------ the menu

TEST_F(Touch, LongerHoldOpensTheMenuOfARightClickThere) {
  TShape* tallest = TallestBar(*form);
  const struct {
    const char* where;
    QWidget* widget;
    QPoint at;
    bool whatsThis;  // the control has a What's This text
    QSize picture;
  } places[] = {
      {"the plot", form->GenoBox, form->GenoBox->rect().center(), true, {255, 281}},
      {"a histogram bar", tallest, tallest->rect().center(), true, {255, 249}},
      {"a scroll bar's arrow", form->aBar, {form->aBar->width() - 3, 4}, true, {617, 436}},
      {"a track bar's channel", form->proSpecVarBar, {form->proSpecVarBar->width() - 4, 10}, true, {617, 436}},
      {"a genotype button", form->gB12, {4, 6}, true, {617, 436}},
      {"a heading", form->Label8, {10, 10}, false, {617, 436}},
      {"between the panels", form->ClientArea(), {357, 300}, false, {617, 436}},
  };
  const Window before = Window::Of(*form);
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    QMenu* menu = HoldForMenu(InWindow(p.widget, p.at));
    ASSERT_NE(menu, nullptr);
    // The explanation gave way to the menu.
    EXPECT_FALSE(QToolTip::isVisible());
    QStringList expected = WindowActions;
    if (p.whatsThis) expected = QStringList{"What's This?", ""} + expected;
    EXPECT_EQ(Texts(menu), expected);
    MenuAction(*menu, "Copy picture")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), p.picture);
    // A tap outside closes it, as a click does.
    Tap(InWindow(form->Label8, QPoint(10, 10)));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }
  ExpectSame(Window::Of(*form), before);
}

TEST_F(Touch, ValueBoxMenuKeepsItsEditActions) {
  QMenu* menu = HoldForMenu(InWindow(form->a1a1Box, QPoint(10, 8)));
  ASSERT_NE(menu, nullptr);
  const QStringList texts = Texts(menu);
  ASSERT_GT(texts.size(), WindowActions.size() + 2);
  EXPECT_EQ(texts.mid(0, 2), (QStringList{"What's This?", ""}));
  EXPECT_EQ(texts.mid(texts.size() - WindowActions.size()), WindowActions);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("&Copy"); }));
}

TEST_F(Touch, WhatsThisTappedInTheMenuShowsTheControlsLongerText) {
  const Window before = Window::Of(*form);
  const QPoint at = InWindow(form->pBar, QPoint(60, 4));
  QMenu* menu = HoldForMenu(at);
  ASSERT_NE(menu, nullptr);
  QAction* whatsThis = MenuAction(*menu, "What's This?");
  ASSERT_NE(whatsThis, nullptr);
  // Tapped as a finger taps a menu: Qt's own touch.
  const QPoint item = menu->actionGeometry(whatsThis).center();
  QTest::touchEvent(menu->windowHandle(), TouchScreen()).press(0, item);
  QTest::touchEvent(menu->windowHandle(), TouchScreen()).release(0, item);
  QWidget* shown = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QWhatsThat")) shown = w;
    return shown != nullptr;
  }));
  const QImage touched = shown->grab().toImage();
  const QPoint place = shown->pos();
  QWhatsThis::hideText();
  QApplication::processEvents();

  // The text that Shift+F1 and a click show there.
  QWhatsThis::showText(form->mapToGlobal(at), form->pBar->whatsThis(), form->pBar);
  QWidget* clicked = QApplication::activePopupWidget();
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(place, clicked->pos());
  EXPECT_TRUE(touched == clicked->grab().toImage()) << "another What's This text";
  QWhatsThis::hideText();
  QApplication::processEvents();
  ExpectSame(Window::Of(*form), before);
}

// ------------------------------------------------------------ taps and drags

// A gesture of the finger, and the same one of the mouse, on a fresh window.
struct Gesture {
  const char* what;
  std::function<QPoint(TForm1&)> at;
  std::vector<QPoint> moves;  // relative to `at`; none for a tap
};

class TouchAsMouse : public Touch {
 protected:
  // A fresh window, the active one, with the pointer last seen over a
  // heading: each gesture then starts where the pointer was not, and a
  // control under it shows the pointer over it as Qt tells.
  void Afresh() {
    StartAfresh(form);
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseMove(form->windowHandle(), form->Label8->mapTo(form.get(), QPoint(10, 10)));
  }

  // The window after the finger does `g`, and after the mouse does it,
  // each from a fresh start.
  std::pair<Window, Window> BothWays(const Gesture& g) {
    Afresh();
    const QPoint at = g.at(*form);
    Down(at);
    for (const QPoint& m : g.moves) Move(at + m);
    Up(at + (g.moves.empty() ? QPoint() : g.moves.back()));
    QApplication::processEvents();
    QToolTip::hideText();
    const Window touched = Window::Of(*form);
    const std::string touchedCsv = PopulationCsv(form->PopulationsDrawn());

    Afresh();
    QWindow* window = form->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (const QPoint& m : g.moves) QTest::mouseMove(window, at + m);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + (g.moves.empty() ? QPoint() : g.moves.back()));
    EXPECT_EQ(PopulationCsv(form->PopulationsDrawn()), touchedCsv);
    return {touched, Window::Of(*form)};
  }
};

TEST_F(TouchAsMouse, TapsAndDragsAreTheMouseGestures) {
  // Where each gesture starts, in a fresh window.
  const auto part = [](TScrollBar* TForm1::*bar, QStyle::SubControl sub) {
    return [bar, sub](TForm1& f) { return (f.*bar)->mapTo(&f, ScrollBarPart(*(f.*bar), sub)); };
  };
  const auto thumb = [](TTrackBar* TForm1::*bar) {
    return [bar](TForm1& f) { return (f.*bar)->mapTo(&f, TrackBarHandle(*(f.*bar)).center()); };
  };
  const auto channel = [](TTrackBar* TForm1::*bar) {
    return [bar](TForm1& f) { return (f.*bar)->mapTo(&f, QPoint((f.*bar)->width() - 4, (f.*bar)->height() / 2)); };
  };
  const auto at = [](QWidget* (*widget)(TForm1&), QPoint p) {
    return [widget, p](TForm1& f) { return widget(f)->mapTo(&f, p); };
  };
  const std::vector<QPoint> drag = {{2, 0}, {5, 1}, {9, 0}, {14, 1}, {20, 0}, {27, 0}};
  const std::vector<QPoint> back = {{-3, 0}, {-8, 2}, {-13, 0}, {-19, 0}};
  const Gesture gestures[] = {
      {"tap on a scroll bar's right arrow", part(&TForm1::aBar, QStyle::SC_ScrollBarAddLine), {}},
      {"tap on a scroll bar's left arrow", part(&TForm1::pBar, QStyle::SC_ScrollBarSubLine), {}},
      {"tap on a scroll bar's trough", part(&TForm1::dBar, QStyle::SC_ScrollBarSubPage), {}},
      {"tap on a scroll bar's thumb", part(&TForm1::dBar, QStyle::SC_ScrollBarSlider), {}},
      {"tap on a track bar's channel", channel(&TForm1::proSpecVarBar), {}},
      {"tap on a track bar's thumb", thumb(&TForm1::TrackBar1), {}},
      {"tap on Gene B",
       [](TForm1& f) { return f.Gene->viewport()->mapTo(&f, f.Gene->visualItemRect(f.Gene->item(1)).center()); }, {}},
      {"tap on a genotype button", at([](TForm1& f) -> QWidget* { return f.gB12; }, {4, 6}), {}},
      {"tap on the plot", at([](TForm1& f) -> QWidget* { return f.GenoBox; }, {120, 120}), {}},
      {"tap on a value box", at([](TForm1& f) -> QWidget* { return f.a1a1Box; }, {10, 8}), {}},
      {"tap on a heading", at([](TForm1& f) -> QWidget* { return f.Label8; }, {10, 10}), {}},
      {"drag of a scroll bar's thumb", part(&TForm1::pBar, QStyle::SC_ScrollBarSlider), drag},
      {"drag of a scroll bar's thumb back", part(&TForm1::aBar, QStyle::SC_ScrollBarSlider), back},
      {"drag of a scroll bar's thumb, mostly across it", part(&TForm1::pBar, QStyle::SC_ScrollBarSlider),
       {{2, 6}, {4, 12}, {6, 18}}},
      {"drag of a track bar's thumb", thumb(&TForm1::proSpecVarBar), drag},
      {"drag from a scroll bar's arrow", part(&TForm1::dBar, QStyle::SC_ScrollBarAddLine), back},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    const auto [touched, clicked] = BothWays(g);
    // A dragged thumb ends in the shading of a pointer over it or not as
    // the test's mouse, which lets the window repaint between its moves,
    // happens to leave it; the rest is the same.
    ExpectSame(touched, clicked, g.moves.empty());
  }
}

}  // namespace
