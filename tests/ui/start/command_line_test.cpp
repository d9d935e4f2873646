// The program's command line, run as a user runs it, without a display:
// files written from an example are the bytes of the window's menu items;
// errors give one line and a non-zero status.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/example_files.h"
#include "files/export.h"
#include "fresh_window.h"
#include "marking_translator.h"
#include "population_csv.h"
#include "qstring_in_tests.h"
#include "start/command_line.h"
#include "text/language.h"
#include "user_actions.h"
#include "window/main_window.h"

namespace {

struct Outcome {
  int status = -1;
  QByteArray out, err;
};

// The program with `arguments`, with no display and no platform chosen, and
// a runtime folder of its own (without one, Qt says so on standard error
// when the platform starts).
Outcome Tarnwick(const QStringList& arguments) {
  static const QTemporaryDir runtime;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TARNWICK_PROGRAM), arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  // Text on the standard streams ends its lines as the system does (CR LF on
  // Windows); the tests read it with plain line ends.
  const auto text = [](QByteArray bytes) { return bytes.replace("\r\n", "\n"); };
  return {process.exitCode(), text(process.readAllStandardOutput()), text(process.readAllStandardError())};
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CommandLine : public FreshWindow {
 protected:
  QTemporaryDir folder;
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(CommandLine, WritesTheBytesOfTheMenuItemsForAnExample) {
  // A window away from its start, on Gene B.
  QTest::keyClick(form->pBar, Qt::Key_PageUp);
  ClickGeneItem(*form, 1);
  QTest::keyClick(form->dBar, Qt::Key_End);
  QTest::keyClick(form->TrackBar1, Qt::Key_Home);
  QTest::mouseClick(form->gA12, Qt::LeftButton);
  QFile example(Path("lesson.tarnwick"));
  ASSERT_TRUE(example.open(QIODevice::WriteOnly));
  example.write(ExampleFileBytes(*form));
  example.close();

  const Outcome run = Tarnwick({"--example", example.fileName(), "--save-population", Path("p.csv"),
                            "--save-table", Path("t.tsv")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, QByteArray());
  EXPECT_EQ(run.out, QByteArray());
  EXPECT_EQ(Contents(Path("p.csv")).toStdString(), PopulationCsv(form->PopulationsDrawn()));
  EXPECT_EQ(Contents(Path("t.tsv")), TableText(*form).toUtf8());

  // Either one alone.
  EXPECT_EQ(Tarnwick({"--save-table", Path("only.tsv"), "--example", example.fileName()}).status, 0);
  EXPECT_EQ(Contents(Path("only.tsv")), TableText(*form).toUtf8());
  EXPECT_FALSE(QFile::exists(Path("only.csv")));
}

TEST_F(CommandLine, ErrorsGiveOneLineAndAStatus) {
  QFile bad(Path("bad.tarnwick"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("{\"format\": \"tarnwick-example\", \"version\": 9}\n");
  bad.close();
  QFile good(Path("good.tarnwick"));
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write(ExampleFileBytes(*form));
  good.close();
  const QByteArray goodBytes = Contents(good.fileName());
  ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
#ifndef Q_OS_WIN
  ASSERT_TRUE(QFile::link(good.fileName(), Path("link.tarnwick")));
  const QByteArray hardLink = QFile::encodeName(Path("hard.tarnwick"));
  ASSERT_EQ(::link(QFile::encodeName(good.fileName()).constData(), hardLink.constData()), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.tarnwick")).constData(), 0600), 0);
#endif
  const auto cannotOpen = [](const QString& path, const char* why) {
    return "tarnwick: Could not open the example \u201c" + QDir::toNativeSeparators(path) + "\u201d: " + why + ".\n";
  };
  const auto usage = [](const char* error) { return "tarnwick: " + QString::fromUtf8(error) + ".\n\nUsage: tarnwick"; };
  const auto overExample = [](const char* option, const QString& path) {
    return QStringLiteral("tarnwick: %1 %2 is the example itself: give another file to write\nTry 'tarnwick --help'")
        .arg(QString::fromLatin1(option), path);
  };

  const QString outAgain = folder.path() + "/../" + QFileInfo(folder.path()).fileName() + "/out";  // Path("out")

  struct Case {
    const char* what;
    QStringList arguments;
    int status;
    QString error;  // how standard error begins
  };
  std::vector<Case> cases = {
      {"a bad example", {"--example", bad.fileName(), "--save-population", Path("out.csv")}, 1,
       "tarnwick: Could not open the example \u201c" + QDir::toNativeSeparators(bad.fileName()) +
           "\u201d: it is an example of version 9, written by a newer Tarnwick; this one reads version 1.\n"},
      {"no such example", {"--example", Path("none.tarnwick"), "--save-table", Path("out.tsv")}, 1,
       "tarnwick: Could not open the example"},
      {"a folder that is not there", {"--example", good.fileName(), "--save-population", Path("no/out.csv")}, 1,
       "tarnwick: Could not save the population to"},
      {"a folder", {"--example", Path("a folder"), "--save-table", Path("out.tsv")}, 1,
       cannotOpen(Path("a folder"), "that is a folder")},
      // Qt's options may have values: --seed is not one of them, and neither
      // example is a value. Told with a display and without one, and before
      // the help or the version is given.
      {"an unknown option", {"-platform", "offscreen", "--seed", "5"}, 2,
       "tarnwick: Unknown option 'seed'.\n\nUsage: tarnwick [options] [FILE]\n"},
      {"an unknown option, writing files", {"--example", good.fileName(), "--save-table", Path("out.tsv"), "--seed", "5"}, 2,
       "tarnwick: Unknown option 'seed'.\n"},
      {"an unknown option, no display", {"--no-such-option"}, 2, usage("Unknown option 'no-such-option'")},
      {"an unknown option before the version", {"--no-such-option", "--version"}, 2,
       usage("Unknown option 'no-such-option'")},
      {"an unknown option after the help", {"-display", ":1", "-h", "-dialogs=none"}, 2,
       usage("Unknown option 'dialogs'")},
      // Nothing is written over the example, nor both files into one.
      {"the table over the example", {"--example", good.fileName(), "--save-table", good.fileName()}, 2,
       overExample("--save-table", good.fileName())},
      {"the population over the example by another path",
       {"--example", good.fileName(), "--save-population", folder.path() + "/./good.tarnwick"}, 2,
       overExample("--save-population", folder.path() + "/./good.tarnwick")},
      {"both into one file, not there yet",
       {"--example", good.fileName(), "--save-population", Path("out"), "--save-table", outAgain}, 2,
       "tarnwick: --save-population and --save-table name one file, " + outAgain +
           ": give each its own\nTry 'tarnwick --help'"},
      {"a missing value", {"-display", ":0", "--example"}, 2, "tarnwick: Missing value after '--example'.\n"},
      {"writing without an example", {"--save-table", Path("out.tsv")}, 2,
       "tarnwick: --save-population and --save-table need --example FILE\n"},
      {"an example without writing", {"--example", good.fileName()}, 2,
       "tarnwick: --example needs --save-population or --save-table\n"},
      {"two examples", {"-platform", "offscreen", good.fileName(), bad.fileName()}, 2,
       "tarnwick: one example at a time, not 2\n"},
      {"a page that is not on the web", {"-platform", "offscreen", "--page-address", "school/tarnwick.html"}, 2,
       "tarnwick: --page-address needs a web page's address, http:// or https://, not school/tarnwick.html\n"},
  };
#ifndef Q_OS_WIN
  cases.insert(cases.end(), {
      // Refused at once, without waiting for a writer or reading without end.
      {"a pipe", {"--example", Path("fifo.tarnwick"), "--save-table", Path("out.tsv")}, 1,
       cannotOpen(Path("fifo.tarnwick"), "that is a pipe, not a regular file")},
      {"a device", {"--example", "/dev/zero", "--save-table", Path("out.tsv")}, 1,
       cannotOpen("/dev/zero", "that is a device, not a regular file")},
      {"the example by a symbolic link", {"--example", Path("link.tarnwick"), "--save-table", good.fileName()}, 2,
       overExample("--save-table", good.fileName())},
      {"the example by a hard link", {"--example", good.fileName(), "--save-population", Path("hard.tarnwick")}, 2,
       overExample("--save-population", Path("hard.tarnwick"))},
  });
#else
  // Windows' names are the same in any letter case.
  cases.insert(cases.end(), {
      {"the table over the example in capitals",
       {"--example", good.fileName(), "--save-table", Path("GOOD.TARNWICK")}, 2,
       overExample("--save-table", Path("GOOD.TARNWICK"))},
      {"both into one file in two letter cases, not there yet",
       {"--example", good.fileName(), "--save-population", Path("out"), "--save-table", Path("OUT")}, 2,
       "tarnwick: --save-population and --save-table name one file, " + Path("OUT") +
           ": give each its own\nTry 'tarnwick --help'"},
  });
#endif
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome run = Tarnwick(c.arguments);
    EXPECT_EQ(run.status, c.status);
    const QString error = QString::fromUtf8(run.err);
    EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
    if (c.status == 1) {
      EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    }
    EXPECT_EQ(run.out, QByteArray());
  }
  // Nothing was written.
  QStringList files = {"bad.tarnwick", "good.tarnwick"};
#ifndef Q_OS_WIN
  files << "hard.tarnwick" << "link.tarnwick";
#endif
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), files);
  EXPECT_EQ(Contents(good.fileName()), goodBytes);
}

// The error line quotes the file's name as the user gave it. Its control
// characters cannot steer the terminal or start a line of their own: each is
// written as \xHH. Every other character is written as it is.
TEST_F(CommandLine, ErrorLineShowsControlCharactersVisibly) {
  const QString path = folder.filePath(QString::fromUtf8("le\u00e7on \u201cA\u201d\x1b[2J\n\x07\x7f\u0085.tarnwick"));
  const Outcome run = Tarnwick({"--example", path, "--save-table", Path("out.tsv")});
  EXPECT_EQ(run.status, 1);
  const QString visible =
      QDir::toNativeSeparators(folder.filePath(QString::fromUtf8("le\u00e7on \u201cA\u201d\\x1B[2J\\x0A\\x07\\x7F\\x85.tarnwick")));
  EXPECT_EQ(QString::fromUtf8(run.err),
            "tarnwick: Could not open the example \u201c" + visible + "\u201d: there is no such file.\n");
}

TEST_F(CommandLine, QtsOwnOptionsAreLeftToQt) {
  QFile example(Path("lesson.tarnwick"));
  ASSERT_TRUE(example.open(QIODevice::WriteOnly));
  example.write(ExampleFileBytes(*form));
  example.close();

  // Qt takes those it knows with their values (a title that is not an
  // example, a style), and passes over those of other platforms with theirs
  // (X11's display is no example either); a platform that needs a display
  // does not make writing files need one.
  const Outcome run = Tarnwick({"-qwindowtitle", "Two genes", "-display", ":1", "--example", example.fileName(),
                                "-qwindowgeometry", "100x100", "--style", "Fusion", "-reverse", "-style=fusion",
                                "-qmljsdebugger=port:3768", "-platform", "xcb", "--save-table", Path("t.tsv")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, QByteArray());
  EXPECT_EQ(Contents(Path("t.tsv")), TableText(*form).toUtf8());

  // The help and the version need no display, whatever display or platform
  // the command line names.
  for (const QStringList& arguments :
       {QStringList{"-display", ":99", "--help"}, QStringList{"-platform", "xcb", "-h"},
        QStringList{"-platform", "offscreen", "-display", ":1", "--platform", "offscreen", "-style", "fusion",
                    "-reverse", "-qwindowgeometry", "100x100", "--help"}}) {
    const Outcome help = Tarnwick(arguments);
    EXPECT_EQ(help.status, 0) << arguments.join(' ').toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: tarnwick [options] [FILE]\n")) << help.err.toStdString();
  }
  EXPECT_TRUE(Tarnwick({"-display", ":99", "--version"}).out.startsWith("tarnwick "));
}

TEST_F(CommandLine, HelpAndVersion) {
  for (const char* option : {"--help", "-h"}) {
    const Outcome run = Tarnwick({QString::fromLatin1(option)});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: tarnwick [options] [FILE]\n")) << run.out.toStdString();
    for (const char* shown : {"--example <FILE>", "--save-population <OUT.csv>", "--save-table <OUT.tsv>", "--version"})
      EXPECT_TRUE(run.out.contains(shown)) << shown;
    EXPECT_FALSE(run.out.contains("platform"));  // Qt's own options are not Tarnwick's
  }
  const Outcome version = Tarnwick({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QByteArray("tarnwick ") + TARNWICK_VERSION +
                             "\nCopyright (c) 2026 The Tarnwick developers\n"
                             "Free software under the MIT licence; it uses Qt under the LGPL-3.0.\n");
}

// --language LANG: the help and an example's fault come out in that
// language, as its built-in translation words them, with their parts filled
// in; so does the help when --language is given after --help. No file is
// written for an example that cannot be read.
TEST_F(CommandLine, SpeaksTheLanguageItIsGiven) {
  QFile damaged(Path("newer.tarnwick"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("{\"format\": \"tarnwick-example\", \"version\": 9}\n");
  damaged.close();
  const QString name = QDir::toNativeSeparators(damaged.fileName());
  for (const QString& language : ProgramLanguages().mid(1)) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translation;
    ASSERT_TRUE(translation.load(QStringLiteral("tarnwick_") + language, QStringLiteral(":/translations")));
    const auto translated = [&](const char* context, const char* text) {
      const QString t = translation.translate(context, text);
      EXPECT_FALSE(t.isEmpty()) << text;
      EXPECT_NE(t, QString::fromUtf8(text));
      return t;
    };
    const QString helpLine = translated("CommandLineText", "Shows this help and exits.");
    const QString fault =
        translated("ExampleFilesText", "Could not open the example \u201c%1\u201d: %2.")
            .arg(name, translated("Model", "it is an example of version %1, written by a newer Tarnwick; "
                                           "this one reads version %2")
                           .arg(QStringLiteral("9"), QStringLiteral("1")));

    for (const QStringList& arguments : {QStringList{"--language", language, "--help"},
                                         QStringList{"--help", QStringLiteral("--language=") + language}}) {
      const Outcome help = Tarnwick(arguments);
      EXPECT_EQ(help.status, 0);
      // The parser breaks a long description over lines.
      EXPECT_TRUE(QString::fromUtf8(help.out).simplified().contains(helpLine))
          << help.out.toStdString() << "\nlacks " << helpLine.toStdString();
    }

    const Outcome run =
        Tarnwick({"--language", language, "--example", damaged.fileName(), "--save-table", Path("out.tsv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err), QStringLiteral("tarnwick: ") + fault + u'\n');
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_FALSE(QFile::exists(Path("out.tsv")));
  }
}

// Without --language the program speaks the system's language: the one that
// the run's locale names (English in the C locale; ctest runs this once more
// in German with --system_language=de). The program inherits the run's
// locale, without LANGUAGE, which would name a language of its own; on
// Windows the locale is the user's, which wine takes from LC_ALL.
TEST_F(CommandLine, SpeaksTheSystemsLanguage) {
  QString language = QStringLiteral("en");
  const QString flag = QStringLiteral("--system_language=");
  for (const QString& argument : QCoreApplication::arguments())
    if (argument.startsWith(flag)) language = argument.mid(flag.size());
  SCOPED_TRACE(language.toStdString());
  QString helpLine = QStringLiteral("Shows this help and exits.");
  if (language != QLatin1String("en")) {
    QTranslator translation;
    ASSERT_TRUE(translation.load(QStringLiteral("tarnwick_") + language, QStringLiteral(":/translations")));
    helpLine = translation.translate("CommandLineText", "Shows this help and exits.");
    ASSERT_FALSE(helpLine.isEmpty());
  }
  const QByteArray saved = qgetenv("LANGUAGE");
  qunsetenv("LANGUAGE");
  const Outcome help = Tarnwick({"--help"});
  if (!saved.isNull()) qputenv("LANGUAGE", saved);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(QString::fromUtf8(help.out).simplified().contains(helpLine))
      << help.out.toStdString() << "\nlacks " << helpLine.toStdString();
}

// The help, the version and the errors go through the translator: with one
// that marks what it translates, no word of them stands outside a mark but
// the program's name, its options' and the languages' codes. The command line is read as it is
// once the application exists, the first moment a translator can be
// installed.
TEST(CommandLineTexts, GoThroughTheTranslator) {
  const MarkingTranslator marking;
  const std::vector<std::vector<const char*>> commandLines = {
      {"--help"},  {"--version"}, {"--save-table", "out.tsv"}, {"--example", "lesson.tarnwick"},
      {"one.tarnwick", "two.tarnwick"}, {"--example"}, {"--language", "xx"},
      // Files named as the program, whose name the check passes over.
      {"--example", "tarnwick.tarnwick", "--save-table", "tarnwick.tarnwick"},
      {"--example", "lesson.tarnwick", "--save-table", "tarnwick", "--save-population", "tarnwick"},
  };
  static const QRegularExpression namesAndOptions(QStringLiteral("\\btarnwick\\b|(?<!\\w)--?[a-z][a-z-]*|\\b(?:xx|") +
                                                  ProgramLanguages().join(u'|') + QStringLiteral(")\\b"));
  for (const std::vector<const char*>& commandLine : commandLines) {
    std::vector<char*> argv = {const_cast<char*>("tarnwick")};
    for (const char* argument : commandLine) argv.push_back(const_cast<char*>(argument));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ::CommandLine read = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    SCOPED_TRACE(printed);
    EXPECT_EQ(read.run, ::CommandLine::Run::Exit);
    const QString text = QString::fromLocal8Bit(printed).remove(namesAndOptions);
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_EQ(WordsOutsideMarks(text), QStringList());
  }
}

}  // namespace
