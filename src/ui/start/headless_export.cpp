#include "start/headless_export.h"

#include <QApplication>
#include <QByteArray>
#include <optional>
#include <vector>

#include "files/example_files.h"
#include "files/export.h"
#include "platform/program_output.h"
#include "population_csv.h"
#include "start/command_line.h"
#include "text/language.h"
#include "window/fixed_style.h"
#include "window/main_window.h"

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
