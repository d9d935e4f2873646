// Examples: a window saved at any point of a session and opened in a freshly
// started program is that window, and goes on as it would have; bad files
// change nothing; the context menu's "Save example…" and "Open example…".
// Links to a window, which hold the same example in a page's address.

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

#include "bar_encoding.h"
#include "dialog_answers.h"
#include "example_link.h"
#include "files/context_menu.h"
#include "files/example_files.h"
#include "files/example_links.h"
#include "files/export.h"
#include "files/open_example.h"
#include "fresh_window.h"
#include "marking_translator.h"
#include "menu_action.h"
#include "model_state.h"
#include "population_csv.h"
#include "qstring_in_tests.h"
#include "random_source.h"
#include "start/command_line.h"
#include "user_actions.h"
#include "window/main_window.h"

namespace {

// Everything a user can see of the window, and where the program stands.
struct WindowState {
  std::vector<std::string> controls;  // one line per control: name, place, state
  QImage picture;                     // the whole client area
  QImage plot;
  std::string csv;
  std::int64_t populations = 0;
  std::uint32_t generator = 0;
};

// The keyboard focus and whether the window is active change how some
// controls draw, but are no part of an example: the picture is taken with
// the window active and the focus where it is at start-up.
WindowState Snapshot(TForm1& form) {
  form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Gene->setFocus();
  QApplication::processEvents();
  WindowState s;
  for (const QWidget* w : form.ClientArea()->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;  // the parts inside a control
    const QRect g = w->geometry();
    std::string line = w->objectName().toStdString() + " at " + std::to_string(g.x()) + "," +
                       std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" + std::to_string(g.height());
    if (const auto* edit = qobject_cast<const TEdit*>(w)) line += " text " + edit->Text().toStdString();
    if (const auto* label = qobject_cast<const TLabel*>(w)) line += " caption " + label->Caption().toStdString();
    if (const auto* bar = qobject_cast<const TScrollBar*>(w)) line += " position " + std::to_string(bar->Position());
    if (const auto* bar = qobject_cast<const TTrackBar*>(w)) line += " position " + std::to_string(bar->Position());
    if (const auto* radio = qobject_cast<const TRadioButton*>(w)) line += radio->Checked() ? " checked" : " unchecked";
    if (const auto* list = qobject_cast<const TListBox*>(w)) line += " item " + std::to_string(list->ItemIndex());
    s.controls.push_back(line);
  }
  s.picture = TakePicture(form, PictureArea::Window, 1);
  s.plot = form.GenoBox->Image();
  s.csv = PopulationCsv(form.PopulationsDrawn());
  s.populations = form.PopulationsDrawn();
  s.generator = genState;
  return s;
}

// The smallest rectangle that holds every pixel in which two pictures of one
// size differ.
std::string DifferingArea(const QImage& x, const QImage& y) {
  if (x.size() != y.size()) return "size";
  QRect area;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column)
      if (x.pixel(column, row) != y.pixel(column, row)) area |= QRect(column, row, 1, 1);
  return std::to_string(area.x()) + "," + std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
         std::to_string(area.height());
}

void ExpectSame(const WindowState& got, const WindowState& want) {
  EXPECT_EQ(got.controls, want.controls);
  EXPECT_TRUE(got.picture == want.picture) << "the window's pixels differ in " << DifferingArea(got.picture, want.picture);
  EXPECT_TRUE(got.plot == want.plot) << "the plot's pixels differ";
  EXPECT_TRUE(got.csv == want.csv) << "the population differs";
  EXPECT_EQ(got.populations, want.populations);
  EXPECT_EQ(got.generator, want.generator);
}

QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

