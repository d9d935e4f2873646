#include "platform/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its definitions.
#include <windows.h>
#include <io.h>
#include <shellapi.h>
#endif

#include "files/example_files.h"
#include "files/example_links.h"
#include "files/export.h"
#include "text/language.h"
#include "population_csv.h"
#include "window/main_window.h"
#include "example_file.h"
#include "model_state.h"

namespace {

// The help, the version and the errors, translated in this context. The
// program's name, "tarnwick", and its options are the same in every language.
// (A translator is installed on the application: what is printed before the
// application exists is printed as it is written here.)
struct CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

// `text` with each control character (U+0000 to U+001F, U+007F to U+009F)
// written as \x and two hexadecimal digits (ESC as \x1B), the line end too
// unless `keepLineEnds`. A file's name or a key in it may hold any of them;
// printed raw, they would move the cursor, recolour or clear the terminal,
// or, as a line end, start a line that looks like the program's own. \xHH is
// how C and the shell's $'...' write such a byte: it is seen, and its code
// is known. Every other character (é, “ ”) is printed as it is. A
// backslash itself is not doubled: Windows' paths are full of them, and the
// line is for reading, not for decoding back.
QString ControlsShown(const QString& text, bool keepLineEnds) {
  QString shown;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control && !(keepLineEnds && c == QLatin1Char('\n')))
      shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    else
      shown += c;
  }
  return shown;
}

// Prints `text` on `stream`, its lines as they are and every other control
// character shown (ControlsShown): the help and the errors hold what the user
// wrote on the command line, file names and options.
void Print(std::FILE* stream, const QString& text) {
  const QString shown = ControlsShown(text, true);
#ifdef Q_OS_WIN
  // A console is given the text as UTF-16, which it shows whole; a pipe or a
  // file is given UTF-8. The ANSI code page would turn every character it
  // lacks (most of the world's letters, in a file's name) into "?".
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0, written = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(shown.utf16()), static_cast<DWORD>(shown.size()), &written,
                  nullptr);
    return;
  }
  const QByteArray bytes = shown.toUtf8();
#else
  const QByteArray bytes = shown.toLocal8Bit();
#endif
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// A command line in error: one line that says why, how to get help, status 2.
CommandLine Misused(const QString& why) {
  Print(stderr, QStringLiteral("tarnwick: %1\n%2\n")
                    .arg(why, CommandLineText::tr("Try 'tarnwick --help' for more information.")));
  return {CommandLine::Run::Exit, 2, {}, {}, {}};
}

// The toolkit's own options: those that Qt 6.4 takes out of argv, with
// their values, when the application is created, on the platforms that the
// program runs on. They are read in qcoreapplication.cpp
// (QCoreApplicationPrivate::processCommandLineArguments), qguiapplication.cpp
// (QGuiApplicationPrivate::createPlatformIntegration and init),
// qapplication.cpp (QApplicationPrivate::process_cmdline) and the X11
// platform plugin's qxcbintegration.cpp (the QXcbIntegration constructor),
// and QGuiApplication's and QApplication's documentation lists most of them.
// Qt reads each with one dash or two; -geometry, -title and -icon are
// X11's names for -qwindowgeometry, -qwindowtitle and -qwindowicon.
struct ToolkitOption {
  const char* name;
  bool value;   // the next argument is its value
  bool joined;  // the value may also follow in the same argument, after "="
};
constexpr ToolkitOption ToolkitOptions[] = {
    // QCoreApplication
    {"qmljsdebugger", true, true},
    // QGuiApplication
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"testability", false, false},
    {"style", true, true},
    // QApplication
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"qdevel", false, false},
    {"qdebug", false, false},
    // The X11 platform
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The arguments as text. On Windows argv holds them in the ANSI code page,
// which has no place for most of the world's letters: a file named in Greek
// on a Western system would arrive as "?????". There each argument is taken
// from the command line's own UTF-16 text instead, where it is the one that
// argv holds (argv may be the caller's own, not the process's).
QStringList ArgumentsAsText(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
#ifdef Q_OS_WIN
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < std::min(argc, count); ++i) {
      const QString argument = QString::fromWCharArray(wide[i]);
      if (argument.toLocal8Bit() == QByteArray(argv[i])) arguments[i] = argument;
    }
    LocalFree(wide);
  }
#endif
  return arguments;
}

