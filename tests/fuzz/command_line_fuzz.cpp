// The command line's file handling on any example file: `tarnwick --example
// FILE --save-population OUT.csv --save-table OUT.tsv`, in a folder of its
// own. The first byte of the input chooses the command line, the rest is the
// example file's bytes.
//
// Every input goes through ReadCommandLine and LoadExampleFile, which need
// no application; an example that they accept goes on through
// WriteExampleFiles itself (its own application, offscreen, and the window
// it draws the example in), which writes the files. An application made and
// ended for each input would take nearly all of the time: rejected files,
// the most of the inputs, meet in WriteExampleFiles nothing but the
// LoadExampleFile already run.
//
// Besides no crash and no sanitizer report, the run must end as the example
// reader (tested on its own by example_reader_fuzz) says it should: the files
// written, the population being the example's; or one line that says why
// and nothing written; or, for a command line in error, status 2. The
// example file stays as it was and no file appears that was not asked for.

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "example_file.h"
#include "files/example_files.h"
#include "fuzz_checks.h"
#include "population_csv.h"
#include "start/command_line.h"
#include "start/headless_export.h"

namespace {

// What the first byte chooses.
enum Choice : std::uint8_t {
  SavePopulation = 1 << 0,
  SaveTable = 1 << 1,
  OneDashEquals = 1 << 2,     // -example=FILE instead of --example FILE
  OverOldFiles = 1 << 3,      // the outputs replace files already there
  MissingFolder = 1 << 4,     // the outputs in a folder that is not there
  UnusualName = 1 << 5,       // the example's name has spaces, non-ASCII and a leading dash
  SecondExample = 1 << 6,     // a second example named after the options
  ExampleIsFolder = 1 << 7,   // the example's path names a folder
};

const QByteArray OldBytes = "an older file\n";

std::unique_ptr<QTemporaryDir> folder;
int savedStderr = -1;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// Everything in the folder, with its bytes, the folders marked.
std::vector<std::pair<QString, QByteArray>> Listing(const QString& path) {
  std::vector<std::pair<QString, QByteArray>> entries;
  const QDir dir(path);
  for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot, QDir::Name))
    entries.emplace_back(info.fileName(), info.isDir() ? QByteArray("(folder)") : Contents(info.filePath()));
  return entries;
}

// The arguments as a program's argv: `storage` holds the bytes.
std::vector<char*> Argv(const QStringList& arguments, std::vector<std::string>& storage) {
  for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit().toStdString());
  std::vector<char*> argv;
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

