// The window's context menu driven as a user drives it: right clicks through
// the window, the menu key and Shift+F10, its actions, and the save dialogs.

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "dialog_answers.h"
#include "explain/help_window.h"
#include "files/context_menu.h"
#include "files/example_files.h"
#include "files/export.h"
#include "files/open_example.h"
#include "fresh_window.h"
#include "marking_translator.h"
#include "menu_action.h"
#include "model_state.h"
#include "population_csv.h"
#include "qstring_in_tests.h"
#include "random_source.h"
#include "window/main_window.h"

namespace {

class ContextMenu : public ActiveWindow {
 protected:

  // A right click at `at` in `widget`, sent to the window as the system
  // sends it; returns the menu that it opened.
  QMenu* RightClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, widget->mapTo(form.get(), at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  QMenu* Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    widget->setFocus();
    QTest::keyClick(widget, key, modifiers);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
};

TEST_F(ContextMenu, RightClickOffersPicturesOfTheAreaUnderThePointer) {
  TShape* tallest = TallestBar(*form);
  const struct {
    const char* where;
    QWidget* widget;
    QPoint at;
    QSize picture;
  } places[] = {
      {"the plot", form->GenoBox, form->GenoBox->rect().center(), {255, 281}},
      {"a genotype under the plot", form->Shape4, {4, 4}, {255, 281}},
      {"a histogram bar", tallest, tallest->rect().center(), {255, 249}},
      {"the histogram's panel", form->Panel8, {5, 5}, {255, 249}},
      {"the histogram's axis label", form->Label31, {4, 10}, {255, 249}},
      {"a heading", form->Label8, {10, 10}, {617, 436}},
      {"a scroll bar", form->aBar, {60, 4}, {617, 436}},
      {"between the panels", form->ClientArea(), {357, 300}, {617, 436}},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    QMenu* menu = RightClick(p.widget, p.at);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Texts(menu), WindowActions);
    MenuAction(*menu, "Copy picture")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), p.picture);
    MenuAction(*menu, "Copy picture at 2×")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), p.picture * 2);
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(ContextMenu, ValueBoxKeepsItsEditMenuAndAddsTheWindowsActions) {
  QMenu* menu = RightClick(form->a1a1Box, {10, 10});
  ASSERT_NE(menu, nullptr);
  const QStringList texts = Texts(menu);
  ASSERT_GT(texts.size(), WindowActions.size());
  EXPECT_EQ(texts.mid(texts.size() - WindowActions.size()), WindowActions);
  EXPECT_EQ(texts[texts.size() - WindowActions.size() - 1], QString());  // a separator
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("&Copy"); }));
}

TEST_F(ContextMenu, MenuKeyAndShiftF10OpenItWhereTheFocusIs) {
  const struct {
    QWidget* widget;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {form->Gene, Qt::Key_Menu, {}},
      {form->TrackBar1, Qt::Key_F10, Qt::ShiftModifier},
      {form->p1Box, Qt::Key_Menu, {}},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.widget->objectName().toStdString());
    QMenu* menu = Key(k.widget, k.key, k.modifiers);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Texts(menu).endsWith(WindowActions.last()));
    menu->close();
    QApplication::processEvents();
  }
  // F10 alone opens nothing.
  EXPECT_EQ(Key(form->Gene, Qt::Key_F10), nullptr);
}

TEST_F(ContextMenu, CopyTablePutsTheTableOnTheClipboard) {
  QMenu* menu = RightClick(form->Label1, {5, 5});
  ASSERT_NE(menu, nullptr);
  QApplication::clipboard()->clear();
  MenuAction(*menu, "Copy table")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), TableText(*form));
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\tGene A\n"));
}

// ------------------------------------------------------------ saving

#ifdef Q_OS_WIN
// What Qt's file dialog would remember between runs, were it let: on
// Windows a key in the user's registry.
struct SettingsFile {
  static bool KeyExists() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }
  bool exists = KeyExists();
  bool Unchanged() { return KeyExists() == exists; }
};
#else
// What Qt's file dialog would remember between runs, were it let.
struct SettingsFile {
  QFileInfo info{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/QtProject.conf")};
  bool exists = info.exists();
  QDateTime modified = info.lastModified();
  bool Unchanged() {
    info.refresh();
    return info.exists() == exists && info.lastModified() == modified;
  }
};
#endif

TEST_F(ContextMenu, SavePopulationAsCsvWritesTheFileThatTheUserNames) {
  QTemporaryDir folder;
  const QString path = folder.filePath("class 3 population.csv");
  SettingsFile settings;
  QMenu* menu = RightClick(form->GenoBox, {50, 50});
  ASSERT_NE(menu, nullptr);
  {
    DialogAnswers answers(path);
    MenuAction(*menu, "Save population as CSV…")->trigger();
    EXPECT_EQ(answers.offeredNames, QStringList{"population-2.csv"});
    EXPECT_EQ(answers.messages, QStringList());
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), PopulationCsv(2));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class 3 population.csv"});
  EXPECT_TRUE(settings.Unchanged());

