/*
 * Turns the window and the model's state into data that can leave the program, and writes finished
 * bytes to disk. Pictures start from one rectangle in client coordinates, which finding the area
 * under a point and drawing it share, and end as PNG bytes. The two long texts draw on different
 * sources: the table reads what the controls show, the population reads the global ModelState.
 * Writing is separate from both, takes bytes from its caller and reports a failure as a sentence.
 */
#include "export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "main_window.h"
#include "model_state.h"
#include "simulation.h"

// ------------------------------------------------------------ pictures

QRect PictureRect(const TForm1& form, PictureArea area) {
  switch (area) {
    case PictureArea::Plot: return form.Panel1->geometry();
    case PictureArea::Histogram:
      // The axis labels stand on the window under the histogram's panel.
      return form.Panel8->geometry()
          .united(form.minLabel->geometry())
          .united(form.Label31->geometry())
          .united(form.maxLabel->geometry());
    case PictureArea::Window: break;
  }
  return form.ClientArea()->rect();
}

// The plot is tested first, so it wins where the two rectangles overlap. The histogram's rectangle
// is the bounding box of its panel and labels, so a point in a gap between them counts as the
// histogram too.
PictureArea PictureAreaAt(const TForm1& form, QPoint clientPoint) {
  for (PictureArea area : {PictureArea::Plot, PictureArea::Histogram})
    if (PictureRect(form, area).contains(clientPoint)) return area;
  return PictureArea::Window;
}

