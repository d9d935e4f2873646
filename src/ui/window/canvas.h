#pragma once
// A drawing surface over an image, with the pixel rules of a classic
// raster device: 1-pixel solid pen, solid brush, rectangles that leave their
// right column and bottom row unpainted, lines that stop one pixel short of
// their end point, opaque text with its cell's top-left corner at the given
// point, no smoothing, and everything clipped to the image.
//
// Coordinates are in pixels of the drawing. An image whose device pixel
// ratio r is not 1 (a scaled display, a picture at 2x) is drawn at its own
// resolution: n drawing pixels from p on cover Extent(n) image pixels from
// Device(p) on, so every rectangle, line and mark keeps its place, shapes of
// one size keep one size, and a 1-pixel line is LineWidth() image pixels
// wide; slanted lines step in image pixels, and text is antialiased at the
// image's resolution. At ratio 1 drawing pixel and image pixel are one.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class TCanvas {
 public:
  // The canvas draws into *image, which its owner keeps alive and sized.
  explicit TCanvas(QImage* image);

  // Called after every operation that paints pixels.
  std::function<void()> OnChanged;

  void SetPenColor(QColor color) { penColor_ = color; }
  QColor PenColor() const { return penColor_; }
  // Setting a brush colour also makes the brush solid.
  void SetBrushColor(QColor color) { brushColor_ = color; }
  QColor BrushColor() const { return brushColor_; }
  // Text is drawn in this font in the font colour, at ratio 1 without
  // antialiasing.
  void SetFont(const QFont& font);
  QFont Font() const { return font_; }
  void SetFontColor(QColor color) { fontColor_ = color; }
  QColor FontColor() const { return fontColor_; }

  // Outline in the pen colour on columns left and right - 1 and rows top
  // and bottom - 1, inside filled with the brush colour; column right and
  // row bottom stay unpainted. Corners given in either order are put in
  // order first.
  void Rectangle(int left, int top, int right, int bottom);
  // Sets the current point; paints nothing.
  void MoveTo(int x, int y);
  QPoint PenPos() const { return penPos_; }
  // A line in the pen colour from the current point up to, but not
  // including, (x, y), which becomes the current point.
  void LineTo(int x, int y);
  // The text with the top-left corner of its first character cell at
  // (x, y); the character cells are first filled with the brush colour.
  void TextOut(int x, int y, const QString& text);

 private:
  // The image's pixels per drawing pixel, and where drawing coordinate v
  // starts in the image: v * ratio, rounded.
  double Ratio() const { return image_->devicePixelRatio(); }
  long long Device(long long v) const;
  // The image pixels that n drawing pixels cover: n * ratio, rounded, and
  // at least LineWidth().
  long long Extent(long long n) const;
  // The width in image pixels of a 1-pixel line: the ratio, rounded, and at
  // least 1.
  int LineWidth() const;

  void SetPixel(long long x, long long y, QColor color);
  // Fills image columns x1..x2-1 of rows y1..y2-1, clipped to the image.
  void FillRect(long long x1, long long y1, long long x2, long long y2, QColor color);
  // Fills drawing columns x1..x2-1 of rows y1..y2-1 (none when empty).
  void FillDrawing(long long x1, long long y1, long long x2, long long y2, QColor color);
  // A slanted line's pixels: image-pixel steps, each a square of LineWidth().
  void SlantedLine(long long x0, long long y0, long long x1, long long y1);
  void ScaledText(int x, int y, const QString& text);
  void Changed();

  // The pixels that a text covers in a font, without antialiasing, relative
  // to the top-left corner of its cell; kept so that drawing the same text
  // again does not lay it out again.
  struct TextPixels {
    int cellWidth = 0, cellHeight = 0;
    std::vector<QPoint> ink;
  };
  const TextPixels& Rasterise(const QString& text);

  QImage* image_;
  std::unordered_map<QString, TextPixels> textCache_;
  QColor penColor_ = Qt::black;
  QColor brushColor_ = Qt::white;
  QColor fontColor_ = Qt::black;
  QFont font_;      // without antialiasing, for ratio 1
  QFont textFont_;  // as given, for other ratios
  QPoint penPos_{0, 0};
};
