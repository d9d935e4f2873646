// The event rules of the control layer: for every kind of control, what a
// setting from code and each user gesture raise, with the same and with a
// different value.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "slider_parts.h"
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

namespace {

// A shown, active top-level window to put one control in.
class Host {
 public:
  // Waits for the window to become active, as the focus of the controls inside depends on it. A
  // constructor cannot use the ASSERT macros, so a timeout is recorded as a failure and the test
  // goes on.
  Host() {
    window_.resize(300, 100);
    window_.show();
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  QWidget* window() { return &window_; }

 private:
  // Controls are locals with this window as their parent, so a Host must be declared before them.
  // Locals die in reverse order; a window that went first would try to delete children that live
  // on the stack.
  QWidget window_;
};

// Delivers the event straight to the widget and returns once it has been handled, so no focus is
// needed and results can be checked on the next line. The autoRepeat flag is what tells the
// release inside a held key from the real one.
void SendKey(QWidget* w, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(w, &event);
}

void TapKey(QWidget* w, Qt::Key key) {
  SendKey(w, QEvent::KeyPress, key);
  SendKey(w, QEvent::KeyRelease, key);
}

// As in Qt's own events, `held` is the state after the event: a press includes the left button and
// a release no longer does. A move has no button as its cause but still reports the one held down,
// which is what makes it a drag.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void Press(QWidget* w, QPoint pos) { SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton); }
void Move(QWidget* w, QPoint pos) { SendMouse(w, QEvent::MouseMove, pos, Qt::LeftButton); }
void Release(QWidget* w, QPoint pos) { SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::NoButton); }
void Click(QWidget* w, QPoint pos) {
  Press(w, pos);
  Release(w, pos);
}

// Counts the timer events that reach an object: the ticks of a control's
// repeat, so that a test waits for ticks instead of for the clock.
class TimerTicks : public QObject {
 public:
  explicit TimerTicks(QObject* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Counts before the control handles the tick, since a filter sees events first. Returning
    // false passes the tick on; true would swallow it and stop the very repeat being watched.
    if (event->type() == QEvent::Timer) ++count;
    return false;
  }
};

// Long enough for any repeat on a busy machine; a test that passes waits
// only as long as the condition takes.
constexpr int GenerousMs = 30000;

// One row of an event table: a control set to `start`, an action on it,
// the value it holds afterwards (its position or item index), and that
// value as read inside each event it raised.
template <class Control>
struct EventCase {
  const char* what;
  int start;
  std::function<void(Control&)> act;
  int end;
  // In the order raised: {5, 5} is two events at one position, and an empty list means that no
  // event may come.
  std::vector<int> seen;
};

// How the tables below reach a kind of control.
template <class Control>
struct EventAccess {
  std::function<void(Control&)> place;  // geometry, range, items
  // Member pointers let one runner serve controls whose names differ: the bars give SetPosition
  // and OnChange, the list box SetItemIndex and OnClick.
  void (Control::*setStart)(int);
  int (Control::*read)() const;
  std::function<void()> Control::*event;
};

// Runs every case on a new control in a shown window.
template <class Control>
void RunEventTable(const std::vector<EventCase<Control>>& cases, const EventAccess<Control>& access) {
  Host host;
  for (const EventCase<Control>& c : cases) {
    SCOPED_TRACE(c.what);
    // A new control for each row, so that no position, focus or half-finished gesture carries over
    // from the row before.
    Control control(host.window());
    access.place(control);
    control.show();
    (control.*access.setStart)(c.start);
    std::vector<int> seen;
    // Attached only after the control has been placed, shown and set to its start, so that events
    // from the setup stay out of `seen`. Reading the value inside the handler shows that it had
    // already changed when the event was raised.
    control.*access.event = [&] { seen.push_back((control.*access.read)()); };
    c.act(control);
    EXPECT_EQ((control.*access.read)(), c.end);
    EXPECT_EQ(seen, c.seen);
  }
}

// ------------------------------------------------------------ scroll bar

using ScrollBarCase = EventCase<TScrollBar>;

// The event follows the clamped position, not the one asked for: 150 from 0 becomes 100 and raises
// one event, -5 from 7 becomes 0 and raises one, while -5 from 0 changes nothing and raises none.
// Unlike the track bar, this control reports changes from code too, and a key at either end is
// silent.
TEST(ScrollBar, RaisesOnChangeOncePerChangeOfPosition) {
  const std::vector<ScrollBarCase> cases = {
      {"code, new position", 0, [](TScrollBar& b) { b.SetPosition(50); }, 50, {50}},
      {"code, present position", 50, [](TScrollBar& b) { b.SetPosition(50); }, 50, {}},
      {"code, above the range", 0, [](TScrollBar& b) { b.SetPosition(150); }, 100, {100}},
      {"code, below the range at 0", 0, [](TScrollBar& b) { b.SetPosition(-5); }, 0, {}},
      {"code, below the range", 7, [](TScrollBar& b) { b.SetPosition(-5); }, 0, {0}},
      {"key Right", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_Right); }, 11, {11}},
      {"key Down", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_Down); }, 11, {11}},
      {"key Left", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_Left); }, 9, {9}},
      {"key Up", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_Up); }, 9, {9}},
      {"key Left at 0", 0, [](TScrollBar& b) { TapKey(&b, Qt::Key_Left); }, 0, {}},
      {"key Right at 100", 100, [](TScrollBar& b) { TapKey(&b, Qt::Key_Right); }, 100, {}},
      {"key Page Down", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageDown); }, 11, {11}},
      {"key Page Up", 10, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageUp); }, 9, {9}},
      {"key Page Up at 0", 0, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageUp); }, 0, {}},
      {"key Home", 37, [](TScrollBar& b) { TapKey(&b, Qt::Key_Home); }, 0, {0}},
      {"key End", 37, [](TScrollBar& b) { TapKey(&b, Qt::Key_End); }, 100, {100}},
      {"right arrow click", 10,
       [](TScrollBar& b) { Click(&b, ScrollBarPart(b, QStyle::SC_ScrollBarAddLine)); }, 11, {11}},
      {"left arrow click", 10,
       [](TScrollBar& b) { Click(&b, ScrollBarPart(b, QStyle::SC_ScrollBarSubLine)); }, 9, {9}},
      {"left arrow click at 0", 0,
       [](TScrollBar& b) { Click(&b, ScrollBarPart(b, QStyle::SC_ScrollBarSubLine)); }, 0, {}},
      {"trough click right of the thumb", 10,
       [](TScrollBar& b) { Click(&b, ScrollBarPart(b, QStyle::SC_ScrollBarAddPage)); }, 11, {11}},
      {"trough click left of the thumb", 90,
       [](TScrollBar& b) { Click(&b, ScrollBarPart(b, QStyle::SC_ScrollBarSubPage)); }, 89, {89}},
  };
  // Only the geometry is set, so the rows run on the bar's default range and steps. The trough
  // rows start at 10 and 90 to have trough on the side they click.
  RunEventTable(cases, {[](TScrollBar& b) { b.setGeometry(10, 10, 121, 9); }, &TScrollBar::SetPosition,
                        &TScrollBar::Position, &TScrollBar::OnChange});
}

