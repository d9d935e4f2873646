#include "command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <vector>

#include "context_menu.h"
#include "example_files.h"
#include "export.h"
#include "language.h"
#include "population_csv.h"
#include "main_window.h"
#include "model_state.h"

namespace {

// The help, the version and the errors, translated in this context. The
// program's name, "tarnwick", and its options are the same in every language.
// (A translator is installed on the application: what is printed before the
// application exists is printed as it is written here.)
struct CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// A command line in error: one line that says why, how to get help, status 2.
CommandLine Misused(const QString& why) {
  Print(stderr, QStringLiteral("tarnwick: %1\n%2\n")
                    .arg(why, CommandLineText::tr("Try 'tarnwick --help' for more information.")));
  return {CommandLine::Run::Exit, 2, {}, {}, {}};
}

// An option the toolkit may take: one dash and a word ("-display",
// "-dialogs=none") that is not one of Tarnwick's own `names`.
bool IsQtOption(const QString& argument, const QStringList& names) {
  if (argument.size() < 2 || argument[0] != QLatin1Char('-') || argument[1] == QLatin1Char('-')) return false;
  return !names.contains(argument.mid(1).section(QLatin1Char('='), 0, 0));
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv, QtOptions qt) {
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
  QStringList names;
  for (const QCommandLineOption& option : {help, version, language, example, population, table}) {
    parser.addOption(option);
    names << option.names();
  }
  parser.addPositionalArgument(file, CommandLineText::tr("An example (a .tarnwick file) to open in the window."),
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
  // Qt's options are left out (after "--" every argument is a FILE). Their
  // values are not known here: before the application has taken them, they
  // are among the positional arguments.
  QStringList arguments;
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (i > 0 && !optionsEnded && IsQtOption(argument, names)) continue;
    optionsEnded = optionsEnded || argument == QLatin1String("--");
    arguments << argument;
  }
  // Before the application has taken its options, an option written with two
  // dashes may still be one of them (--platform NAME): only an error of
  // Tarnwick's own options (a missing value) is told now.
  const bool parsed = parser.parse(arguments);
  if (!parsed && (qt == QtOptions::TakenOut || parser.unknownOptionNames().isEmpty())) {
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
  const CommandLine::Run run = parser.isSet(example) ? CommandLine::Run::Files : CommandLine::Run::Window;
  if (qt == QtOptions::StillIn) return {run, 0, {}, {}, {}};

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Misused(CommandLineText::tr("one example at a time, not %1").arg(files.size()));
  if (run == CommandLine::Run::Files) {
    if (!files.isEmpty())
      return Misused(CommandLineText::tr("an example is named twice: --example %1 and %2")
                         .arg(parser.value(example), files.constFirst()));
    return {run, 0, parser.value(example), parser.value(population), parser.value(table)};
  }
  return {run, 0, files.value(0), {}, {}};
}

int WriteExampleFiles(int argc, char** argv) {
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
  const CommandLine command = ReadCommandLine(count, arguments.data(), QtOptions::TakenOut);
  if (command.run == CommandLine::Run::Exit) return command.exitStatus;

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

void PrintProgramError(const QString& message) { Print(stderr, QStringLiteral("tarnwick: %1\n").arg(message)); }

void OpenExampleOnStart(TForm1& form, const QString& path) {
  const LoadedExample loaded = LoadExampleFile(path);
  if (loaded.example) {
    form.ShowExample(*loaded.example);
    return;
  }
  QTimer::singleShot(0, &form, [&form, error = loaded.error] { ReportExampleFault(&form, error); });
}
