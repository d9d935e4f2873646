#include "start/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its definitions.
#include <windows.h>
#include <shellapi.h>
#endif

#include "example_file.h"
#include "files/example_links.h"
#include "model_state.h"
#include "platform/program_output.h"
#include "text/language.h"

namespace {

// The help, the version and the errors, translated in this context. The
// program's name (ProgramName) and its options are the same in every language.
// (A translator is installed on the application: what is printed before the
// application exists is printed as it is written here.)
struct CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

// A command line in error: one line that says why, how to get help, status 2.
CommandLine Misused(const QString& why) {
  Print(stderr, QStringLiteral("%1\n%2\n")
                    .arg(ProgramSays(why), CommandLineText::tr("Try '%1 --help' for more information.").arg(ProgramName())));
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
    if (text.startsWith(before + started)) text.replace(before.size(), started.size(), ProgramName());
    return text;
  };
  if (!parser.parse(WithoutToolkitOptions(argc, argv))) {
    Print(stderr, ProgramSays(parser.errorText()) + QStringLiteral("\n\n") + usage());
    return {CommandLine::Run::Exit, 2, {}, {}, {}};
  }
  if (parser.isSet(help)) {
    Print(stdout, usage());
    return {CommandLine::Run::Exit, 0, {}, {}, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n%3\n")
                      .arg(ProgramName(), QStringLiteral(TARNWICK_VERSION),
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