// The command line without the toolkit's options and their values. Qt takes
// them wherever they stand, even after "--", whether or not the platform in
// use has any use for them (-display with -platform offscreen), so they are
// never Tarnwick's.
QStringList WithoutToolkitOptions(int argc, char** argv) {
  const QStringList given = ArgumentsAsText(argc, argv);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    const QString& argument = given[i];
    if (i > 0 && argument.startsWith(QLatin1Char('-'))) {
      const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
      const auto toolkits = std::find_if(std::begin(ToolkitOptions), std::end(ToolkitOptions), [&](const auto& option) {
        const QLatin1String name(option.name);
        return word == name || (option.joined && word.startsWith(name + QLatin1Char('=')));
      });
      if (toolkits != std::end(ToolkitOptions)) {
        if (toolkits->value && word == QLatin1String(toolkits->name)) ++i;
        continue;
      }
    }
    arguments << argument;
  }
  return arguments;
}

// Whether two paths name one file: when it exists, by whatever path (./F, a
// symbolic link, a hard link); when neither exists, as the same name in the
// same folder.
bool SameFile(const QString& a, const QString& b) {
  std::error_code error;
  const std::filesystem::path x(a.toStdU16String()), y(b.toStdU16String());
  const bool xExists = std::filesystem::exists(x, error), yExists = std::filesystem::exists(y, error);
  if (xExists || yExists) return xExists && yExists && std::filesystem::equivalent(x, y, error);
  const auto place = [](const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
  };
#ifdef Q_OS_WIN
  return place(a).compare(place(b), Qt::CaseInsensitive) == 0;
#else
  return place(a) == place(b);
#endif
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  QCommandLineParser parser;
  // Tarnwick's options may be written with one dash too, as Qt's are.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      CommandLineText::tr("Tarnwick teaches quantitative genetics with two genes, their additive and "
                          "dominance values, and a simulated population of %1.")
          .arg(PopSize));
  //: Stands for a file name in the help, in <> or [] after an option.
  const QString file = CommandLineText::tr("FILE");
  //: Stands for a file name in the help; the suffix is the file's type.
  const QString csvFile = CommandLineText::tr("OUT.csv");
  //: Stands for a file name in the help; the suffix is the file's type.
  const QString tsvFile = CommandLineText::tr("OUT.tsv");
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                CommandLineText::tr("Shows this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   CommandLineText::tr("Shows the version and licence and exits."));
  const QCommandLineOption example(
      QStringLiteral("example"),
      CommandLineText::tr("Reads the example %1 without a window, for the two options below.").arg(file), file);
  const QCommandLineOption population(
      QStringLiteral("save-population"),
      CommandLineText::tr("Writes the example's population to %1, as \"Save population as CSV…\" does.")
          .arg(csvFile),
      csvFile);
  const QCommandLineOption table(
      QStringLiteral("save-table"),
      CommandLineText::tr("Writes the example's value table to %1, as \"Copy table\" copies it.").arg(tsvFile),
      tsvFile);
  //: Stands for a language's code in the help, after --language.
  const QString code = CommandLineText::tr("CODE");
  const QCommandLineOption language(
      QStringLiteral("language"),
      CommandLineText::tr("Shows the window in the language %1 (%2) instead of the system's.")
          .arg(code, ProgramLanguages().join(QLatin1String(", "))),
      code);
  //: Stands for a web page's address in the help.
  const QString url = CommandLineText::tr("URL");
  const QCommandLineOption pageAddress(
      QStringLiteral("page-address"),
      CommandLineText::tr("Makes \"Copy link to this window\" link to Tarnwick's web page at %1.").arg(url), url);
  for (const QCommandLineOption& option : {help, version, language, example, population, table, pageAddress})
    parser.addOption(option);
  parser.addPositionalArgument(file, CommandLineText::tr("An example (a .%1 file) to open in the window.")
                                         .arg(QString::fromLatin1(ExampleSuffix)),
                               QStringLiteral("[%1]").arg(file));

  // The parser names the program as it was started, or, before the
  // application exists, not at all; the usage names it tarnwick. The name
  // follows what the parser's own (translated) "Usage: %1" puts before it.
  const auto usage = [&parser] {
    const QString started = QCoreApplication::instance() != nullptr ? QCoreApplication::arguments().constFirst()
                                                                    : QStringLiteral("<executable_name>");
    const QString usageLine = QCommandLineParser::tr("Usage: %1");
    const QString before = usageLine.left(usageLine.indexOf(QLatin1String("%1")));
    QString text = parser.helpText();
    if (text.startsWith(before + started)) text.replace(before.size(), started.size(), QStringLiteral("tarnwick"));
    return text;
  };
  if (!parser.parse(WithoutToolkitOptions(argc, argv))) {
    Print(stderr, QStringLiteral("tarnwick: %1\n\n").arg(parser.errorText()) + usage());
    return {CommandLine::Run::Exit, 2, {}, {}, {}};
  }
  if (parser.isSet(help)) {
    Print(stdout, usage());
    return {CommandLine::Run::Exit, 0, {}, {}, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("tarnwick %1\n%2\n")
                      .arg(QStringLiteral(TARNWICK_VERSION),
                           CommandLineText::tr("Copyright (c) 2026 The Tarnwick developers\n"
                                               "Free software under the MIT licence; it uses Qt under the LGPL-3.0.")));
    return {CommandLine::Run::Exit, 0, {}, {}, {}};
  }

  if (parser.isSet(language) && !LanguageFor(parser.value(language)))
    return Misused(CommandLineText::tr("Tarnwick has no language %1; it speaks %2")
                       .arg(parser.value(language), ProgramLanguages().join(QLatin1String(", "))));

  const bool writes = parser.isSet(population) || parser.isSet(table);
  if (parser.isSet(example) && !writes)
    return Misused(CommandLineText::tr("--example needs --save-population or --save-table"));
  if (!parser.isSet(example) && writes)
    return Misused(CommandLineText::tr("--save-population and --save-table need --example %1").arg(file));
  const QString page = parser.value(pageAddress);
  if (parser.isSet(pageAddress) && !IsPageAddress(page))
    return Misused(
        CommandLineText::tr("--page-address needs a web page's address, http:// or https://, not %1").arg(page));

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Misused(CommandLineText::tr("one example at a time, not %1").arg(files.size()));
  if (!parser.isSet(example)) return {CommandLine::Run::Window, 0, files.value(0), {}, {}, page};

  if (!files.isEmpty())
    return Misused(CommandLineText::tr("an example is named twice: --example %1 and %2")
                       .arg(parser.value(example), files.constFirst()));
  // What is written must not take the place of what is read, nor of the
  // other file written.
  const CommandLine command{CommandLine::Run::Files, 0, parser.value(example), parser.value(population),
                            parser.value(table)};
  for (const auto& [option, output] : {std::pair(QStringLiteral("--save-population"), command.populationPath),
                                       std::pair(QStringLiteral("--save-table"), command.tablePath)}) {
    if (!output.isEmpty() && SameFile(output, command.example))
      return Misused(
          CommandLineText::tr("%1 %2 is the example itself: give another file to write").arg(option, output));
  }
  if (!command.populationPath.isEmpty() && !command.tablePath.isEmpty() &&
      SameFile(command.populationPath, command.tablePath))
    return Misused(CommandLineText::tr("--save-population and --save-table name one file, %1: give each its own")
                       .arg(command.tablePath));
  return command;
}

