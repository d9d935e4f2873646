#include "files/export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model_state.h"
#include "names.h"

namespace {

// The failure messages and the names of what is saved, translated in this
// context.
struct ExportText {
  Q_DECLARE_TR_FUNCTIONS(ExportText)
};

}  // namespace

// ------------------------------------------------------------ pictures

QRect PictureRect(const ExportedWindow& window, PictureArea area) {
  switch (area) {
    case PictureArea::Plot: return window.PlotRect();
    case PictureArea::Histogram: return window.HistogramRect();
    case PictureArea::Window: break;
  }
  return window.ClientArea()->rect();
}

PictureArea PictureAreaAt(const ExportedWindow& window, QPoint clientPoint) {
  for (PictureArea area : {PictureArea::Plot, PictureArea::Histogram})
    if (PictureRect(window, area).contains(clientPoint)) return area;
  return PictureArea::Window;
}

QImage TakePicture(const ExportedWindow& window, PictureArea area, int scale) {
  const QRect rect = PictureRect(window, area);
  QWidget* client = window.ClientArea();
  QImage image(rect.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(client->palette().color(QPalette::Window));
  client->render(&image, QPoint(0, 0), QRegion(rect));
  // Set after drawing: the density also sets the image's logical resolution,
  // which must stay at 96 pixels per inch while the controls draw.
  constexpr double MetresPerInch = 0.0254;
  const int dotsPerMetre = static_cast<int>(std::lround(96 * scale / MetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");  // the PNG writer is part of Qt itself
  return bytes;
}

// ------------------------------------------------------------ texts

namespace {

// One line of cells.
QString Line(const QStringList& cells) { return cells.join(QLatin1Char('\t')) + QLatin1Char('\n'); }

}  // namespace

QString TableText(const ExportedWindow& window) {
  const ShownTable t = window.TableTexts();
  QString text;

  // The parameters and allele frequencies of the current locus, headed by
  // the name of the locus.
  text += Line({QString(), t.gene});
  for (const ShownTable::NamedValue& value : t.geneValues) text += Line({value.name, value.text});

  // The genotypic value table, as the panel lays it out.
  text += QLatin1Char('\n');
  text += Line({t.tableHeading, QString::fromLatin1(GenotypeText(A2A2)),
                QString::fromLatin1(GenotypeText(A1A2)), QString::fromLatin1(GenotypeText(A1A1)),
                t.totalHeading});
  for (const ShownTable::Row& row : t.rows) {
    QStringList cells{row.heading};
    for (const QString& cell : row.cells) cells << cell;
    text += Line(cells);
  }

  // The variance components of both loci and the residual variance.
  text += QLatin1Char('\n');
  text += Line({t.varianceHeading, t.geneHeadings[0], t.geneHeadings[1]});
  for (const ShownTable::VarianceRow& row : {t.additive, t.dominance})
    text += Line({row.heading, row.cells[0], row.cells[1]});
  text += Line({t.residualHeading, t.residual});
  return text;
}

// ------------------------------------------------------------ files

QString NotARegularFile(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block: return ExportText::tr("that is a device, not a regular file");
    case std::filesystem::file_type::fifo: return ExportText::tr("that is a pipe, not a regular file");
    case std::filesystem::file_type::socket: return ExportText::tr("that is a socket, not a regular file");
    default: return ExportText::tr("that is not a regular file");
  }
}

namespace {

// Why a path that is neither a regular file nor a folder is refused.
QString NotARegularFile(const QString& path) {
  std::error_code error;
  return ::NotARegularFile(std::filesystem::status(std::filesystem::path(path.toStdU16String()), error).type());
}

}  // namespace

QString SavedName(Saved content) {
  switch (content) {
    case Saved::Picture: return ExportText::tr("the picture");
    case Saved::Population: return ExportText::tr("the population");
    case Saved::Example: return ExportText::tr("the example");
    case Saved::Table: break;
  }
  return ExportText::tr("the table");
}

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes,
                                     const QString& what) {
  const QFileInfo target(path);
  const auto failure = [&](const QString& reason) {
    return ExportText::tr("Could not save %1 to \u201c%2\u201d: %3. Any file already there is unchanged.")
        .arg(what, QDir::toNativeSeparators(target.absoluteFilePath()), reason);
  };
  if (target.isDir()) return failure(ExportText::tr("that is a folder"));
  // A new file renamed over a device, a pipe or a socket would replace it.
  if (target.exists() && !target.isFile())
    return failure(NotARegularFile(path));
  const QFileInfo folder(target.absolutePath());
  const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
  if (!folder.exists())
    return failure(ExportText::tr("the folder \u201c%1\u201d does not exist").arg(folderName));
  if (!folder.isDir()) return failure(ExportText::tr("\u201c%1\u201d is not a folder").arg(folderName));

  // The content goes to a new file in the same folder, which replaces the
  // file at `path` only once it is complete.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return failure(ExportText::tr("no file can be created in that folder (%1)").arg(file.errorString()));
  // A write that stops short (a full disk) says why only when the rest is
  // written again: then it fails with the system's reason.
  for (qsizetype written = 0; written < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      const QString error = file.errorString();
      file.cancelWriting();
      return failure(ExportText::tr("writing failed (%1)").arg(error));
    }
    written += n;
  }
  if (!file.commit()) return failure(ExportText::tr("the file could not be completed (%1)").arg(file.errorString()));
  return std::nullopt;
}