QImage TakePicture(const TForm1& form, PictureArea area, int scale) {
  const QRect rect = PictureRect(form, area);
  QImage image(rect.size() * scale, QImage::Format_RGB32);
  // Set before drawing, so that the controls paint in window pixels: a 300 by 200 area at scale 2
  // fills an image of 600 by 400.
  image.setDevicePixelRatio(scale);
  image.fill(form.palette().color(QPalette::Window));
  // The region picks the area out of the client area, and its top left corner lands at 0, 0 of the
  // image.
  form.ClientArea()->render(&image, QPoint(0, 0), QRegion(rect));
  // Set after drawing: the density also sets the image's logical resolution,
  // which must stay at 96 pixels per inch while the controls draw.
  constexpr double MetresPerInch = 0.0254;
  // Scale 1 gives 96 / 0.0254 = 3779.5, rounded to 3780; scale 2 gives 7559.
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

const char* GenotypeText(std::int32_t code) {
  static constexpr std::array<const char*, 4> Texts = {"", "A2A2", "A1A2", "A1A1"};
  // The code is the index itself, with no range check here, so callers must pass 0 to 3.
  return Texts[static_cast<std::size_t>(code)];
}

std::string SingleText(Single value) {
  std::array<char, 32> text{};
  // to_chars writes no terminating zero; the end it returns is what bounds the text.
  char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

namespace {

// Several labels that the window shows as one heading, joined as one text.
QString Heading(std::initializer_list<const TLabel*> labels) {
  QStringList parts;
  for (const TLabel* label : labels) parts << label->Caption();
  // simplified() makes one space of each run of white space, tabs and line breaks included, so a
  // heading of several labels stays one cell on one line.
  return parts.join(QLatin1Char(' ')).simplified();
}

// One line of cells.
QString Line(const QStringList& cells) { return cells.join(QLatin1Char('\t')) + QLatin1Char('\n'); }

}  // namespace

QString TableText(const TForm1& f) {
  QString text;

  // The parameters and allele frequencies of the current locus, headed by
  // the name of the locus.
  text += Line({QString(), f.Gene->currentItem()->text()});
  for (const TEdit* box : {f.p1Box, f.p2Box, f.alabel, f.dlabel})
    text += Line({box->accessibleName(), box->Text()});

  // The genotypic value table, as the panel lays it out.
  text += QLatin1Char('\n');
  text += Line({f.Label1->Caption(), QString::fromLatin1(GenotypeText(A2A2)),
                QString::fromLatin1(GenotypeText(A1A2)), QString::fromLatin1(GenotypeText(A1A1)),
                f.Label24->Caption()});
  // The four boxes of a row stand in the order of the heading line above: A2A2, A1A2, A1A1, then
  // the column headed by Label24. A change of order in one needs the same in the other.
  const struct {
    QString heading;
    std::array<const TEdit*, 4> boxes;
  } rows[] = {
      {Heading({f.Label5}), {f.a2a2Box, f.a1a2Box, f.a1a1Box, f.PPopBox}},
      {Heading({f.Label13}), {f.minusaBox, f.dBox, f.plusaBox, f.totvalBox}},
      {Heading({f.Label14}), {f.meanminusaBox, f.meandBox, f.meanplusaBox, f.GPopBox}},
      {Heading({f.Label18, f.Label19, f.Label20}), {f.gfminaBox, f.gfdBox, f.gfplusaBox, f.GPPopBox}},
  };
  for (const auto& row : rows) {
    QStringList cells{row.heading};
    for (const TEdit* box : row.boxes) cells << box->Text();
    text += Line(cells);
  }

  // The variance components of both loci and the residual variance.
  text += QLatin1Char('\n');
  text += Line({Heading({f.Label2, f.Label10}), f.Label3->Caption(), f.Label4->Caption()});
  text += Line({Heading({f.Label9}), f.qtlVarA->Text(), f.qtlVarB->Text()});
  text += Line({Heading({f.Label30}), f.qtlDVarA->Text(), f.qtlDVarB->Text()});
  text += Line({Heading({f.Label11, f.Label17}), f.proSpecVarlabel->Caption()});
  return text;
}

// The number goes into the first comment line only; the individuals are whatever ModelState holds
// at the call, so the caller must pass the number that belongs to them.
std::string PopulationCsv(std::int64_t populationNumber) {
  const TModelState& m = ModelState;
  std::string csv;
  csv += "# Tarnwick population: simulation " + std::to_string(populationNumber) +
         " since the program started\n";
  csv += "# The same actions since the program started give the same population.\n";
  // Loci count from 1 in the model's arrays, as in geno[1] and geno[2] below.
  for (Locus L : {1, 2}) {
    csv += L == 1 ? "# Gene A:" : "# Gene B:";
    csv += " a = " + SingleText(m.a[L]) + ", d = " + SingleText(m.d[L]) +
           ", p = " + SingleText(m.p[L]) + "\n";
  }
  csv += "# Residual variance: " + SingleText(m.proSpecVar) + "\n";
  csv += "individual,Gene A,Gene B,genetic value,environmental deviation,phenotype\n";
  for (int i = 0; i < PopSize; ++i) {
    const auto& geno = m.indGeno[static_cast<std::size_t>(i)];
    // The phenotype before the environment was added.
    const Single genetic = GeneticValue(geno[1], geno[2]);
    // Cells need no quotes: the genotype texts are fixed and SingleText writes no comma.
    // Individuals count from 1, the arrays from 0.
    csv += std::to_string(i + 1) + ',' + GenotypeText(geno[1]) + ',' + GenotypeText(geno[2]) + ',' +
           SingleText(genetic) + ',' + SingleText(m.indEnv[static_cast<std::size_t>(i)]) + ',' +
           SingleText(m.indPhen[static_cast<std::size_t>(i)]) + '\n';
  }
  return csv;
}

// ------------------------------------------------------------ files

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes,
                                     const QString& what) {
  const QFileInfo target(path);
  const auto failure = [&](const QString& reason) {
    // One arg() call with all three texts fills the places in a single pass, so a "%1" inside a
    // file name is kept as it is.
    return QStringLiteral("Could not save %1 to \u201c%2\u201d: %3. Any file already there is unchanged.")
        .arg(what, QDir::toNativeSeparators(target.absoluteFilePath()), reason);
  };
  // These checks come before the file is opened to give a plainer reason than the system's error
  // text; opening, writing and committing are still checked below.
  if (target.isDir()) return failure(QStringLiteral("that is a folder"));
  const QFileInfo folder(target.absolutePath());
  const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
  if (!folder.exists())
    return failure(QStringLiteral("the folder \u201c%1\u201d does not exist").arg(folderName));
  if (!folder.isDir()) return failure(QStringLiteral("\u201c%1\u201d is not a folder").arg(folderName));

  // The content goes to a new file in the same folder, which replaces the
  // file at `path` only once it is complete.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return failure(QStringLiteral("no file can be created in that folder (%1)").arg(file.errorString()));
  if (file.write(bytes) != bytes.size()) {
    // Read before cancelWriting, which sets an error text of its own.
    const QString error = file.errorString();
    file.cancelWriting();
    return failure(QStringLiteral("writing failed (%1)").arg(error));
  }
  // Until commit succeeds the new content is under a temporary name; leaving the function earlier
  // discards it.
  if (!file.commit()) return failure(QStringLiteral("the file could not be completed (%1)").arg(file.errorString()));
  return std::nullopt;
}
