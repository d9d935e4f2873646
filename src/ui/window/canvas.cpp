#include "window/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Wide enough for the products of two coordinate differences.
using Wide = __int128;

// Floor of a / b for b > 0.
Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

// num / den rounded to the nearest integer, a half going to the smaller
// neighbour (den > 0).
long long RoundHalfDown(Wide num, Wide den) {
  // ceil(num / den - 1/2) = -floor((den - 2 num) / (2 den))
  return static_cast<long long>(-FloorDiv(den - 2 * num, 2 * den));
}

}  // namespace

TCanvas::TCanvas(QImage* image) : image_(image) { SetFont(font_); }

void TCanvas::SetFont(const QFont& font) {
  // Light (vertical only) hinting, as the desktop's font configuration asks
  // for on Linux, chosen here so that text widths and glyphs are the same
  // where there is no such configuration (Windows).
  textFont_ = font;
  textFont_.setHintingPreference(QFont::PreferVerticalHinting);
  font_ = textFont_;
  font_.setStyleStrategy(QFont::NoAntialias);
}

long long TCanvas::Device(long long v) const {
  const double ratio = Ratio();
  if (ratio == 1) return v;
  return static_cast<long long>(std::floor(static_cast<double>(v) * ratio + 0.5));
}

int TCanvas::LineWidth() const { return std::max(1, static_cast<int>(std::lround(Ratio()))); }

void TCanvas::Changed() {
  if (OnChanged) OnChanged();
}

void TCanvas::SetPixel(long long x, long long y, QColor color) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  if (image_->format() == QImage::Format_RGB32)
    reinterpret_cast<QRgb*>(image_->scanLine(static_cast<int>(y)))[x] = color.rgb();
  else
    image_->setPixelColor(static_cast<int>(x), static_cast<int>(y), color);
}

void TCanvas::FillRect(long long x1, long long y1, long long x2, long long y2, QColor color) {
  const long long width = image_->width(), height = image_->height();
  const int left = static_cast<int>(std::clamp(x1, 0LL, width));
  const int top = static_cast<int>(std::clamp(y1, 0LL, height));
  const int right = static_cast<int>(std::clamp(x2, 0LL, width));
  const int bottom = static_cast<int>(std::clamp(y2, 0LL, height));
  if (left >= right) return;
  if (image_->format() != QImage::Format_RGB32) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) image_->setPixelColor(x, y, color);
    return;
  }
  // The paint box's image is 32-bit RGB: fill whole rows at once.
  const QRgb pixel = color.rgb();
  uchar* const bits = image_->bits();
  const qsizetype stride = image_->bytesPerLine();
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + left, row + right, pixel);
  }
}

long long TCanvas::Extent(long long n) const {
  const double ratio = Ratio();
  if (ratio == 1) return n;
  return std::max<long long>(LineWidth(), std::llround(static_cast<double>(n) * ratio));
}

