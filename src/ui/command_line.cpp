#include "command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "context_menu.h"
#include "example_files.h"
#include "export.h"
#include "population_csv.h"
#include "main_window.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// A command line in error: one line that says why, how to get help, status 2.
CommandLine Misused(const QString& why) {
  Print(stderr, QStringLiteral("tarnwick: %1\nTry 'tarnwick --help' for more information.\n").arg(why));
  return {CommandLine::Run::Exit, 2, {}, {}, {}};
}

// The options of QGuiApplication and QApplication, which the application
// takes from the command line itself: accepted here, and not shown in the
// help.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                           "geometry", "style", "stylesheet"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's own options are written with one dash: -platform, -style.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Tarnwick teaches quantitative genetics with two genes, their additive and "
                     "dominance values, and a simulated population of 1000."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the version and licence and exits."));
  const QCommandLineOption example(
      QStringLiteral("example"),
      QStringLiteral("Reads the example FILE without a window, for the two options below."),
      QStringLiteral("FILE"));
  const QCommandLineOption population(
      QStringLiteral("save-population"),
      QStringLiteral("Writes the example's population to OUT.csv, as \"Save population as CSV…\" does."),
      QStringLiteral("OUT.csv"));
  const QCommandLineOption table(
      QStringLiteral("save-table"),
      QStringLiteral("Writes the example's value table to OUT.tsv, as \"Copy table\" copies it."),
      QStringLiteral("OUT.tsv"));
  for (const QCommandLineOption& option : {help, version, example, population, table}) parser.addOption(option);
  AddQtOptions(parser);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("An example (a .tarnwick file) to open in the window."),
                               QStringLiteral("[FILE]"));

  // Without an application object the parser does not know the program's
  // name.
  const auto usage = [&parser] {
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tarnwick"));
  };
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("tarnwick: %1\n\n").arg(parser.errorText()) + usage());
    return {CommandLine::Run::Exit, 2, {}, {}, {}};
  }
  if (parser.isSet(help)) {
    Print(stdout, usage());
    return {CommandLine::Run::Exit, 0, {}, {}, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("tarnwick %1\n"
                                 "Copyright (c) 2026 The Tarnwick developers\n"
                                 "Free software under the MIT licence; it uses Qt under the LGPL-3.0.\n")
                      .arg(QStringLiteral(TARNWICK_VERSION)));
    return {CommandLine::Run::Exit, 0, {}, {}, {}};
  }

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Misused(QStringLiteral("one example at a time, not %1").arg(files.size()));
  const bool writes = parser.isSet(population) || parser.isSet(table);
  if (parser.isSet(example)) {
    if (!files.isEmpty())
      return Misused(QStringLiteral("an example is named twice: --example %1 and %2")
                         .arg(parser.value(example), files.constFirst()));
    if (!writes) return Misused(QStringLiteral("--example needs --save-population or --save-table"));
    return {CommandLine::Run::Files, 0, parser.value(example), parser.value(population), parser.value(table)};
  }
  if (writes) return Misused(QStringLiteral("--save-population and --save-table need --example FILE"));
  return {CommandLine::Run::Window, 0, files.value(0), {}, {}};
}

int WriteExampleFiles(int argc, char** argv, const CommandLine& command) {
  const auto fail = [](const QString& message) {
    Print(stderr, QStringLiteral("tarnwick: %1\n").arg(message));
    return 1;
  };
  const LoadedExample loaded = LoadExampleFile(command.example);
  if (!loaded.example) return fail(loaded.error);

  // No window is shown, so no display is needed. What the platform has to
  // say about its setting up is of no use here: the only line on standard
  // error is the one that says what went wrong.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) Print(stderr, message + QLatin1Char('\n'));
  });
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  UseFixedStyle();

  TForm1 form;
  form.ShowExample(*loaded.example);
  // The bytes of "Save population as CSV…" and of "Copy table".
  if (!command.populationPath.isEmpty()) {
    const QByteArray csv = QByteArray::fromStdString(PopulationCsv(form.PopulationsDrawn()));
    if (const std::optional<QString> error = SaveWholeFile(command.populationPath, csv, QStringLiteral("the population")))
      return fail(*error);
  }
  if (!command.tablePath.isEmpty()) {
    const QByteArray tsv = TableText(form).toUtf8();
    if (const std::optional<QString> error = SaveWholeFile(command.tablePath, tsv, QStringLiteral("the table")))
      return fail(*error);
  }
  return 0;
}

void OpenExampleOnStart(TForm1& form, const QString& path) {
  const LoadedExample loaded = LoadExampleFile(path);
  if (loaded.example) {
    form.ShowExample(*loaded.example);
    return;
  }
  QTimer::singleShot(0, &form, [&form, error = loaded.error] { ReportExampleFault(&form, error); });
}