#ifndef Q_OS_WIN
// A pipe that nothing writes to. A program that would wait on it (to open
// it, or to read it) is let go after a generous while by a writer that opens
// it and closes it again, so that such a fault fails the test rather than
// hanging it.
class UnwrittenPipe {
 public:
  explicit UnwrittenPipe(const QString& path) : path_(QFile::encodeName(path)) {
    EXPECT_EQ(::mkfifo(path_.constData(), 0600), 0);
    guard_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (ended_.wait_for(lock, std::chrono::seconds(30), [this] { return done_; })) return;
      // Opening without waiting succeeds once a reader is on the other end;
      // closing again ends what the reader reads.
      while (!done_) {
        const int descriptor = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0) {
          waitedOn_ = true;
          ::close(descriptor);
        }
        ended_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; });
      }
    });
  }
  ~UnwrittenPipe() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    guard_.join();
  }
  // Whether the program waited on the pipe and had to be let go.
  bool WaitedOn() {
    const std::lock_guard lock(mutex_);
    return waitedOn_;
  }

 private:
  const QByteArray path_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false, waitedOn_ = false;
  std::thread guard_;
};
#endif

class Examples : public FreshWindow {
 protected:
  QTemporaryDir folder;
};

TEST_F(Examples, SavedAnywhereTheyOpenAsTheWindowThatSavedThemAndGoOnAlike) {
  // The ranges that the file allows are the bars' ranges.
  for (TScrollBar* bar : {form->aBar, form->dBar, form->pBar})
    EXPECT_EQ(std::pair(bar->minimum(), bar->maximum()), std::pair(ParameterBarMin, ParameterBarMax));
  EXPECT_EQ(std::pair(form->proSpecVarBar->minimum(), form->proSpecVarBar->maximum()), std::pair(proSpecVarEncoding.settings.min, proSpecVarEncoding.settings.max));
  EXPECT_EQ(std::pair(form->TrackBar1->minimum(), form->TrackBar1->maximum()), std::pair(ScaleBarSettings.min, ScaleBarSettings.max));

  const std::vector<UserAction> actions = RandomUserActions(300, 13);
  const std::vector<std::size_t> savedAfter = {0, 41, 160, 299};
  std::vector<QString> files;
  std::vector<WindowState> saved;
  std::vector<Locus> genes;
  for (std::size_t i = 0; i <= actions.size(); ++i) {
    if (std::find(savedAfter.begin(), savedAfter.end(), i) != savedAfter.end()) {
      files.push_back(Write(folder, QStringLiteral("after-%1.tarnwick").arg(i), ExampleFileBytes(*form)));
      saved.push_back(Snapshot(*form));
      genes.push_back(ModelState.curGene);
    }
    if (i < actions.size()) Play(*form, actions[i]);
  }
  const WindowState last = Snapshot(*form);
  // The session went through both genes and many populations.
  EXPECT_NE(std::find(genes.begin(), genes.end(), 2), genes.end());
  EXPECT_GT(last.populations, 200);

  for (std::size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE("saved after action " + std::to_string(savedAfter[k]));
    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    DialogAnswers boxes;
    ASSERT_TRUE(OpenExampleFile(*form, files[k]));
    EXPECT_EQ(boxes.messages, QStringList());
    ExpectSame(Snapshot(*form), saved[k]);
    for (std::size_t i = savedAfter[k]; i < actions.size(); ++i) Play(*form, actions[i]);
    const WindowState end = Snapshot(*form);
    EXPECT_TRUE(end.csv == last.csv) << "the final populations differ";
    ExpectSame(end, last);
  }
}