int WriteExampleFiles(const CommandLine& command, int argc, char** argv) {
  // No window is shown, so no display is needed, whatever platform the
  // command line names: of several -platform options Qt takes the last. What
  // the platform has to say about its setting up is of no use here: the only
  // line on standard error is the one that says what went wrong.
  std::vector<char*> arguments(argv, argv + argc);
  char platform[] = "-platform", offscreen[] = "offscreen";
  arguments.insert(arguments.end(), {platform, offscreen, nullptr});
  int count = argc + 2;
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) Print(stderr, message + QLatin1Char('\n'));
  });
  QApplication app(count, arguments.data());
  const QString language = LanguageOnCommandLine(argc, argv);
  UseLanguage(LanguageOf(argc, argv), language.isEmpty() ? Numbers::System : Numbers::Language);

  const auto fail = [](const QString& message) {
    PrintProgramError(message);
    return 1;
  };
  const LoadedExample loaded = LoadExampleFile(command.example);
  if (!loaded.example) return fail(loaded.error);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  UseFixedStyle();

  TForm1 form;
  form.ShowExample(*loaded.example);
  // The bytes of "Save population as CSV…" and of "Copy table".
  if (!command.populationPath.isEmpty()) {
    const QByteArray csv = QByteArray::fromStdString(PopulationCsv(form.PopulationsDrawn()));
    if (const std::optional<QString> error = SaveWholeFile(command.populationPath, csv, SavedName(Saved::Population)))
      return fail(*error);
  }
  if (!command.tablePath.isEmpty()) {
    const QByteArray tsv = TableText(form).toUtf8();
    if (const std::optional<QString> error = SaveWholeFile(command.tablePath, tsv, SavedName(Saved::Table)))
      return fail(*error);
  }
  return 0;
}

void PrintProgramError(const QString& message) {
  // One line, whatever the message quotes.
  Print(stderr, QStringLiteral("tarnwick: %1\n").arg(ControlsShown(message, false)));
}
