// The program itself on a real X server, given real input through the
// server: nothing here sends an event to a widget. Qt's own hit-testing,
// its tooltip timer and its key routing decide where each event goes, as
// they do for a person at the screen.
//
// The pointer rests on every control and all over the window, long enough
// each time for Qt's tooltip timer to fire; a few thousand random events
// (moves, clicks, wheel notches, keys, context menus) follow in another
// test. After each step the program must still answer; the random events
// end with the window showing what the model says.
//
// TARNWICK_INPUT_SEED and TARNWICK_INPUT_EVENTS replay a random run.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "explain/help/tooltip_texts.h"
#include "files/open_example.h"
#include "fresh_window.h"
#include "population_csv.h"
#include "window/main_window.h"
#include "window_oracle.h"
#include "x11_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string MainTitle = "Ostrelle";
const std::string HelpTitle = "Tarnwick Help";

// The pause before a tooltip shows, shortened so that a walk over the whole
// window takes a minute or two.
constexpr auto TooltipDelay = 20ms;

// How long to wait for something the program should do at once.
constexpr auto Patience = 20s;

void Pause(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

// The names of the controls that explain themselves with a tooltip.
std::set<QString> ExplainedNames(const TForm1& form) {
  std::set<QString> names;
  const auto add = [&](const char* name) {
    const QString n = QString::fromUtf8(name);
    if (form.findChild<QWidget*>(n) != nullptr) names.insert(n);
  };
  for (const ValueBoxText& row : ValueBoxTexts()) add(row.box);
  for (const ControlText& row : ControlTexts()) add(row.control);
  return names;
}

// The control whose tooltip Qt asks for with the pointer at `p` of the
// window: the deepest widget there that takes the mouse, or the nearest of
// its ancestors that explains itself; empty where none does.
QString ExplainedAt(const TForm1& form, QPoint p, const std::set<QString>& names) {
  for (const QWidget* w = form.childAt(p); w != nullptr && w != &form; w = w->parentWidget())
    if (names.count(w->objectName())) return w->objectName();
  return {};
}

// The middle of every widget of the window, in the window's pixels.
std::vector<QPoint> WidgetCentres(const TForm1& form) {
  std::vector<QPoint> centres;
  for (const QWidget* w : form.findChildren<QWidget*>())
    if (w->isVisible() && !w->isWindow()) centres.push_back(w->mapTo(&form, w->rect().center()));
  return centres;
}

// The controls named in the tooltip lines that the program logged.
std::vector<QString> TooltipsLogged(const std::string& log) {
  static const QRegularExpression line(QStringLiteral("tooltip of (\\S+)"));
  std::vector<QString> names;
  for (auto it = line.globalMatch(QString::fromStdString(log)); it.hasNext();)
    names.push_back(it.next().captured(1));
  return names;
}

// The program started on a private X server with a shortened tooltip delay
// and its tooltips logged, its main window found and made active with a
// click on a caption that does nothing else.
class ProgramOnX {
 public:
  explicit ProgramOnX(int scale, const std::vector<std::string>& arguments = {})
      : scale_(scale),
        server_(1600, 1200),
        x_(server_.Name()),
        program_(TARNWICK_PROGRAM, arguments,
                 {{"DISPLAY", server_.Name()},
                  {"HOME", home_.path().toStdString()},
                  {"TARNWICK_TOOLTIP_DELAY", std::to_string(TooltipDelay.count())},
                  {"QT_LOGGING_RULES", "tarnwick.tooltips.debug=true"},
                  {"QT_SCALE_FACTOR", std::to_string(scale)}},
                 home_.filePath(QStringLiteral("program.log")).toStdString()) {
    StartAfresh(reference_);
  }

  // Waits for the window, then clicks it active. False when it never came.
  bool Start() {
    main_ = x_.WaitForWindow(MainTitle);
    if (main_ == 0 || !x_.Answers(main_)) return false;
    int width, height;
    x_.Geometry(main_, originX_, originY_, width, height);
    ClickAt(Neutral());
    x_.Focus(main_);
    return x_.Answers(main_);
  }

  // A point of the window where a click does nothing: the middle of the
  // table's caption.
  QPoint Neutral() const {
    const QWidget* caption = reference_->findChild<QWidget*>(QStringLiteral("Label107"));
    return caption->mapTo(reference_.get(), caption->rect().center());
  }

  // Where the window's point `p` (in the window's own pixels, before
  // scaling) lies on the screen: the first of its screen pixels, which Qt
  // maps back to `p` exactly (the middle one it would round to the next).
  QPoint OnScreen(QPoint p) const { return {originX_ + scale_ * p.x(), originY_ + scale_ * p.y()}; }
  void MoveTo(QPoint p) {
    const QPoint s = OnScreen(p);
    x_.MoveTo(s.x(), s.y());
  }
  void ClickAt(QPoint p, unsigned button = 1) {
    MoveTo(p);
    x_.Click(button);
  }

  bool Answers() { return x_.Answers(main_); }

  // The lines logged since the last call.
  std::string NewLog() { return program_.LogFrom(logOffset_); }

  // Waits until a window with this title shows or goes.
  bool WaitForTitled(const std::string& title, bool shown, Clock::duration patience = Patience) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
      if (x_.TitledWindows().count(title) == static_cast<std::size_t>(shown)) return true;
      Pause(20ms);
    }
    return false;
  }

  // Sanitizer reports, crashes and Qt's fatal messages in the log.
  std::string Faults() {
    const std::string log = program_.Log();
    std::string faults;
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "QFATAL", "Segmentation"})
      if (log.find(mark) != std::string::npos) faults += std::string(mark) + " ";
    return faults.empty() ? faults : faults + "in:\n" + log;
  }

  int scale_;
  QTemporaryDir home_;
  PrivateXServer server_;
  XSession x_;
  RunningProgram program_;
  std::unique_ptr<TForm1> reference_;  // the same window at the start, to find what lies where
  Window main_ = 0;
  int originX_ = 0, originY_ = 0;
  std::size_t logOffset_ = 0;
};

