#pragma once
// What the window hands out: pictures of its areas, the value table as
// tab-separated text, and the one way this program writes a file. The
// population's CSV is the model's (population_csv.h).

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>

#include "window/exported_window.h"

// The parts of the window that can be taken out as a picture.
enum class PictureArea {
  Plot,       // the plot's panel, with the genotypes under its columns
  Histogram,  // the histogram's panel and the axis labels under it
  Window,     // the whole client area with every control
};

// Where an area lies in the window's client area.
QRect PictureRect(const ExportedWindow& window, PictureArea area);

// The area under a point of the client area: the plot, the histogram, or
// else the window.
PictureArea PictureAreaAt(const ExportedWindow& window, QPoint clientPoint);

// The area drawn as the window draws it, `scale` image pixels to a window
// pixel (1 or 2): the controls draw at that density, and the plot is drawn
// afresh at it, as on a screen of that scale. The image records a density of
// 96 * scale pixels per inch, so both sizes print alike.
QImage TakePicture(const ExportedWindow& window, PictureArea area, int scale);

// The image as a PNG file's bytes.
QByteArray PngBytes(const QImage& image);

// The value table of the current locus, the variance components and the
// residual variance, as the window shows them: tab-separated lines with row
// and column headings taken from the window's own texts.
QString TableText(const ExportedWindow& window);

// What is saved, and its name in a failure message ("the population").
enum class Saved { Picture, Population, Example, Table };
QString SavedName(Saved content);

// Why a file of `type`, neither a regular file nor a folder, is neither
// read nor written: "that is a pipe, not a regular file", and so on.
QString NotARegularFile(std::filesystem::file_type type);

// Writes `bytes` as the file at `path`, whole or not at all: into a new file
// beside it that replaces it only once complete. Returns nothing when the
// file was written, otherwise one sentence that says what failed and where;
// `what` names the content in it (SavedName), and a failed write
// gives the system's reason ("No space left on device"). A failure leaves
// any file that was at `path` as it was; a device, a pipe or a socket at
// `path` is refused before anything is written.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes,
                                     const QString& what);