TEST(ScrollBar, PageKeysMoveByThePageStepAndArrowsByTheSingleStep) {
  // The window's bars have a page of 1; a wider page shows which step a key
  // takes.
  const std::vector<ScrollBarCase> cases = {
      {"key Page Up", 50, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageUp); }, 40, {40}},
      {"key Page Down", 50, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageDown); }, 60, {60}},
      {"key Page Up near 0", 4, [](TScrollBar& b) { TapKey(&b, Qt::Key_PageUp); }, 0, {0}},
      {"key Left", 50, [](TScrollBar& b) { TapKey(&b, Qt::Key_Left); }, 49, {49}},
      {"key Right", 50, [](TScrollBar& b) { TapKey(&b, Qt::Key_Right); }, 51, {51}},
  };
  RunEventTable(cases, {[](TScrollBar& b) {
                          b.setGeometry(10, 10, 121, 9);
                          // With this page, Page Up from 4 asks for -6, which is clamped to 0 and
                          // still raises one event because the position changed.
                          b.setPageStep(10);
                        },
                        &TScrollBar::SetPosition, &TScrollBar::Position, &TScrollBar::OnChange});
}

// StrongFocus is tab focus and click focus together, so the policy stands for both and no click is
// sent. The range of 0 to 100 checked here is the one that the event table above relies on for its
// clamping rows.
TEST(ScrollBar, IsATabStopThatTakesTheFocusOnAClick) {
  Host host;
  TScrollBar bar(host.window());
  EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 100);
}

TEST(ScrollBar, SettingThePositionInsideOnChangeNests) {
  // A handler that sets the bar again runs nested, once per real change.
  Host host;
  TScrollBar bar(host.window());
  std::vector<int> seen;
  bar.OnChange = [&] {
    seen.push_back(bar.Position());
    // If setting the present position raised an event, the handler would call itself here without
    // end.
    bar.SetPosition(bar.Position());  // present position: nothing
    // The inner call records 30 before the outer one returns, and 30 fails this condition, so the
    // nesting ends after one level with 20, 30 recorded.
    if (bar.Position() == 20) bar.SetPosition(30);
  };
  bar.SetPosition(20);
  EXPECT_EQ(seen, (std::vector<int>{20, 30}));
  EXPECT_EQ(bar.Position(), 30);
}