// ------------------------------------------------------------ the walk

// Rests the pointer on the centre of every widget and on a grid over the
// whole window, every 16 pixels. The points are taken from the right, each
// column from the bottom up, so that the pointer seldom comes to rest on a
// tooltip that it left behind (which shows below and to the right of it);
// where one still covers the next point, the pointer leaves the window
// until it has gone. After each rest the program must answer; where the
// point lies on a control that explains itself, that control's tooltip must
// show, and no other; elsewhere, none.
void WalkThePointer(ProgramOnX& run) {
  const std::set<QString> names = ExplainedNames(*run.reference_);
  // Each point once: a pointer that does not move starts no tooltip timer.
  std::set<std::pair<int, int>, std::greater<>> taken;
  for (const QPoint c : WidgetCentres(*run.reference_)) taken.insert({c.x(), c.y()});
  const QSize size = run.reference_->size();
  for (int x = size.width() - 1 - 8; x >= 0; x -= 16)
    for (int y = size.height() - 1 - 8; y >= 0; y -= 16) taken.insert({x, y});
  std::vector<QPoint> points;
  for (const auto& [x, y] : taken) points.emplace_back(x, y);

  std::set<QString> shown, seen;
  run.NewLog();
  for (const QPoint p : points) {
    const std::string where = "pointer at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    const QPoint screen = run.OnScreen(p);
    const auto tooltipOver = [&] { return run.x_.IsTooltip(run.x_.TopLevelAt(screen.x(), screen.y())); };
    if (tooltipOver()) {
      run.x_.MoveTo(0, 0);
      const auto deadline = Clock::now() + Patience;
      while (tooltipOver() && Clock::now() < deadline) Pause(10ms);
    }
    run.MoveTo(p);
    ASSERT_TRUE(run.Answers()) << "the program stopped answering with the " << where << "\n" << run.Faults();
    // Long enough for the tooltip timer to fire, then a round trip through
    // the event loop in which it fired.
    Pause(TooltipDelay + 30ms);
    ASSERT_TRUE(run.Answers()) << "the program stopped answering with the " << where << "\n" << run.Faults();

    const bool overMain = run.x_.TopLevelAt(screen.x(), screen.y()) == run.main_;
    const QString expected = overMain ? ExplainedAt(*run.reference_, p, names) : QString();
    std::vector<QString> logged = TooltipsLogged(run.NewLog());
    if (!expected.isEmpty()) {
      const auto deadline = Clock::now() + Patience;
      while (logged.empty() && Clock::now() < deadline) {
        Pause(10ms);
        ASSERT_TRUE(run.Answers()) << where << "\n" << run.Faults();
        logged = TooltipsLogged(run.NewLog());
      }
      ASSERT_FALSE(logged.empty()) << "no tooltip for " << expected.toStdString() << " with the " << where
                                   << "; the program logged:\n" << run.program_.Log();
      // Qt may take a tooltip away again at once (a hide it had begun when
      // the pointer left the control, and the same tip asked for on its
      // return), so every control must have been seen on the screen at
      // least once, not at every point.
      bool onScreen = run.x_.TooltipShown();
      for (const auto until = Clock::now() + 500ms; !onScreen && Clock::now() < until;)
        Pause(10ms), onScreen = run.x_.TooltipShown();
      if (onScreen) seen.insert(expected);
    }
    for (const QString& name : logged) {
      EXPECT_EQ(name.toStdString(), expected.toStdString()) << "a tooltip with the " << where;
      shown.insert(name);
    }
    ASSERT_TRUE(run.program_.Running()) << where << "\n" << run.Faults();
  }
  for (const QString& name : names) {
    EXPECT_TRUE(shown.count(name)) << name.toStdString() << " never showed its tooltip";
    EXPECT_TRUE(seen.count(name)) << "the tooltip of " << name.toStdString() << " was never on the screen";
  }
  EXPECT_EQ(run.Faults(), "");
}