// `run()`, with what it writes on standard error.
template <class Run>
std::string ErrorOutput(Run run) {
  const QString errorPath = folder->filePath(QStringLiteral("stderr"));
  const int errorFile = ::open(QFile::encodeName(errorPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  FUZZ_CHECK(errorFile >= 0);
  std::fflush(stderr);
  ::dup2(errorFile, STDERR_FILENO);
  ::close(errorFile);
  run();
  std::fflush(stderr);
  ::dup2(savedStderr, STDERR_FILENO);
  const std::string error = Contents(errorPath).toStdString();
  QFile::remove(errorPath);
  return error;
}

// One line that starts with the program's name, printable but for what the
// example reader quotes of the file as it is (fuzz_checks.h).
void CheckErrorLine(const std::string& error, bool printable) {
  FUZZ_CHECK_WITH(error.rfind("tarnwick: ", 0) == 0 && error.back() == '\n', error);
  if (printable) FUZZ_CHECK_WITH(PrintableUtf8(std::string_view(error).substr(0, error.size() - 1)), error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No display: the application that WriteExampleFiles makes is offscreen
  // whatever the environment says, and so is any font or style it loads.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // What the program writes on standard error is read by the target; a
  // sanitizer's report still goes to the real one.
  savedStderr = ::dup(STDERR_FILENO);
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(savedStderr)));
  folder = std::make_unique<QTemporaryDir>();
  return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  // A fresh folder for each run: the example, and the old outputs if chosen.
  const QString root = folder->filePath(QStringLiteral("run"));
  QDir(root).removeRecursively();
  FUZZ_CHECK(QDir().mkpath(root));
  const QString examplePath = root + (choice & UnusualName ? QStringLiteral("/-lesson 2 \u00fcber.tarnwick")
                                                           : QStringLiteral("/lesson.tarnwick"));
  if (choice & ExampleIsFolder) FUZZ_CHECK(QDir().mkpath(examplePath));
  else Write(examplePath, bytes);
  const QString outFolder = choice & MissingFolder ? root + QStringLiteral("/not there") : root;
  const QString csvPath = outFolder + QStringLiteral("/population.csv");
  const QString tsvPath = outFolder + QStringLiteral("/table.tsv");
  if ((choice & OverOldFiles) && !(choice & MissingFolder)) {
    Write(csvPath, OldBytes);
    Write(tsvPath, OldBytes);
  }
  const auto before = Listing(root);

  QStringList arguments{QStringLiteral("tarnwick")};
  if (choice & OneDashEquals) arguments << QStringLiteral("-example=") + examplePath;
  else arguments << QStringLiteral("--example") << examplePath;
  if (choice & SavePopulation) arguments << QStringLiteral("--save-population") << csvPath;
  if (choice & SaveTable) arguments << QStringLiteral("--save-table") << tsvPath;
  if (choice & SecondExample) arguments << root + QStringLiteral("/other.tarnwick");
  std::vector<std::string> storage;
  std::vector<char*> argv = Argv(arguments, storage);

  CommandLine command;
  const std::string usage = ErrorOutput([&] {
    command = ReadCommandLine(static_cast<int>(storage.size()), argv.data());
  });
  const bool writes = choice & (SavePopulation | SaveTable);
  if (!writes || (choice & SecondExample)) {
    FUZZ_CHECK(command.run == CommandLine::Run::Exit && command.exitStatus == 2);
    FUZZ_CHECK_WITH(usage.rfind("tarnwick: ", 0) == 0, usage);
    FUZZ_CHECK(Listing(root) == before);
    return 0;
  }
  FUZZ_CHECK_WITH(command.run == CommandLine::Run::Files && usage.empty(), usage);
  FUZZ_CHECK(command.example == examplePath);
  FUZZ_CHECK(command.populationPath == (choice & SavePopulation ? csvPath : QString()));
  FUZZ_CHECK(command.tablePath == (choice & SaveTable ? tsvPath : QString()));

  // The file read as the example reader reads its bytes.
  const ExampleReading reading =
      ReadExample(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  const bool accepted = !(choice & ExampleIsFolder) && reading.example;
  const LoadedExample loaded = LoadExampleFile(command.example);
  FUZZ_CHECK(loaded.example.has_value() == accepted);
  if (!accepted) {
    // One sentence that names the file and says why, on one line whatever
    // the file's keys and values hold.
    const QString opening = QStringLiteral("Could not open the example \u201c%1\u201d: ")
                                .arg(QDir::toNativeSeparators(QFileInfo(examplePath).absoluteFilePath()));
    const std::string error = loaded.error.toStdString();
    FUZZ_CHECK_WITH(loaded.error.startsWith(opening) && loaded.error.endsWith(QLatin1Char('.')), error);
    FUZZ_CHECK_WITH(PrintableUtf8(error), error);
    FUZZ_CHECK(Listing(root) == before);
    return 0;
  }
  FUZZ_CHECK(*loaded.example == *reading.example);

  int status = -1;
  const std::string error =
      ErrorOutput([&] { status = WriteExampleFiles(command, static_cast<int>(storage.size()), argv.data()); });
  if (choice & MissingFolder) {
    FUZZ_CHECK_WITH(status == 1, error);
    CheckErrorLine(error, true);
    FUZZ_CHECK(Listing(root) == before);
    return 0;
  }

  // Written: the files asked for, the population being the example's; every
  // other file as it was.
  FUZZ_CHECK_WITH(status == 0 && error.empty(), error);
  const auto after = Listing(root);
  std::size_t added = 0;
  for (const auto& entry : after) {
    const auto& [name, contents] = entry;
    const bool wasThere = std::find_if(before.begin(), before.end(), [&entry](const auto& old) {
                            return old.first == entry.first;
                          }) != before.end();
    if (name == QLatin1String("population.csv") && (choice & SavePopulation)) {
      FUZZ_CHECK(contents == QByteArray::fromStdString(PopulationCsv(reading.example->population)));
    } else if (name == QLatin1String("table.tsv") && (choice & SaveTable)) {
      const QString lines = QString::fromUtf8(contents).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
      FUZZ_CHECK(!contents.isEmpty() && PrintableUtf8(lines.toStdString()));
    } else {
      FUZZ_CHECK_WITH(std::find(before.begin(), before.end(), entry) != before.end(), name.toStdString());
    }
    added += !wasThere;
  }
  const std::size_t asked = (choice & SavePopulation ? 1 : 0) + (choice & SaveTable ? 1 : 0);
  FUZZ_CHECK(added == (choice & OverOldFiles ? 0 : asked) && after.size() == before.size() + added);
  return 0;
}