TEST_F(Examples, BadFilesChangeNothingAndNameTheFileAndTheFault) {
  // A window that is not at its start.
  QTest::keyClick(form->pBar, Qt::Key_End);
  QTest::mouseClick(form->gB12, Qt::LeftButton);
  const std::string good = ExampleFileBytes(*form).toStdString();
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return QByteArray::fromStdString(at == std::string::npos ? text : text.replace(at, from.size(), to));
  };
  QDir(folder.path()).mkdir(QStringLiteral("a folder.tarnwick"));

  struct Case {
    const char* what;
    QString path;
    QString fault;
  };
  std::vector<Case> cases = {
      {"a population", Write(folder, "population.csv", QByteArray::fromStdString(PopulationCsv(2))),
       "it is not valid JSON: a value was expected at line 1, column 1"},
      {"other JSON", Write(folder, "other.json", "{\"name\": \"Gene A\"}\n"),
       "it is not a Tarnwick example: it does not begin with \"format\": \"tarnwick-example\""},
      {"a newer version", Write(folder, "newer.tarnwick", edited("\"version\": 1", "\"version\": 3")),
       "it is an example of version 3, written by a newer Tarnwick; this one reads version 1"},
      {"a missing key", Write(folder, "missing.tarnwick", edited("  \"scale_bar\": 4,\n", "")),
       "the key \"scale_bar\" is missing"},
      {"an unknown key", Write(folder, "unknown.tarnwick", edited("\"version\": 1,", "\"version\": 1, \"seed\": 7,")),
       "the key \"seed\" is unknown"},
      {"out of range", Write(folder, "range.tarnwick", edited("\"p_bar\": 100", "\"p_bar\": 101")),
       "\"gene_a.p_bar\" is 101, but must be a whole number from 0 to 100"},
      {"wrong type", Write(folder, "type.tarnwick", edited("\"scale_bar\": 4", "\"scale_bar\": \"4\"")),
       "\"scale_bar\" must be a whole number from 1 to 10, not a text"},
      {"truncated", Write(folder, "cut.tarnwick", QByteArray::fromStdString(good.substr(0, 200))),
       "it ends in the middle of the example"},
      {"binary", Write(folder, "picture.tarnwick", PngBytes(TakePicture(*form, PictureArea::Plot, 1))),
       "it is not a text file"},
      {"too large", Write(folder, "large.tarnwick", QByteArray(70000, ' ')), "it is larger than 64 KiB"},
      {"no such file", folder.filePath("gone.tarnwick"), "there is no such file"},
      {"a folder", folder.filePath("a folder.tarnwick"), "that is a folder"},
  };
#ifdef __linux__
  // Read as root, a file without read permission can still be read; the
  // process's own memory file cannot be read from its start.
  cases.push_back({"unreadable", "/proc/self/mem", "it cannot be read"});
#endif
#ifndef Q_OS_WIN
  // Refused at once: neither waiting for a writer nor reading without end.
  UnwrittenPipe pipe(folder.filePath("pipe.tarnwick"));
  cases.push_back({"a pipe", folder.filePath("pipe.tarnwick"), "that is a pipe, not a regular file"});
  cases.push_back({"a device", "/dev/zero", "that is a device, not a regular file"});
#endif
  const WindowState before = Snapshot(*form);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogAnswers boxes;
    EXPECT_FALSE(OpenExampleFile(*form, c.path));
    ASSERT_EQ(boxes.messages.size(), 1);
    const QString& text = boxes.messages[0];
    const QString prefix = QStringLiteral("Could not open the example \u201c%1\u201d: ")
                               .arg(QDir::toNativeSeparators(QFileInfo(c.path).absoluteFilePath()));
    EXPECT_TRUE(text.startsWith(prefix + c.fault)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(". The window is unchanged.")) << text.toStdString();
    ExpectSame(Snapshot(*form), before);
  }
#ifndef Q_OS_WIN
  EXPECT_FALSE(pipe.WaitedOn());
#endif
}