// ------------------------------------------------------------ track bar

using TrackBarCase = EventCase<TTrackBar>;

// Setting from code raises nothing here, whereas a user gesture raises one event for each move and
// one more at its end, even if nothing moved. Key Right from 4 thus gives 5, 5, and at 10 just 10.
// A handler on this control must expect the same position more than once.
TEST(TrackBar, RaisesOnChangeForEveryScrollNotification) {
  // Range 1 to 10 on 257 pixels, as the histogram's scale.
  const std::vector<TrackBarCase> cases = {
      {"code, new position", 4, [](TTrackBar& b) { b.SetPosition(7); }, 7, {}},
      {"code, present position", 4, [](TTrackBar& b) { b.SetPosition(4); }, 4, {}},
      {"key Right: move, then end at release", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_Right); },
       5, {5, 5}},
      {"key Down", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_Down); }, 5, {5, 5}},
      {"key Left", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_Left); }, 3, {3, 3}},
      {"key Up", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_Up); }, 3, {3, 3}},
      {"key Page Down moves 2", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_PageDown); }, 6, {6, 6}},
      {"key Page Up moves 2", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_PageUp); }, 2, {2, 2}},
      {"key Page Up near the end is clamped", 2, [](TTrackBar& b) { TapKey(&b, Qt::Key_PageUp); },
       1, {1, 1}},
      {"key Home", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_Home); }, 1, {1, 1}},
      {"key End", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_End); }, 10, {10, 10}},
      {"key Right at the end: only the end notification", 10,
       [](TTrackBar& b) { TapKey(&b, Qt::Key_Right); }, 10, {10}},
      {"key held: each repeat moves, one end at the real release", 4,
       [](TTrackBar& b) {
         // A held key arrives as pairs of release and press marked as repeats. The three presses
         // move from 4 to 5, 6 and 7, the two marked releases raise nothing, and the last,
         // unmarked release adds the second 7.
         SendKey(&b, QEvent::KeyPress, Qt::Key_Right);
         SendKey(&b, QEvent::KeyRelease, Qt::Key_Right, true);
         SendKey(&b, QEvent::KeyPress, Qt::Key_Right, true);
         SendKey(&b, QEvent::KeyRelease, Qt::Key_Right, true);
         SendKey(&b, QEvent::KeyPress, Qt::Key_Right, true);
         SendKey(&b, QEvent::KeyRelease, Qt::Key_Right);
       },
       7, {5, 6, 7, 7}},
      {"other key: nothing", 4, [](TTrackBar& b) { TapKey(&b, Qt::Key_A); }, 4, {}},
      {"channel click right of the thumb", 4,
       [](TTrackBar& b) { Click(&b, QPoint(b.width() - 3, b.height() / 2)); }, 6, {6, 6}},
      {"channel click left of the thumb", 4, [](TTrackBar& b) { Click(&b, QPoint(2, b.height() / 2)); },
       2, {2, 2}},
      {"click on the thumb", 4, [](TTrackBar& b) { Click(&b, TrackBarHandle(b).center()); }, 4, {4}},
      {"drag that keeps the position", 4,
       [](TTrackBar& b) {
         // Taken once, before the drag, because the handle's rectangle follows the position. Two
         // pixels are too few to reach the next position, so the release gives the only event.
         const QPoint c = TrackBarHandle(b).center();
         Press(&b, c);
         Move(&b, c + QPoint(1, 0));
         Move(&b, c + QPoint(2, 0));
         Release(&b, c + QPoint(2, 0));
       },
       4, {4}},
      {"drag by three positions", 4,
       [](TTrackBar& b) {
         const QPoint c = TrackBarHandle(b).center();
         // Ten positions have nine gaps, spread over the width that the thumb leaves free. The
         // division rounds down, so three steps fall short of three whole gaps by less than three
         // pixels, and the drag is still expected to end at 7.
         const int step = (b.width() - TrackBarHandle(b).width()) / 9;  // pixels per position
         Press(&b, c);
         // Moving pixel by pixel takes the thumb through 5 and 6. One jump to the end point could
         // go straight to 7, and their events would be missing.
         for (int dx = 1; dx <= 3 * step; ++dx) Move(&b, c + QPoint(dx, 0));
         Release(&b, c + QPoint(3 * step, 0));
       },
       7, {5, 6, 7, 7}},
  };
  RunEventTable(cases, {[](TTrackBar& b) {
                          b.setGeometry(10, 10, 257, 17);
                          // The range has to be in place before the start value is set, or the
                          // start would be clamped to the old one.
                          b.setRange(1, 10);
                        },
                        &TTrackBar::SetPosition, &TTrackBar::Position, &TTrackBar::OnChange});
}

