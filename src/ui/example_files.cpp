#include "example_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "main_window.h"

namespace {

// The messages, translated in this context.
struct ExampleFilesText {
  Q_DECLARE_TR_FUNCTIONS(ExampleFilesText)
};

}  // namespace

QByteArray ExampleFileBytes(const TForm1& form) {
  return QByteArray::fromStdString(ExampleText(form.CurrentExample()));
}

LoadedExample LoadExampleFile(const QString& path) {
  const QFileInfo info(path);
  const auto failure = [&](const QString& reason) {
    return LoadedExample{std::nullopt, ExampleFilesText::tr("Could not open the example \u201c%1\u201d: %2.")
                                           .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason)};
  };
  if (info.isDir()) return failure(ExampleFilesText::tr("that is a folder"));
  if (!info.exists()) return failure(ExampleFilesText::tr("there is no such file"));

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failure(ExampleFilesText::tr("it cannot be read (%1)").arg(file.errorString()));
  // One byte more than an example may have is enough to tell that it is too
  // large.
  const QByteArray bytes = file.read(static_cast<qint64>(ExampleMaxBytes) + 1);
  if (file.error() != QFileDevice::NoError)
    return failure(ExampleFilesText::tr("it cannot be read (%1)").arg(file.errorString()));

  ExampleReading reading = ReadExample(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reading.example) return failure(QString::fromStdString(reading.fault));
  return {reading.example, {}};
}