// What the file names is shown as it is written, in the box of the command
// line's file and of a key the program does not know: never as markup, and
// no link in it opens.
TEST_F(Examples, NamesAndKeysFromTheFileAreShownAsText) {
  const QString markup = QStringLiteral("<h1>BIG<a href=https:evil.example>");
#ifdef Q_OS_WIN
  // Windows allows none of < > : in a file's name, but the name still comes
  // as it is from a command line, where it names no file.
  const QString named = folder.filePath(markup + QStringLiteral("Click to repair.tarnwick"));
#else
  const QString named = Write(folder, markup + QStringLiteral("Click to repair.tarnwick"), "not an example\n");
#endif
  std::string text = ExampleFileBytes(*form).toStdString();
  text.insert(text.find("\"version\"") + 1, markup.toStdString() + "\": 1,\n  \"");
  const QString keyed = Write(folder, "key.tarnwick", QByteArray::fromStdString(text));

  DialogAnswers boxes;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form, [&](TForm1& f) { OpenExampleOnStart(f, named); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.messages.isEmpty(); }));
  EXPECT_FALSE(OpenExampleFile(*form, keyed));
  ASSERT_EQ(boxes.messageLabels.size(), 2);
  // The key is quoted shortened, as every key and value of a file is.
  const QString shown[] = {QDir::toNativeSeparators(named),
                           QStringLiteral("the key \"<h1>BIG<a href=https:evi\u2026\"")};
  for (std::size_t i = 0; i < 2; ++i) {
    const DialogAnswers::Label& label = boxes.messageLabels[i];
    EXPECT_EQ(label.format, Qt::PlainText);
    EXPECT_FALSE(label.opensLinks);
    EXPECT_TRUE(label.shown.contains(shown[i])) << label.shown.toStdString();
  }
}

// An example records populations up to LastPopulation. A window opened at
// the last goes past it with its next move, and is then not saved: one
// message, and no file. One population before, the move ends at the last,
// and the file saved opens as that window.
TEST_F(Examples, SavedOnlyUpToTheLastPopulationThatAnExampleRecords) {
  const auto writtenAt = [&](std::int64_t population) {
    Example e = form->CurrentExample();
    e.population = population;
    e.generatorState = GeneratorStateBefore(population);
    return Write(folder, QStringLiteral("at-%1.tarnwick").arg(population), QByteArray::fromStdString(ExampleText(e)));
  };
  const QString last = writtenAt(LastPopulation), beforeLast = writtenAt(LastPopulation - 1);
  const QStringList written = QDir(folder.path()).entryList(QDir::Files);

  ASSERT_TRUE(OpenExampleFile(*form, last));
  QTest::keyClick(form->aBar, Qt::Key_Left);
  EXPECT_EQ(form->PopulationsDrawn(), LastPopulation + 1);
  {
    QMenu menu;
    AddWindowActions(menu, *form, PictureArea::Window);
    const MarkingTranslator marking;
    DialogAnswers answers(folder.filePath(QStringLiteral("past")));
    MenuAction(menu, QStringLiteral("Save example…"))->trigger();
    EXPECT_EQ(answers.titles, QStringList());  // no name asked for
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("9007199254740992"))) << answers.messages[0].toStdString();
    EXPECT_EQ(WordsOutsideMarks(answers.messages[0]), QStringList()) << answers.messages[0].toStdString();
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), written);

  ASSERT_TRUE(OpenExampleFile(*form, beforeLast));
  QTest::keyClick(form->aBar, Qt::Key_Left);
  EXPECT_EQ(form->PopulationsDrawn(), LastPopulation);
  const QString path = folder.filePath(QStringLiteral("last.tarnwick"));
  {
    QMenu menu;
    AddWindowActions(menu, *form, PictureArea::Window);
    DialogAnswers answers(path);
    MenuAction(menu, QStringLiteral("Save example…"))->trigger();
    EXPECT_EQ(answers.messages, QStringList());
  }
  const WindowState saved = Snapshot(*form);
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  DialogAnswers boxes;
  ASSERT_TRUE(OpenExampleFile(*form, path));
  ExpectSame(Snapshot(*form), saved);

  // The count itself stops at its end rather than overflow.
  Example end = form->CurrentExample();
  end.population = std::numeric_limits<std::int64_t>::max();
  end.generatorState = GeneratorStateBefore(end.population);
  form->ShowExample(end);
  QTest::keyClick(form->aBar, Qt::Key_Left);
  EXPECT_EQ(form->PopulationsDrawn(), std::numeric_limits<std::int64_t>::max());
}

