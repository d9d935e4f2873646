#pragma once
// What the window hands out: pictures of its areas, the value table as
// tab-separated text, the population as CSV, and the one way this program
// writes a file.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "precision.h"

class TForm1;

// The parts of the window that can be taken out as a picture.
enum class PictureArea {
  Plot,       // the plot's panel, with the genotypes under its columns
  Histogram,  // the histogram's panel and the axis labels under it
  Window,     // the whole client area with every control
};

// Where an area lies in the window's client area (TForm1::ClientArea()).
QRect PictureRect(const TForm1& form, PictureArea area);

// The area under a point of the client area: the plot, the histogram, or
// else the window.
PictureArea PictureAreaAt(const TForm1& form, QPoint clientPoint);

// The area drawn as the window draws it, `scale` image pixels to a window
// pixel (1 or 2): at 2 the controls draw at double density and the plot's
// image is enlarged without smoothing. The image records a density of
// 96 * scale pixels per inch, so both sizes print alike.
QImage TakePicture(const TForm1& form, PictureArea area, int scale);

// The image as a PNG file's bytes.
QByteArray PngBytes(const QImage& image);

// The genotype's text in the CSV and the table: A2A2, A1A2 or A1A1 for the
// codes 1, 2 and 3; empty for code 0 (nothing drawn yet).
const char* GenotypeText(std::int32_t code);

// The shortest decimal text that reads back to exactly this Single, with "."
// as decimal separator in every locale.
std::string SingleText(Single value);

// The value table of the current locus, the variance components and the
// residual variance, as the window shows them: tab-separated lines with row
// and column headings taken from the window's own texts.
QString TableText(const TForm1& form);

// The population now in ModelState as CSV, one line per individual, after
// "#" comment lines with the parameters of both loci, the residual variance
// and `populationNumber`, which population since the program started this is.
std::string PopulationCsv(std::int64_t populationNumber);

// Writes `bytes` as the file at `path`, whole or not at all: into a new file
// beside it that replaces it only once complete. Returns nothing when the
// file was written, otherwise one sentence that says what failed and where;
// `what` names the content in it ("the population"). A failure leaves any
// file that was at `path` as it was.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes,
                                     const QString& what);