// The repeat runs on a timer, so the test presses, lets the event loop run until the position is
// reached and only then releases.
TEST(TrackBar, ChannelClickHeldDownPagesUntilTheThumbReachesThePointer) {
  Host host;
  TTrackBar bar(host.window());
  bar.setGeometry(10, 10, 257, 17);
  bar.setRange(1, 10);
  bar.show();
  bar.SetPosition(1);
  std::vector<int> seen;
  bar.OnChange = [&] { seen.push_back(bar.Position()); };
  const QPoint end(bar.width() - 2, bar.height() / 2);
  Press(&bar, end);
  // No event loop has run since the press, so the repeat cannot have ticked yet and this event
  // comes from the press itself.
  EXPECT_EQ(seen, std::vector<int>{3});  // the first page at once
  // Then it repeats until the thumb reaches the end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Position() == 10; }, GenerousMs));
  Release(&bar, end);
  EXPECT_EQ(bar.Position(), 10);
  // Pages of 2 from 1 give 3, 5, 7 and 9, and the next is clamped from 11 to 10. The second 10 is
  // the end notification of the release.
  EXPECT_EQ(seen, (std::vector<int>{3, 5, 7, 9, 10, 10}));
}

TEST(TrackBar, ChannelClickHeldDownStopsOnceTheThumbHasPassedThePointer) {
  Host host;
  TTrackBar bar(host.window());
  bar.setGeometry(10, 10, 257, 17);
  bar.setRange(1, 10);
  bar.show();
  bar.SetPosition(6);
  // Position 6 is set only to learn where its thumb lies. Pages of 2 from 1 stop on odd positions
  // alone, so the thumb never comes to rest on this point and has to jump over it.
  const QPoint pointer = TrackBarHandle(bar).center();  // where the thumb of 6 sits
  bar.SetPosition(1);
  std::vector<int> seen;
  bar.OnChange = [&] { seen.push_back(bar.Position()); };
  // Installed before the press, so that the ticks of the whole repeat are counted.
  TimerTicks ticks(&bar);
  Press(&bar, pointer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Position() == 7; }, GenerousMs));
  // Two more ticks of the repeat, which find the thumb past the pointer.
  const int at7 = ticks.count;
  // Checking as soon as 7 is reached would be too early to notice a further page to 9 or a step
  // back to 5. Counting ticks gives the repeat two real chances to go wrong, however slow the
  // machine is.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count >= at7 + 2; }, GenerousMs));
  Release(&bar, pointer);
  // Pages of 2 jump from 5 over the pointer to 7, and no further either way.
  EXPECT_EQ(bar.Position(), 7);
  // The second 7 is the end notification of the release; the ticks that found the thumb past the
  // pointer raised nothing.
  EXPECT_EQ(seen, (std::vector<int>{3, 5, 7, 7}));
}

// A wheel notch moves by one the way the wheel turns: up and right towards
// the end, down and left towards the start; the deltas of a device that
// inverts them (natural scrolling) are turned back. No end notification
// follows.
TEST(TrackBar, WheelNotchMovesByOneWithoutEndNotification) {
  // Makes the action for one row. The angle and the flag are captured by value because the
  // returned function runs after this one has ended. Qt counts wheel angles in eighths of a
  // degree, so 120 is the usual notch of 15 degrees.
  const auto wheel = [](QPoint angle, bool inverted = false) {
    return [angle, inverted](TTrackBar& b) {
      QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, inverted);
      QApplication::sendEvent(&b, &event);
    };
  };
  // An angle of 240 is taken as two single moves, with an event at 11 and another at 12, not as
  // one move of 2. At the end of the range the wheel raises nothing, whereas a key there still
  // raises its end notification.
  const std::vector<TrackBarCase> cases = {
      {"up", 10, wheel({0, 120}), 11, {11}},
      {"down", 10, wheel({0, -120}), 9, {9}},
      {"left", 10, wheel({120, 0}), 9, {9}},
      {"right", 10, wheel({-120, 0}), 11, {11}},
      {"up, inverted", 10, wheel({0, 120}, true), 9, {9}},
      {"down, inverted", 10, wheel({0, -120}, true), 11, {11}},
      {"left, inverted", 10, wheel({120, 0}, true), 11, {11}},
      {"two notches in one event", 10, wheel({0, 240}), 12, {11, 12}},
      {"half a notch: nothing yet", 10, wheel({0, 60}), 10, {}},
      {"up at the end", 20, wheel({0, 120}), 20, {}},
  };
  RunEventTable(cases, {[](TTrackBar& b) { b.setRange(0, 20); }, &TTrackBar::SetPosition, &TTrackBar::Position,
                        &TTrackBar::OnChange});
}