// A file that the browser's picker has read whole, of any size: the same
// checks and sentence, naming the file as the browser names it (no folder).
TEST_F(Examples, BytesAlreadyReadNameTheFileAsGiven) {
  const QByteArray good = ExampleFileBytes(*form);
  const LoadedExample read = ReadExampleBytes(QStringLiteral("lesson.tarnwick"), good);
  ASSERT_TRUE(read.example);
  EXPECT_EQ(ExampleText(*read.example), good.toStdString());

  const LoadedExample large = ReadExampleBytes(QStringLiteral("lesson.tarnwick"), QByteArray(1 << 20, ' '));
  EXPECT_FALSE(large.example);
  EXPECT_TRUE(large.error.startsWith(
      QStringLiteral("Could not open the example \u201clesson.tarnwick\u201d: it is larger than 64 KiB")))
      << large.error.toStdString();
}

TEST_F(Examples, TheContextMenuSavesAndOpensThem) {
  QTest::keyClick(form->aBar, Qt::Key_Left);
  QTest::mouseClick(form->gA22, Qt::LeftButton);
  QMenu menu;
  AddWindowActions(menu, *form, PictureArea::Window);
  const QString path = folder.filePath(QStringLiteral("lesson 4"));
  {
    DialogAnswers answers(path);
    MenuAction(menu, QStringLiteral("Save example…"))->trigger();
    EXPECT_EQ(answers.offeredNames, QStringList{QStringLiteral("example-3.tarnwick")});
    EXPECT_EQ(answers.messages, QStringList());
  }
  QFile file(path + QStringLiteral(".tarnwick"));  // the suffix is added
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), ExampleFileBytes(*form));
  const WindowState saved = Snapshot(*form);

  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  QMenu again;
  AddWindowActions(again, *form, PictureArea::Plot);
  DialogAnswers answers(file.fileName());
  MenuAction(again, QStringLiteral("Open example…"))->trigger();
  EXPECT_EQ(answers.messages, QStringList());
  ExpectSame(Snapshot(*form), saved);
}

// `tarnwick FILE`: the window shows the example from the start; a bad file
// gives its message once the window shows, over a window as it started.
TEST_F(Examples, OpenedFromTheCommandLine) {
  QTest::keyClick(form->dBar, Qt::Key_Home);
  const QString path = Write(folder, "class.tarnwick", ExampleFileBytes(*form));
  const WindowState saved = Snapshot(*form);

  ASSERT_NO_FATAL_FAILURE(StartAfresh(form, [&](TForm1& f) { OpenExampleOnStart(f, path); }));
  ExpectSame(Snapshot(*form), saved);

  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  const WindowState start = Snapshot(*form);
  DialogAnswers boxes;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form, [&](TForm1& f) {
    OpenExampleOnStart(f, folder.filePath("gone.tarnwick"));
    EXPECT_EQ(boxes.messages, QStringList());  // not before the window shows
  }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.messages.isEmpty(); }));
  ASSERT_EQ(boxes.messages.size(), 1);
  EXPECT_TRUE(boxes.messages[0].contains("gone.tarnwick\u201d: there is no such file."));
  ExpectSame(Snapshot(*form), start);
}

// ------------------------------------------------------------ links

class Links : public FreshWindow {
 protected:
  void SetUp() override {
    FreshWindow::SetUp();
#ifndef Q_OS_WIN
    // The settings are read from a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
#endif
  }
  void TearDown() override {
    UsePageAddress({});
#ifdef Q_OS_WIN
    if (wroteSettings) QFile::remove(PageAddressSettingsFile());
#else
    qunsetenv("XDG_CONFIG_HOME");
#endif
    FreshWindow::TearDown();
  }

  QTemporaryDir config;
  // Windows keeps the settings in the user's local application data, which
  // no variable moves: a test that writes them there removes them again.
  bool wroteSettings = false;
  const QString page = QStringLiteral("https://school.example/genetics/tarnwick.html");
};

