/*
 * Turns the window's current example into bytes and reads such bytes back from a file, giving
 * either the example or a message that says why not. LoadExampleFile checks and reads the path,
 * then hands the bytes to ReadExampleBytes, which parses them.
 */
#include "example_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "main_window.h"
#include "model_texts.h"

namespace {

// The messages, translated in this context.
struct ExampleFilesText {
  Q_DECLARE_TR_FUNCTIONS(ExampleFilesText)
};

LoadedExample Failure(const QString& name, const QString& reason) {
  return {std::nullopt, ExampleFilesText::tr("Could not open the example \u201c%1\u201d: %2.").arg(name, reason)};
}

}  // namespace

QByteArray ExampleFileBytes(const TForm1& form) {
  return QByteArray::fromStdString(ExampleText(form.CurrentExample()));
}

LoadedExample LoadExampleFile(const QString& path) {
  const QFileInfo info(path);
  const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
  if (info.isDir()) return Failure(name, ExampleFilesText::tr("that is a folder"));
  if (!info.exists()) return Failure(name, ExampleFilesText::tr("there is no such file"));

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failure(name, ExampleFilesText::tr("it cannot be read (%1)").arg(file.errorString()));
  // One byte more than an example may have is enough to tell that it is too
  // large.
  const QByteArray bytes = file.read(static_cast<qint64>(ExampleMaxBytes) + 1);
  // The read gives back an array whether or not it failed, so the error state is asked for; a
  // failure would otherwise be parsed as the file's content.
  if (file.error() != QFileDevice::NoError)
    return Failure(name, ExampleFilesText::tr("it cannot be read (%1)").arg(file.errorString()));
  return ReadExampleBytes(name, bytes);
}

LoadedExample ReadExampleBytes(const QString& name, const QByteArray& bytes) {
  // The view takes the length along, so a zero byte inside the data does not end it.
  ExampleReading reading = ReadExample(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reading.example) return Failure(name, MessageText(reading.fault));
  return {reading.example, {}};
}