  // The next save starts in the folder of this one; a name without a suffix
  // gets ".csv".
  DialogAnswers again(folder.filePath("again"));
  MenuAction(*menu, "Save population as CSV…")->trigger();
  EXPECT_EQ(again.offeredFolders, QStringList{folder.path()});
  EXPECT_TRUE(QFileInfo::exists(folder.filePath("again.csv")));
}

TEST_F(ContextMenu, SavePictureShowsOneMessageWhenItCannotSave) {
  QTemporaryDir folder;
  QMenu* menu = RightClick(form->gBar[12], {4, 1});
  ASSERT_NE(menu, nullptr);
  const QString missing = folder.filePath("missing/histogram.png");
  {
    DialogAnswers answers(missing);
    MenuAction(*menu, "Save picture at 2× as…")->trigger();
    EXPECT_EQ(answers.offeredNames, QStringList{"histogram-2x.png"});
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.messages[0], SaveWholeFile(missing, {}, "the picture"));
  }
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  const QString path = folder.filePath("histogram.png");
  DialogAnswers answers(path);
  MenuAction(*menu, "Save picture at 2× as…")->trigger();
  EXPECT_EQ(answers.messages, QStringList());
  QImage saved;
  ASSERT_TRUE(saved.load(path, "PNG"));
  EXPECT_EQ(saved.size(), QSize(510, 498));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            TakePicture(*form, PictureArea::Histogram, 2).convertToFormat(QImage::Format_RGB32));
}

// The menu, its dialogs, the messages of an example that cannot be opened and
// the help window's title go through the translator: with one that marks
// what it translates, no word of them stands outside a mark but the file's
// (its name, its suffix, and the keys and values it holds).
TEST_F(ContextMenu, MenuDialogsAndMessagesGoThroughTheTranslator) {
  const MarkingTranslator marking;
  QTemporaryDir folder;
  QMenu* menu = RightClick(form->GenoBox, {50, 50});
  ASSERT_NE(menu, nullptr);
  for (const QAction* action : menu->actions()) {
    EXPECT_EQ(WordsOutsideMarks(action->text()), QStringList()) << action->text().toStdString();
  }

  // Each save gives the name its own suffix; the example saved is opened.
  QStringList titles, filters;
  for (const auto& [action, name] : {std::pair{"«Save picture as…»", "saved"}, {"«Save population as CSV…»", "saved"},
                                     {"«Save example…»", "saved"}, {"«Open example…»", "saved.tarnwick"}}) {
    DialogAnswers answers(folder.filePath(name));
    MenuAction(*menu, action)->trigger();
    EXPECT_EQ(answers.messages, QStringList()) << action;
    titles += answers.titles;
    filters += answers.offeredFilters;
  }
  ASSERT_EQ(titles.size(), 4);
  for (const QString& text : titles + filters) {
    const QString shown = QString(text).remove(QStringLiteral("*.tarnwick"));
    EXPECT_EQ(WordsOutsideMarks(shown), QStringList()) << text.toStdString();
  }

  // No such file, and damaged ones whose faults put phrases into their
  // sentences: where, what was expected, a range, the choices and a kind.
  const QString good = QString::fromUtf8(ExampleFileBytes(*form));
  const auto damaged = [&](const char* name, const QString& text) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return file.fileName();
  };
  const QString examples[] = {
      folder.filePath("none.tarnwick"),
      damaged("table.tarnwick", QStringLiteral("current_gene = Gene A\n")),
      damaged("range.tarnwick", QString(good).replace(QRegularExpression("\"scale_bar\": \\d+"), "\"scale_bar\": 11")),
      damaged("gene.tarnwick", QString(good).replace("\"current_gene\": \"Gene A\"", "\"current_gene\": 3")),
  };
  for (const QString& path : examples) {
    DialogAnswers answers;
    EXPECT_FALSE(OpenExampleFile(*form, path));
    ASSERT_EQ(answers.messages.size(), 1);
    const QString message = QString(answers.messages[0])
                                .remove(QDir::toNativeSeparators(path))
                                .remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    EXPECT_EQ(WordsOutsideMarks(message), QStringList()) << answers.messages[0].toStdString();
  }

  MenuAction(*menu, "«Help»")->trigger();
  ASSERT_NE(HelpWindow(*form), nullptr);
  EXPECT_EQ(HelpWindow(*form)->windowTitle(), "«Tarnwick Help»");
}

}  // namespace