// After every step of a session, the window's link opens in a freshly
// started program to the same window, which draws the same next population.
TEST_F(Links, EveryWindowOfASessionOpensFromItsLinkAndGoesOnAlike) {
  UsePageAddress(page);
  const std::vector<UserAction> actions = RandomUserActions(40, 29);
  std::vector<QString> links;
  std::vector<WindowState> states;
  for (std::size_t i = 0; i <= actions.size(); ++i) {
    links.push_back(WindowLink(*form));
    states.push_back(Snapshot(*form));
    // The link holds what a file holds.
    const LoadedExample read = ReadLink(links.back());
    ASSERT_TRUE(read.example) << read.error.toStdString();
    EXPECT_EQ(ExampleText(*read.example), ExampleText(form->CurrentExample()));
    if (i < actions.size()) Play(*form, actions[i]);
  }
  EXPECT_TRUE(links.front().startsWith(page + "#v=1&")) << links.front().toStdString();
  EXPECT_GT(states.back().populations, 15);

  for (std::size_t i = 0; i < actions.size(); ++i) {
    SCOPED_TRACE("after action " + std::to_string(i) + ": " + links[i].toStdString());
    ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
    DialogAnswers boxes;
    ASSERT_TRUE(OpenExampleLink(*form, links[i]));
    EXPECT_EQ(boxes.messages, QStringList());
    ExpectSame(Snapshot(*form), states[i]);
    Play(*form, actions[i]);
    ExpectSame(Snapshot(*form), states[i + 1]);
  }
}

TEST_F(Links, BadLinksChangeNothingAndSayWhatIsWrong) {
  QTest::keyClick(form->pBar, Qt::Key_End);
  UsePageAddress(page);
  const QString good = WindowLink(*form);
  const WindowState before = Snapshot(*form);
  const struct {
    QString link, fault;
  } cases[] = {
      {page, "it holds no example: an example follows a # in the address"},
      {QString(good).replace("&pop=", "&pop=1&pop="), "the key \"pop\" appears twice"},
      {good + "&%3Ci%3E=%0D", "the key \"<i>\" is unknown"},
      {QString(good).replace("res=10", "res=99"), "\"res\" is 99, but must be a whole number from 0 to 20"},
      {good + QString(70000, 'x'), "it is larger than 64 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.left(200).toStdString());
    DialogAnswers boxes;
    EXPECT_FALSE(OpenExampleLink(*form, c.link));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].startsWith("Could not open the link: " + c.fault)) << boxes.messages[0].toStdString();
    EXPECT_TRUE(boxes.messages[0].endsWith(". The window is unchanged.")) << boxes.messages[0].toStdString();
    ExpectSame(Snapshot(*form), before);
  }
}

// "Copy link to this window" copies the link to the page given on the
// command line, or else in the settings; without either it says how to give
// one. "Open link…" opens the link on the clipboard.
TEST_F(Links, TheContextMenuCopiesAndOpensThem) {
  QTest::keyClick(form->aBar, Qt::Key_Right);
  QTest::mouseClick(form->gB11, Qt::LeftButton);
  const WindowState shown = Snapshot(*form);
  const QString fragment = QString::fromStdString(ExampleLinkFragment(form->CurrentExample()));
  const auto copy = [this] {
    QMenu menu;
    AddWindowActions(menu, *form, PictureArea::Window);
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    DialogAnswers boxes;
    MenuAction(menu, QStringLiteral("Copy link to this window"))->trigger();
    return std::pair(QApplication::clipboard()->text(), boxes.messages);
  };

  const auto [none, explained] = copy();
  EXPECT_EQ(none, "unchanged");
  ASSERT_EQ(explained.size(), 1);
  EXPECT_TRUE(explained[0].contains("tarnwick --page-address https://")) << explained[0].toStdString();
  EXPECT_TRUE(explained[0].contains(QDir::toNativeSeparators(PageAddressSettingsFile()))) << explained[0].toStdString();
#ifdef Q_OS_WIN
  EXPECT_EQ(QDir::toNativeSeparators(PageAddressSettingsFile()),
            qEnvironmentVariable("LOCALAPPDATA") + QStringLiteral("\\Tarnwick\\tarnwick.ini"));
#else
  EXPECT_EQ(PageAddressSettingsFile(), config.filePath(QStringLiteral("Tarnwick/tarnwick.ini")));
#endif

  // The setting, which the program only reads.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(PageAddressSettingsFile()).absolutePath()));
  {
    QFile settings(PageAddressSettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::NewOnly)) << "a setting of the user's own is in the way";
    wroteSettings = true;
    settings.write("[General]\npageAddress=http://localhost:8000/tarnwick.html\n");
  }
  EXPECT_EQ(copy(), std::pair(QStringLiteral("http://localhost:8000/tarnwick.html#") + fragment, QStringList()));
  // The command line's page comes first.
  UsePageAddress(page + "#old");
  const auto [link, noBoxes] = copy();
  EXPECT_EQ(link, page + "#" + fragment);
  EXPECT_EQ(noBoxes, QStringList());

  ASSERT_NO_FATAL_FAILURE(StartAfresh(form));
  QMenu menu;
  AddWindowActions(menu, *form, PictureArea::Window);
  QApplication::clipboard()->setText("\n" + link + "\n");
  {
    DialogAnswers boxes;
    MenuAction(menu, QStringLiteral("Open link…"))->trigger();
    EXPECT_EQ(boxes.messages, QStringList());
  }
  ExpectSame(Snapshot(*form), shown);

  QApplication::clipboard()->setText(QStringLiteral("a shopping list"));
  DialogAnswers boxes;
  MenuAction(menu, QStringLiteral("Open link…"))->trigger();
  EXPECT_EQ(boxes.messages, QStringList("Could not open the link: it holds no example: an example follows a # in the "
                                        "address. The window is unchanged."));
  ExpectSame(Snapshot(*form), shown);
}