TEST(RealInput, PointerRestsOnEveryControlAndAllOverTheWindow) {
  ProgramOnX run(1);
  ASSERT_TRUE(run.Start()) << run.Faults();
  WalkThePointer(run);
}

TEST(RealInput, PointerRestsAllOverTheWindowWithTheHelpOpen) {
  ProgramOnX run(1);
  ASSERT_TRUE(run.Start()) << run.Faults();
  run.x_.Key(XK_F1);
  ASSERT_TRUE(run.WaitForTitled(HelpTitle, true)) << "F1 opened no help window";
  // A click brings the main window back to the front of the keyboard, as a
  // window manager gives the focus to the window clicked.
  run.ClickAt(run.Neutral());
  run.x_.Focus(run.main_);
  ASSERT_TRUE(run.Answers());
  WalkThePointer(run);
  EXPECT_TRUE(run.x_.TitledWindows().count(HelpTitle)) << "the help window went during the walk";
}

TEST(RealInput, PointerRestsAllOverTheWindowScaledByTwo) {
  ProgramOnX run(2);
  ASSERT_TRUE(run.Start()) << run.Faults();
  int x, y, width, height;
  run.x_.Geometry(run.main_, x, y, width, height);
  ASSERT_EQ(width, 2 * run.reference_->width());
  WalkThePointer(run);
}

// ------------------------------------------------------------ random events

// Whether a menu of the program is open: a popup window that is no tooltip.
bool MenuOpen(XSession& x) {
  int popups = 0;
  for (Window w : x.OverrideRedirectWindows()) popups += !x.IsTooltip(w);
  return popups > 0;
}

// Cancels every dialog and message box the program has open, as a person
// would with Esc: every titled window other than the main and the help
// window. False when one would not go. A dialog just mapped may not take
// the focus or the key yet on a busy machine: each gets some time to go,
// then Esc once more.
bool CancelDialogs(ProgramOnX& run) {
  for (int round = 0; round < 10; ++round) {
    std::map<std::string, Window> windows = run.x_.TitledWindows();
    windows.erase(MainTitle);
    windows.erase(HelpTitle);
    if (windows.empty()) return true;
    const auto& [title, dialog] = *windows.begin();
    run.x_.Focus(dialog);
    run.x_.Key(XK_Escape);
    if (!run.Answers()) return false;
    run.WaitForTitled(title, false, 2s);
    run.x_.Focus(run.main_);
  }
  return false;
}