// ------------------------------------------------------------ radio buttons

TEST(RadioButton, RaisesOnClickWhenTheUserChecksIt) {
  Host host;
  struct Case {
    const char* what;
    std::function<void(TRadioButton& first, TRadioButton& second)> act;
    int firstClicks, secondClicks;
    bool secondChecked;
  };
  // The first button starts out checked in every row, so clicking it changes nothing and is
  // silent. The second reports being checked by mouse, Space or arrow key, but not by code. No row
  // expects a click from the first, which also shows that losing the check is not reported.
  const std::vector<Case> cases = {
      {"user clicks the unchecked button", [](TRadioButton&, TRadioButton& b) { Click(&b, {8, 8}); },
       0, 1, true},
      {"user clicks the checked button", [](TRadioButton& a, TRadioButton&) { Click(&a, {8, 8}); },
       0, 0, false},
      {"code checks the other button", [](TRadioButton&, TRadioButton& b) { b.SetChecked(true); },
       0, 0, true},
      {"Space on the unchecked button", [](TRadioButton&, TRadioButton& b) { TapKey(&b, Qt::Key_Space); },
       0, 1, true},
      {"arrow key from the checked button", [](TRadioButton& a, TRadioButton&) {
         // The arrow key starts from the button that has the focus. It moves on to the second
         // button and checks it, which counts as the user's choice although that button was never
         // clicked.
         a.setFocus();
         QTest::keyClick(&a, Qt::Key_Down);
       },
       0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Qt's radio buttons exclude each other among the children of one parent, so each case gets a
    // parent that holds just these two.
    QWidget group(host.window());
    group.setGeometry(0, 0, 100, 80);
    TRadioButton first(&group), second(&group);
    first.setGeometry(5, 5, 17, 17);
    second.setGeometry(5, 30, 17, 17);
    group.show();
    first.SetChecked(true);
    int firstClicks = 0, secondClicks = 0;
    first.OnClick = [&] { ++firstClicks; };
    second.OnClick = [&] {
      EXPECT_TRUE(second.Checked());  // checked by the time OnClick runs
      ++secondClicks;
    };
    c.act(first, second);
    EXPECT_EQ(firstClicks, c.firstClicks);
    EXPECT_EQ(secondClicks, c.secondClicks);
    EXPECT_EQ(second.Checked(), c.secondChecked);
    EXPECT_NE(first.Checked(), second.Checked());  // one group: exactly one checked
    // Only the checked button is a tab stop.
    EXPECT_EQ(bool(first.focusPolicy() & Qt::TabFocus), first.Checked());
    EXPECT_EQ(bool(second.focusPolicy() & Qt::TabFocus), second.Checked());
  }
}

// ------------------------------------------------------------ list box

TEST(ListBox, RaisesOnClickForUserChoicesOnly) {
  using Case = EventCase<TListBox>;
  // The centre is in viewport coordinates, which is why the mouse events below go to the list's
  // viewport. Rows capture this function by reference, which holds because the table is run before
  // the test returns.
  auto itemCentre = [](TListBox& l, int row) {
    return l.visualItemRect(l.item(row)).center();
  };
  // A click on the item already selected still raises OnClick, so a handler must expect the same
  // index again. Key Down on the last item chooses nothing and raises nothing, and neither does a
  // selection from code.
  const std::vector<Case> cases = {
      {"code selects", 0, [](TListBox& l) { l.SetItemIndex(1); }, 1, {}},
      {"click on another item", 0, [&](TListBox& l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, itemCentre(l, 1)); },
       1, {1}},
      {"click on the selected item", 0,
       [&](TListBox& l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, itemCentre(l, 0)); }, 0, {0}},
      {"drag from the selected item to the other", 0,
       [&](TListBox& l) {
         // The list reports item 0, where the drag starts, and then item 1: one event for each
         // item selected on the way, not one for the whole gesture.
         Press(l.viewport(), itemCentre(l, 0));
         Move(l.viewport(), itemCentre(l, 1));
         Release(l.viewport(), itemCentre(l, 1));
       },
       1, {0, 1}},
      {"Ctrl+click on the selected item keeps it selected", 0,
       [&](TListBox& l) {
         QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, itemCentre(l, 0));
         // Ctrl+click would normally deselect the item in a Qt list with single selection. The
         // index alone might not show that, so the selection is checked as well.
         EXPECT_TRUE(l.item(0)->isSelected());
       },
       0, {0}},
      {"key Down", 0, [](TListBox& l) { QTest::keyClick(&l, Qt::Key_Down); }, 1, {1}},
      {"key Down on the last item", 1, [](TListBox& l) { QTest::keyClick(&l, Qt::Key_Down); }, 1, {}},
  };
  RunEventTable(cases, {[](TListBox& l) {
                          l.setGeometry(10, 10, 81, 31);
                          // The items are added before the start index is set, since that needs a
                          // row to select.
                          l.AddItem("Gene A");
                          l.AddItem("Gene B");
                        },
                        &TListBox::SetItemIndex, &TListBox::ItemIndex, &TListBox::OnClick});
}