// `tarnwick URL`: the link's window from the start.
TEST_F(Links, OpenedFromTheCommandLine) {
  QTest::keyClick(form->dBar, Qt::Key_Home);
  ClickGeneItem(*form, 1);
  UsePageAddress(page);
  const QString link = WindowLink(*form);
  const WindowState saved = Snapshot(*form);
  DialogAnswers boxes;
  ASSERT_NO_FATAL_FAILURE(StartAfresh(form, [&](TForm1& f) { OpenExampleOnStart(f, link); }));
  ExpectSame(Snapshot(*form), saved);
  EXPECT_EQ(boxes.messages, QStringList());
}

// The window says when its example has changed, once its event is handled:
// the page then writes the link into its address.
TEST_F(Links, TheWindowSaysWhenItsExampleHasChanged) {
  QSignalSpy changed(form.get(), &TForm1::ExampleChanged);
  Example announced = form->CurrentExample();
  QObject::connect(form.get(), &TForm1::ExampleChanged, [&] { announced = form->CurrentExample(); });
  // Gene B chosen where its bars stand as Gene A's: no bar moves.
  QTest::keyClick(form->aBar, Qt::Key_Home);
  QApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
  ClickGeneItem(*form, 1);
  QApplication::processEvents();
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(announced.currentGene, 2);

  int changes = 2;
  for (const UserAction& action : RandomUserActions(60, 5)) {
    const Example before = form->CurrentExample();
    Play(*form, action);
    QApplication::processEvents();
    SCOPED_TRACE(Describe(*form, action));
    EXPECT_EQ(announced, form->CurrentExample());
    changes += before == form->CurrentExample() ? 0 : 1;
    EXPECT_EQ(changed.count(), changes);
  }
  EXPECT_GT(changes, 30);
  // A window brought into the state of a link, where only the population
  // differs: no control's handler runs.
  Example later = form->CurrentExample();
  later.population += 5;
  later.generatorState = GeneratorStateBefore(later.population);
  UsePageAddress(page);
  ASSERT_TRUE(OpenExampleLink(*form, QString::fromStdString(ExampleLink(page.toStdString(), later))));
  QApplication::processEvents();
  EXPECT_EQ(changed.count(), ++changes);
  EXPECT_EQ(announced, later);
  // A repaint changes nothing, and says nothing.
  form->GenoBox->repaint();
  QApplication::processEvents();
  EXPECT_EQ(changed.count(), changes);
}

}  // namespace