void TCanvas::FillDrawing(long long x1, long long y1, long long x2, long long y2, QColor color) {
  if (x1 >= x2 || y1 >= y2) return;
  const long long left = Device(x1), top = Device(y1);
  FillRect(left, top, left + Extent(x2 - x1), top + Extent(y2 - y1), color);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  // Wide enough that the inner edges of extreme corners do not overflow.
  long long x1 = left, y1 = top, x2 = right, y2 = bottom;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  // The outline is one line wide inside the rectangle's image pixels.
  const long long X1 = Device(x1), Y1 = Device(y1);
  const long long X2 = X1 + Extent(x2 - x1), Y2 = Y1 + Extent(y2 - y1);
  const long long w = LineWidth();
  FillRect(X1 + w, Y1 + w, X2 - w, Y2 - w, brushColor_);
  FillRect(X1, Y1, X2, Y1 + w, penColor_);          // top row
  FillRect(X1, Y2 - w, X2, Y2, penColor_);          // bottom row
  FillRect(X1, Y1, X1 + w, Y2, penColor_);          // left column
  FillRect(X2 - w, Y1, X2, Y2, penColor_);          // right column
  Changed();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

// The pixels of a 1-pixel line between integer points: one pixel in every
// column crossed by a line flatter than 45 degrees and one in every row
// crossed by a steeper one, each the pixel nearest to the line there. Where
// the line passes exactly half-way between two pixels, the upper one (of two
// in a column) or the left one (of two in a row) is lit. The start pixel is
// drawn and the end pixel is not.
void TCanvas::LineTo(int x, int y) {
  const long long x0 = penPos_.x(), y0 = penPos_.y();
  const long long dx = x - x0, dy = y - y0;
  penPos_ = QPoint(x, y);
  if (dx == 0 && dy == 0) return;
  // Level and upright lines (the axes and ticks) are runs of one row or
  // column, from the start point up to the pixel before the end point.
  if (dy == 0 || dx == 0) {
    const long long left = dx < 0 ? x + 1 : x0, right = dx < 0 ? x0 + 1 : (dx == 0 ? x0 + 1 : x);
    const long long top = dy < 0 ? y + 1 : y0, bottom = dy < 0 ? y0 + 1 : (dy == 0 ? y0 + 1 : y);
    FillDrawing(left, top, right, bottom, penColor_);
    Changed();
    return;
  }
  SlantedLine(Device(x0), Device(y0), Device(x), Device(y));
  Changed();
}

// A slanted line over image pixels from the start of the drawing pixel
// (x0, y0) to, but not including, the start of (x1, y1): the major axis a is
// walked from a0 over `count` pixels, and the minor axis b follows at
// b0 + num / count, rounded. Each step paints a square of LineWidth() (one
// pixel at ratio 1), so that the line is as thick as a level one; only the
// steps whose square reaches into the image along the major axis are visited.
void TCanvas::SlantedLine(long long x0, long long y0, long long x1, long long y1) {
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long width = LineWidth();
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const long long da = xMajor ? dx : dy, db = xMajor ? dy : dx;
  const long long extent = xMajor ? image_->width() : image_->height();
  const long long count = std::llabs(da);
  const long long step = da > 0 ? 1 : -1;
  const long long first = step > 0 ? std::max(0LL, -a0 - width + 1) : std::max(0LL, a0 - extent + 1);
  const long long last = step > 0 ? std::min(count, extent - a0) : std::min(count, a0 + width);
  for (long long i = first; i < last; ++i) {
    const long long a = a0 + i * step;
    const long long b = b0 + RoundHalfDown(Wide(i) * db, count);
    if (xMajor) {
      FillRect(a, b, a + width, b + width, penColor_);
    } else {
      FillRect(b, a, b + width, a + width, penColor_);
    }
  }
}

const TCanvas::TextPixels& TCanvas::Rasterise(const QString& text) {
  const QString key = font_.key() + QLatin1Char('\n') + text;
  if (auto found = textCache_.find(key); found != textCache_.end()) return found->second;
  if (textCache_.size() >= 256) textCache_.clear();  // the plot uses a handful

  TextPixels pixels;
  const QFontMetrics metrics(font_, image_);
  pixels.cellHeight = metrics.ascent() + metrics.descent();
  pixels.cellWidth = metrics.horizontalAdvance(text);
  // Glyphs may reach beyond their cell: render with room on every side.
  const QRect bounds = metrics.boundingRect(text).united(
      QRect(0, -metrics.ascent(), pixels.cellWidth, pixels.cellHeight));
  QImage scratch(bounds.width() + 2, bounds.height() + 2, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(1 - bounds.left(), 1 - bounds.top()), text);
  }
  for (int y = 0; y < scratch.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x)
      if (qGray(row[x]) < 128)
        pixels.ink.emplace_back(x - 1 + bounds.left(), y - 1 + bounds.top() + metrics.ascent());
  }
  return textCache_.emplace(key, std::move(pixels)).first->second;
}

// Text at a ratio other than 1: the cell filled as at ratio 1, the glyphs drawn
// by Qt at the image's resolution with antialiasing, as the window's own
// texts are.
void TCanvas::ScaledText(int x, int y, const QString& text) {
  const QFontMetrics metrics(textFont_, image_);
  FillDrawing(x, y, 0LL + x + metrics.horizontalAdvance(text), 0LL + y + metrics.ascent() + metrics.descent(),
              brushColor_);
  QPainter painter(image_);
  painter.setFont(textFont_);
  painter.setPen(fontColor_);
  const double ratio = Ratio();
  painter.drawText(QPointF(static_cast<double>(Device(x)) / ratio,
                           static_cast<double>(Device(y)) / ratio + metrics.ascent()),
                   text);
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  if (Ratio() != 1) {
    ScaledText(x, y, text);
    Changed();
    return;
  }
  const TextPixels& pixels = Rasterise(text);
  FillRect(x, y, 0LL + x + pixels.cellWidth, 0LL + y + pixels.cellHeight, brushColor_);
  for (const QPoint& ink : pixels.ink) SetPixel(0LL + x + ink.x(), 0LL + y + ink.y(), fontColor_);
  Changed();
}