// ------------------------------------------------------------ paint box

TEST(PaintBox, PaintsThroughOnPaintAndShowsDrawingsMadeOutsideARepaint) {
  Host host;
  TPaintBox box(host.window());
  box.setGeometry(10, 10, 40, 30);
  int paints = 0;
  box.OnPaint = [&] {
    ++paints;
    box.Canvas().SetBrushColor(QColor(0, 0, 255));
    box.Canvas().Rectangle(0, 0, 10, 10);  // inside a repaint: schedules nothing
  };
  box.show();
  // The first paint comes from the event loop after show, so its number of runs is not fixed; the
  // checks below compare with the count taken here.
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints >= 1; }, GenerousMs));
  const int afterShow = paints;
  // No repaint loop: a repaint that asked for another would run among the
  // events that are waiting now.
  QApplication::processEvents();
  // A second round, for a repaint that was only posted while the first round ran.
  QApplication::processEvents();
  EXPECT_EQ(paints, afterShow);
  EXPECT_EQ(box.Image().size(), QSize(40, 30));

  // A drawing outside a repaint asks for one, and shows up in the box.
  box.OnPaint = [&] { ++paints; };
  box.Canvas().SetBrushColor(QColor(255, 0, 0));
  box.Canvas().Rectangle(20, 10, 30, 20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > afterShow; }, GenerousMs));
  QApplication::processEvents();
  EXPECT_EQ(paints, afterShow + 1);
  // Grabbing paints the box again, which can run OnPaint once more, so the count is checked before
  // this line.
  const QImage shown = box.grab().toImage();
  // The red comes from the drawing made outside a repaint. The blue was drawn by the earlier
  // handler, which has been replaced, so it shows that the image keeps its pixels from one repaint
  // to the next. Nothing was drawn at (35, 25), which still has the face colour.
  EXPECT_EQ(shown.pixel(25, 15), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(35, 25), box.palette().color(QPalette::Button).rgb());

  // A new size makes a new image in the button-face colour.
  box.resize(50, 20);
  EXPECT_EQ(box.Image().size(), QSize(50, 20));
  // This pixel was red before the resize, so the face colour here shows that the old drawing is
  // not carried over.
  EXPECT_EQ(box.Image().pixel(25, 15), box.palette().color(QPalette::Button).rgb());
}

TEST(PaintBox, KeepsItsPixelsSquareAtDoubleDensity) {
  TPaintBox box(nullptr);
  box.resize(10, 10);
  box.Canvas().SetPenColor(QColor(0, 0, 0));
  // The right column and bottom row of a rectangle are left out, so these corners cover one pixel,
  // and that pixel is all outline.
  box.Canvas().Rectangle(4, 4, 5, 5);  // the single pixel (4, 4)
  QImage device(20, 20, QImage::Format_RGB32);
  device.setDevicePixelRatio(2);
  device.fill(Qt::white);
  box.render(&device);
  const QRgb face = box.palette().color(QPalette::Button).rgb();
  for (int y = 6; y < 12; ++y)
    for (int x = 6; x < 12; ++x) {
      // At ratio 2 the drawing pixel 4 covers the device pixels 8 and 9 in both directions. The
      // scan from 6 to 11 takes in two more on each side, where a blurred or shifted pixel would
      // show.
      const bool inside = x >= 8 && x < 10 && y >= 8 && y < 10;
      EXPECT_EQ(device.pixel(x, y), inside ? qRgb(0, 0, 0) : face) << x << "," << y;
    }
}