// One random event of a person at the window, sent through the server;
// returns what it was, to name it in a failure.
std::string RandomEvent(ProgramOnX& run, std::mt19937& rng, const std::vector<QPoint>& controls) {
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const QSize size = run.reference_->size();
  const auto somewhere = [&]() -> QPoint {
    if (pick(2) == 0) {
      const QPoint c = controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
      return c + QPoint(pick(13) - 6, pick(13) - 6);
    }
    return {pick(size.width()), pick(size.height())};
  };
  const auto at = [](QPoint p) { return " at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; };

  // An open menu gets an item chosen with the keys, or is closed.
  if (MenuOpen(run.x_) && pick(3) != 0) {
    if (pick(3) == 0) {
      run.x_.Key(XK_Escape);
      return "Esc on the menu";
    }
    const int downs = 1 + pick(12);
    for (int i = 0; i < downs; ++i) run.x_.Key(XK_Down);
    run.x_.Key(XK_Return);
    return "menu item " + std::to_string(downs);
  }

  struct Key {
    unsigned long sym;
    bool shift, control;
    const char* name;
  };
  static const Key keys[] = {
      {XK_Left, false, false, "Left"},      {XK_Right, false, false, "Right"},
      {XK_Up, false, false, "Up"},          {XK_Down, false, false, "Down"},
      {XK_Prior, false, false, "Page Up"},  {XK_Next, false, false, "Page Down"},
      {XK_Home, false, false, "Home"},      {XK_End, false, false, "End"},
      {XK_Tab, false, false, "Tab"},        {XK_Tab, true, false, "Shift+Tab"},
      {XK_space, false, false, "Space"},    {XK_Return, false, false, "Return"},
      {XK_F1, false, false, "F1"},          {XK_F1, true, false, "Shift+F1"},
      {XK_Menu, false, false, "Menu"},      {XK_F10, true, false, "Shift+F10"},
      {XK_Escape, false, false, "Esc"},     {XK_a, false, true, "Ctrl+A"},
      {XK_c, false, true, "Ctrl+C"},        {XK_x, false, false, "x"},
  };

  const int kind = pick(100);
  if (kind < 20) {
    const QPoint p = pick(30) == 0 ? QPoint(-20, -20) : somewhere();
    run.MoveTo(p);
    // Now and then the pointer rests, long enough for a tooltip.
    if (pick(3) != 0) return "move" + at(p);
    Pause(TooltipDelay + 30ms);
    return "rest" + at(p);
  }
  if (kind < 40) {
    const QPoint p = somewhere();
    run.ClickAt(p);
    if (pick(10) == 0) run.x_.Click(1);
    return "click" + at(p);
  }
  if (kind < 45) {
    const QPoint from = somewhere(), to = somewhere();
    run.MoveTo(from);
    run.x_.Button(1, true);
    const int steps = 1 + pick(4);
    for (int i = 1; i <= steps; ++i) run.MoveTo(from + (to - from) * i / steps);
    run.x_.Button(1, false);
    return "drag from" + at(from) + " to" + at(to);
  }
  if (kind < 57) {
    const QPoint p = somewhere();
    run.MoveTo(p);
    const unsigned button = 4 + static_cast<unsigned>(pick(4));  // up, down, left, right
    const int notches = 1 + pick(3);
    for (int i = 0; i < notches; ++i) run.x_.Click(button);
    return "wheel button " + std::to_string(button) + " x" + std::to_string(notches) + at(p);
  }
  if (kind < 63) {
    const QPoint p = somewhere();
    run.ClickAt(p, 3);
    return "right click" + at(p);
  }
  const Key& key = keys[static_cast<std::size_t>(pick(static_cast<int>(std::size(keys))))];
  run.x_.Key(key.sym, key.shift, key.control);
  return std::string("key ") + key.name;
}

// Chooses an item of the context menu opened at the neutral point, with
// `downs` presses of Down, then saves to `path` in the dialog it opens,
// titled `dialog`.
void SaveThroughTheMenu(ProgramOnX& run, int downs, const std::string& dialog, const QString& path) {
  // A right click may take its own release as the choice of the item under
  // the pointer, and the menu is gone: a person clicks again.
  for (int attempt = 0; attempt < 5 && !MenuOpen(run.x_); ++attempt) {
    run.ClickAt(run.Neutral(), 3);
    ASSERT_TRUE(run.Answers());
    for (const auto deadline = Clock::now() + 3s; !MenuOpen(run.x_) && Clock::now() < deadline;) Pause(10ms);
  }
  ASSERT_TRUE(MenuOpen(run.x_)) << "no context menu opened";
  for (int i = 0; i < downs; ++i) run.x_.Key(XK_Down);
  run.x_.Key(XK_Return);
  ASSERT_TRUE(run.WaitForTitled(dialog, true)) << "no dialog \"" << dialog << "\"";
  run.x_.Focus(run.x_.TitledWindows().at(dialog));
  run.x_.Key(XK_a, false, true);
  run.x_.Type(path.toStdString());
  run.x_.Key(XK_Return);
  ASSERT_TRUE(run.WaitForTitled(dialog, false)) << "the dialog \"" << dialog << "\" stayed";
  run.x_.Focus(run.main_);  // back to the window the dialog came from
  ASSERT_TRUE(run.Answers());
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString() << " was not written";
}

TEST(RealInput, RandomEventsLeaveTheWindowShowingTheModel) {
  const unsigned seed = qEnvironmentVariableIsSet("TARNWICK_INPUT_SEED")
                            ? static_cast<unsigned>(qEnvironmentVariableIntValue("TARNWICK_INPUT_SEED"))
                            : 20261215u;
  const int events = qEnvironmentVariableIsSet("TARNWICK_INPUT_EVENTS")
                         ? qEnvironmentVariableIntValue("TARNWICK_INPUT_EVENTS")
                         : 3000;
  const std::string replay = "(replay: TARNWICK_INPUT_SEED=" + std::to_string(seed) +
                             " TARNWICK_INPUT_EVENTS=" + std::to_string(events) + ")";
  ProgramOnX run(1);
  ASSERT_TRUE(run.Start()) << run.Faults();

  const std::vector<QPoint> controls = WidgetCentres(*run.reference_);
  std::mt19937 rng(seed);
  const auto started = Clock::now();
  for (int i = 0; i < events; ++i) {
    const std::string what = RandomEvent(run, rng, controls);
    ASSERT_TRUE(run.Answers()) << "event " << i << ", " << what << ": the program stopped answering " << replay
                               << "\n" << run.Faults();
    ASSERT_TRUE(CancelDialogs(run)) << "event " << i << ", " << what << ": a dialog would not close " << replay;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("%d real events in %.1f s\n", events, seconds);

  // Menus, What's This and the help window closed, the window active.
  for (int i = 0; i < 3; ++i) {
    run.x_.Key(XK_Escape);
    ASSERT_TRUE(run.Answers());
  }
  ASSERT_TRUE(CancelDialogs(run));
  if (const auto windows = run.x_.TitledWindows(); windows.count(HelpTitle)) {
    run.x_.Close(windows.at(HelpTitle));
    ASSERT_TRUE(run.WaitForTitled(HelpTitle, false));
  }
  run.x_.Focus(run.main_);
  run.ClickAt(run.Neutral());
  ASSERT_TRUE(run.Answers());

  // What the window shows, saved through its own menu.
  const QString example = run.home_.filePath(QStringLiteral("end.tarnwick"));
  const QString csv = run.home_.filePath(QStringLiteral("end.csv"));
  ASSERT_NO_FATAL_FAILURE(SaveThroughTheMenu(run, 8, "Save example", example));
  ASSERT_NO_FATAL_FAILURE(SaveThroughTheMenu(run, 6, "Save population as CSV", csv));

  // The same example opened in a window of this test: it must be a window
  // that shows what the model says, with the same population, and look the
  // same as the program's window.
  std::unique_ptr<TForm1> reopened;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(reopened));
  ASSERT_TRUE(OpenExampleFile(*reopened, example));
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheModel(*reopened));
  QFile saved(csv);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), PopulationCsv(reopened->PopulationsDrawn())) << replay;

  // Which control has the focus is no part of an example: in both windows
  // it goes to the list, by a click on its current gene (which draws no
  // population).
  const QWidget* viewport = reopened->Gene->viewport();
  const QRect item = reopened->Gene->visualItemRect(reopened->Gene->currentItem());
  run.ClickAt(viewport->mapTo(reopened.get(), item.center()));
  ASSERT_TRUE(run.Answers());
  reopened->Gene->setFocus();
  QApplication::processEvents();
  // The screen's pixels hold whatever lies over the window, so the pointer
  // leaves it, and the list's tooltip, which a loaded machine may have let
  // its short delay show, is gone before they are read.
  run.x_.MoveTo(0, 0);
  for (const auto deadline = Clock::now() + Patience; run.x_.TooltipShown() && Clock::now() < deadline;) Pause(10ms);
  ASSERT_FALSE(run.x_.TooltipShown()) << "a tooltip stayed on the screen " << replay;
  ASSERT_TRUE(run.Answers());
  int width = 0, height = 0;
  const std::vector<unsigned> shown = run.x_.Pixels(run.main_, width, height);

  run.x_.Close(run.main_);
  EXPECT_EQ(run.program_.Wait(Patience), 0) << "the program did not end cleanly " << replay << "\n" << run.Faults();
  EXPECT_EQ(run.Faults(), "") << replay;

  // Every pixel alike, but those of the five bars, whose outline follows
  // how the focus last moved (by keys or not), which no example records;
  // their positions are in the example, which the oracle checked.
  const QImage expected = reopened->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(width, expected.width());
  ASSERT_EQ(height, expected.height());
  std::vector<QRect> bars;
  for (const QWidget* bar : std::initializer_list<const QWidget*>{reopened->aBar, reopened->dBar, reopened->pBar,
                                                                  reopened->proSpecVarBar, reopened->TrackBar1})
    bars.emplace_back(bar->mapTo(reopened.get(), QPoint(0, 0)), bar->size());
  int differing = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (std::none_of(bars.begin(), bars.end(), [&](const QRect& r) { return r.contains(x, y); }))
        differing += (expected.pixel(x, y) & 0xFFFFFFu) != shown[static_cast<std::size_t>(y * width + x)];
  EXPECT_EQ(differing, 0) << "pixels where the program's window differs from its example reopened " << replay;
}

}  // namespace
