/*
 * Carries examples between the window and the bytes of a file. Loading runs in two stages: the
 * path is opened and shown to be a regular file, then a bounded read goes to ReadExampleBytes,
 * which also serves content that came without a path. Each failure passes through one helper, so a
 * result holds either an example and an empty error, or no example and a sentence.
 */
#include "files/example_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <string_view>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/export.h"
#include "text/model_texts.h"
#include "window/main_window.h"

namespace {

// The messages, translated in this context.
struct ExampleFilesText {
  // Gives the struct a tr() whose translation context is the struct's name, so renaming it would
  // part the messages from their translations.
  Q_DECLARE_TR_FUNCTIONS(ExampleFilesText)
};

LoadedExample Failure(const QString& name, const QString& reason) {
  // Both texts are filled in together, so a percent sign in the file's name is not taken for a
  // place to fill.
  return {std::nullopt, ExampleFilesText::tr("Could not open the example \u201c%1\u201d: %2.").arg(name, reason)};
}

}  // namespace

QByteArray ExampleFileBytes(const TForm1& form) {
  return QByteArray::fromStdString(ExampleText(form.CurrentExample()));
}

LoadedExample LoadExampleFile(const QString& path) {
  const QFileInfo info(path);
  const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
  // One byte more than an example may have is enough to tell that it is too
  // large.
  constexpr qint64 limit = static_cast<qint64>(ExampleMaxBytes) + 1;
#ifdef Q_OS_WIN
  if (info.isDir()) return Failure(name, ExampleFilesText::tr("that is a folder"));
  if (!info.exists()) return Failure(name, ExampleFilesText::tr("there is no such file"));
  if (!info.isFile()) return Failure(name, NotARegularFile(std::filesystem::file_type::unknown));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ExampleNotRead(name, file.errorString());
#else
  // Opened without waiting (a pipe would wait for a writer, a terminal could
  // become the program's), and judged by what was opened, not by the name,
  // which may name something else a moment later.
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    // Kept at once, because a later call may change errno.
    const int error = errno;
    if (error == ENOENT) return Failure(name, ExampleFilesText::tr("there is no such file"));
    return ExampleNotRead(name, qt_error_string(error));
  }
  QFile file;
  // Once this succeeds the QFile owns the descriptor, and each return below closes it.
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return ExampleNotRead(name, file.errorString());
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return ExampleNotRead(name, qt_error_string(errno));
  if (S_ISDIR(status.st_mode)) return Failure(name, ExampleFilesText::tr("that is a folder"));
  if (!S_ISREG(status.st_mode)) {
    using std::filesystem::file_type;
    // The kind serves the message alone; whatever reaches this point is refused.
    const file_type type = S_ISCHR(status.st_mode)    ? file_type::character
                           : S_ISBLK(status.st_mode)  ? file_type::block
                           : S_ISFIFO(status.st_mode) ? file_type::fifo
                           : S_ISSOCK(status.st_mode) ? file_type::socket
                                                      : file_type::unknown;
    return Failure(name, NotARegularFile(type));
  }
#endif
  const QByteArray bytes = file.read(limit);
  // read() gives empty bytes both for an empty file and for a failure, and the error state tells
  // them apart. An empty file goes on to be judged as an example.
  if (file.error() != QFileDevice::NoError) return ExampleNotRead(name, file.errorString());
  return ReadExampleBytes(name, bytes);
}

LoadedExample ExampleNotRead(const QString& name, const QString& reason) {
  return Failure(name, ExampleFilesText::tr("it cannot be read (%1)").arg(reason));
}

LoadedExample ReadExampleBytes(const QString& name, const QByteArray& bytes) {
  // The view points into `bytes` without copying, and its explicit length keeps a zero byte in the
  // content from ending it early.
  ExampleReading reading = ReadExample(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reading.example) return Failure(name, MessageText(reading.fault));
  return {reading.example, {}};
}