TEST(PaintBox, RaisesOnClickForAClickInsideIt) {
  Host host;
  TPaintBox box(host.window());
  box.setGeometry(10, 10, 40, 30);
  box.show();
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  Click(&box, {5, 5});
  EXPECT_EQ(clicks, 1);
  Press(&box, {5, 5});
  // The event is still sent to the box, as Qt does while a button is held, but x = 60 lies beyond
  // its width of 40.
  Release(&box, {60, 5});  // released outside: no click
  EXPECT_EQ(clicks, 1);
}

// ------------------------------------------------------------ the others

TEST(Panel, HasASunkenBorderARaisedBevelAndAClientAreaInsideTheBorder) {
  Host host;
  TPanel panel(host.window());
  panel.setGeometry(0, 0, 60, 40);
  panel.show();
  // The border takes two pixels on each side: 60 - 4 = 56 and 40 - 4 = 36.
  EXPECT_EQ(panel.Client()->geometry(), QRect(2, 2, 56, 36));
  const QPalette& pal = panel.palette();
  const QImage image = panel.grab().toImage();
  struct Pixel {
    int x, y;
    QPalette::ColorRole role;
  };
  // Coordinate 10 keeps the probes away from the corners, where two edges meet. The raised bevel
  // lies at 2 and at 57 or 37, the outermost pixels of the client area, so a child placed at the
  // client's corner covers part of it.
  const Pixel pixels[] = {
      {10, 0, QPalette::Dark},   {0, 10, QPalette::Dark},     // outer sunken edge
      {10, 1, QPalette::Shadow}, {1, 10, QPalette::Shadow},   // inner sunken edge
      {10, 39, QPalette::Light}, {59, 10, QPalette::Light},
      {10, 38, QPalette::Midlight}, {58, 10, QPalette::Midlight},
      {10, 2, QPalette::Light},  {2, 10, QPalette::Light},    // raised bevel
      {10, 37, QPalette::Dark},  {57, 10, QPalette::Dark},
      {30, 20, QPalette::Button},                             // the face
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(image.pixel(p.x, p.y), pal.color(p.role).rgb());
  }
}

TEST(Label, WidthFollowsTheCaptionWithTheLeftEdgeKept) {
  Host host;
  TLabel label(host.window());
  // The width of 14 is only a start: setting a caption replaces it with the advance of the text,
  // while the top left corner and the height of 20 must stay.
  label.setGeometry(30, 5, 14, 20);
  label.SetCaption("-4");
  const int narrow = label.width();
  label.SetCaption("-10");
  EXPECT_GT(label.width(), narrow);
  EXPECT_EQ(label.geometry().topLeft(), QPoint(30, 5));
  EXPECT_EQ(label.Height(), 20);
  EXPECT_EQ(label.width(), QFontMetrics(label.font()).horizontalAdvance("-10"));
  EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST(Edit, IsReadOnlyButFocusableSelectableAndCopyable) {
  Host host;
  TEdit edit(host.window());
  edit.setGeometry(10, 10, 36, 21);
  edit.show();
  edit.SetText("0.500");
  EXPECT_EQ(edit.focusPolicy(), Qt::StrongFocus);
  edit.setFocus();
  QTest::keyClicks(&edit, "7");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "0.500");
  // Selecting comes first because copying takes only the selected text.
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit.selectedText(), "0.500");
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "0.500");
}

TEST(Edit, ShowsTheWidestValuesWholeInA36PixelBox) {
  Host host;
  for (const char* text : {"-0.500", "-1.000", "-0.125"}) {
    SCOPED_TRACE(text);
    TEdit edit(host.window());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    edit.setFont(font);
    edit.setGeometry(10, 10, 36, 21);
    edit.show();
    edit.SetText(text);
    const QImage image = edit.grab().toImage();
    // The columns with ink of the text, inside the two-pixel border.
    int first = -1, last = -1;
    // Scans the 36 by 21 box without its border: columns 2 to 33, rows 2 to 18. One dark pixel is
    // enough to count a column, so the inner loop stops there, and `last` ends up as the rightmost
    // column with ink.
    for (int x = 2; x < 34; ++x)
      for (int y = 2; y < 19; ++y)
        if (qGray(image.pixel(x, y)) < 128) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    // The width of the ink itself, without the spacing that an advance includes, because the scan
    // measures ink too.
    const int ink = QFontMetrics(edit.font()).tightBoundingRect(text).width();
    // Without any dark pixel `first` is still -1 and fails here, so an empty box cannot pass.
    EXPECT_GE(first, 2);
    EXPECT_LE(last, 33);
    // One column of tolerance, as a faint edge column can stay above the grey limit of 128: ink of
    // 30 must span at least 29 columns.
    EXPECT_GE(last - first + 1, ink - 1) << "text clipped or scrolled";
  }
}

TEST(Geometry, TopAndHeightEachChangeOneBound) {
  Host host;
  TShape shape(host.window());
  shape.setGeometry(26, 284, 9, 0);
  // Moves the shape and does not stretch it: the height stays 0 and the bottom edge goes along.
  // SetHeight in turn keeps the top and moves the bottom, so a shape that grows upwards needs both
  // calls. A height of 0 is kept as it is, not raised to 1.
  shape.SetTop(110);
  EXPECT_EQ(shape.geometry(), QRect(26, 110, 9, 0));
  shape.SetHeight(100);
  EXPECT_EQ(shape.geometry(), QRect(26, 110, 9, 100));
  EXPECT_EQ(shape.Top(), 110);
  EXPECT_EQ(shape.Height(), 100);
  shape.SetHeight(0);
  EXPECT_EQ(shape.geometry(), QRect(26, 110, 9, 0));
}

TEST(Shape, PaintsRectanglesAndCirclesWithAOnePixelOutline) {
  Host host;
  QWidget parent(host.window());
  parent.setGeometry(0, 0, 40, 20);
  parent.setAutoFillBackground(true);
  QPalette pal = parent.palette();
  // None of the shapes is given this colour, so a probe that reads (1, 2, 3) lies where no shape
  // has painted.
  pal.setColor(QPalette::Window, QColor(1, 2, 3));
  parent.setPalette(pal);
  TShape bar(&parent), circle(&parent), outline(&parent);
  bar.setGeometry(0, 0, 9, 6);
  bar.SetBrushColor(QColor(0, 0, 128));
  circle.setGeometry(10, 0, 8, 8);
  circle.SetFigure(TShape::Figure::Circle);
  circle.SetBrushColor(QColor(255, 0, 0));
  outline.setGeometry(20, 0, 5, 5);
  // No brush means no fill: the parent shows through at (22, 2), inside the outline.
  outline.SetBrushColor(std::nullopt);
  outline.SetPenColor(QColor(0, 128, 0));
  const QImage image = parent.grab().toImage();
  struct Pixel {
    int x, y;
    QColor colour;
  };
  // The bar is 9 by 6, so its outline ends at column 8 and row 5, inside its own bounds. The
  // circle's bounds run from (10, 0) to (17, 7): their corners stay unpainted, while (13, 0) and
  // (10, 3) are where it touches the top and left edges. Bar and circle set no pen and are
  // expected to be outlined in black.
  const Pixel pixels[] = {
      {0, 0, Qt::black},  {8, 5, Qt::black},  {4, 0, Qt::black}, {4, 5, Qt::black},
      {1, 1, QColor(0, 0, 128)}, {7, 4, QColor(0, 0, 128)},                // bar
      {10, 0, QColor(1, 2, 3)}, {17, 7, QColor(1, 2, 3)},                  // outside the circle
      {13, 0, Qt::black},  {10, 3, Qt::black}, {14, 4, QColor(255, 0, 0)},  // circle
      {20, 0, QColor(0, 128, 0)}, {24, 4, QColor(0, 128, 0)},
      {22, 2, QColor(1, 2, 3)},                                           // no fill
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(image.pixel(p.x, p.y), p.colour.rgb());
  }
}

TEST(Bevel, RaisedBoxIsLightAtTopLeftAndDarkAtBottomRight) {
  Host host;
  TBevel bevel(host.window());
  bevel.setGeometry(0, 0, 42, 30);
  bevel.SetBevel(TBevel::Shape::Box, TBevel::Style::Raised);
  const QRgb light = bevel.palette().color(QPalette::Light).rgb();
  const QRgb dark = bevel.palette().color(QPalette::Dark).rgb();
  const QImage raised = bevel.grab().toImage();
  // The probes lie on the outermost pixels: row 0 and column 0 for the light edges, row 29 and
  // column 41 for the dark ones of a 42 by 30 box.
  EXPECT_EQ(raised.pixel(10, 0), light);
  EXPECT_EQ(raised.pixel(0, 10), light);
  EXPECT_EQ(raised.pixel(10, 29), dark);
  EXPECT_EQ(raised.pixel(41, 10), dark);
  // At a height of 1 the top line is all there is to see. Lowered swaps the shades, so it is dark
  // where the raised box was light.
  bevel.setGeometry(0, 0, 42, 1);
  bevel.SetBevel(TBevel::Shape::TopLine, TBevel::Style::Lowered);
  EXPECT_EQ(bevel.grab().toImage().pixel(20, 0), dark);
}

}  // namespace
