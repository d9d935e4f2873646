// Pixel rules of the drawing surface.

#include "window/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QColor Untouched(255, 0, 255);
const QColor Pen(0, 0, 0);
const QColor Brush(255, 255, 255);

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : image(10, 8, QImage::Format_RGB32), canvas(&image) {
    image.fill(Untouched);
    canvas.SetPenColor(Pen);
    canvas.SetBrushColor(Brush);
    canvas.OnChanged = [this] { ++changes; };
  }

  // The image as rows of '#' (pen), 'o' (brush) and '.' (untouched).
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
      std::string row;
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        row += c == Pen ? '#' : c == Brush ? 'o' : c == Untouched ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  QImage image;
  TCanvas canvas;
  int changes = 0;
};

TEST_F(CanvasTest, RectangleLeavesItsRightColumnAndBottomRowUnpainted) {
  canvas.Rectangle(2, 1, 6, 5);
  const std::vector<std::string> expected = {
      "..........",
      "..####....",
      "..#oo#....",
      "..#oo#....",
      "..####....",
      "..........",
      "..........",
      "..........",
  };
  EXPECT_EQ(Picture(), expected);
  EXPECT_EQ(changes, 1);

  // The same rectangle with its corners given the other way round.
  image.fill(Untouched);
  canvas.Rectangle(6, 5, 2, 1);
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, RectangleIsClippedToTheImage) {
  canvas.Rectangle(-3, -3, 3, 2);
  canvas.Rectangle(7, 6, 14, 12);
  canvas.Rectangle(20, 20, 30, 30);
  const std::vector<std::string> expected = {
      "oo#.......",
      "###.......",
      "..........",
      "..........",
      "..........",
      "..........",
      ".......###",
      ".......#oo",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, LinesStopOnePixelShortOfTheirEnd) {
  struct LineCase {
    int x0, y0, x1, y1;
    std::vector<std::string> expected;
  };
  const LineCase cases[] = {
      // Horizontal and vertical, both directions.
      {1, 1, 6, 1, {"..........", ".#####....", "..........", "..........",
                    "..........", "..........", "..........", ".........."}},
      {6, 1, 1, 1, {"..........", "..#####...", "..........", "..........",
                    "..........", "..........", "..........", ".........."}},
      {2, 6, 2, 2, {"..........", "..........", "..........", "..#.......",
                    "..#.......", "..#.......", "..#.......", ".........."}},
      // A half-way point in a column lights the upper pixel, whichever way
      // the line runs.
      {0, 0, 4, 2, {"##........", "..##......", "..........", "..........",
                    "..........", "..........", "..........", ".........."}},
      {4, 2, 0, 0, {".#........", "..##......", "....#.....", "..........",
                    "..........", "..........", "..........", ".........."}},
      {0, 4, 4, 2, {"..........", "..........", "...#......", ".##.......",
                    "#.........", "..........", "..........", ".........."}},
      // A half-way point in a row lights the left pixel.
      {0, 0, 2, 4, {"#.........", "#.........", ".#........", ".#........",
                    "..........", "..........", "..........", ".........."}},
      // A diagonal, and a shallow slope without ties.
      {1, 1, 5, 5, {"..........", ".#........", "..#.......", "...#......",
                    "....#.....", "..........", "..........", ".........."}},
      {0, 7, 9, 4, {"..........", "..........", "..........", "..........",
                    "........#.", ".....###..", "..###.....", "##........"}},
      // Clipped at the edges of the image.
      {-5, 2, 15, 2, {"..........", "..........", "##########", "..........",
                      "..........", "..........", "..........", ".........."}},
      {-4, -4, 4, 4, {"#.........", ".#........", "..#.......", "...#......",
                      "..........", "..........", "..........", ".........."}},
  };
  for (const LineCase& c : cases) {
    image.fill(Untouched);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    EXPECT_EQ(Picture(), c.expected) << "(" << c.x0 << "," << c.y0 << ") to (" << c.x1 << "," << c.y1 << ")";
    EXPECT_EQ(canvas.PenPos(), QPoint(c.x1, c.y1));
  }
}

TEST_F(CanvasTest, LinesContinueFromTheCurrentPoint) {
  canvas.MoveTo(1, 1);
  EXPECT_EQ(changes, 0);
  canvas.LineTo(4, 1);
  canvas.LineTo(4, 4);
  canvas.LineTo(4, 4);  // no length: nothing painted
  // The end of the first line is the start of the second.
  const std::vector<std::string> expected = {
      "..........",
      ".####.....",
      "....#.....",
      "....#.....",
      "..........",
      "..........",
      "..........",
      "..........",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, TextSitsInOpaqueCellsWithoutSmoothing) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  canvas.SetFont(font);
  const QColor ink(0, 0, 128);
  canvas.SetFontColor(ink);
  const QColor background(200, 200, 0);
  canvas.SetBrushColor(background);

  QImage wide(40, 24, QImage::Format_RGB32);
  wide.fill(Untouched);
  TCanvas c(&wide);
  c.SetFont(font);
  c.SetFontColor(ink);
  c.SetBrushColor(background);
  int textChanges = 0;
  c.OnChanged = [&] { ++textChanges; };
  c.TextOut(5, 3, QStringLiteral("12"));
  EXPECT_EQ(textChanges, 1);

  const QFontMetrics metrics(c.Font(), &wide);
  const QRect cell(5, 3, metrics.horizontalAdvance(QStringLiteral("12")), metrics.ascent() + metrics.descent());
  ASSERT_GT(cell.width(), 5);
  ASSERT_GT(cell.height(), 8);
  int inkPixels = 0;
  for (int y = 0; y < wide.height(); ++y) {
    for (int x = 0; x < wide.width(); ++x) {
      const QColor p = wide.pixelColor(x, y);
      if (cell.contains(x, y)) {
        EXPECT_TRUE(p == ink || p == background) << x << "," << y;
        inkPixels += p == ink;
      } else {
        EXPECT_EQ(p, Untouched) << x << "," << y;
      }
    }
  }
  EXPECT_GT(inkPixels, 10);
  EXPECT_EQ(wide.pixelColor(cell.topLeft()), background);

  // The same text at the image's origin: the same cell, moved.
  QImage origin(cell.size(), QImage::Format_RGB32);
  TCanvas o(&origin);
  o.SetFont(font);
  o.SetFontColor(ink);
  o.SetBrushColor(background);
  o.TextOut(0, 0, QStringLiteral("12"));
  EXPECT_EQ(wide.copy(cell), origin);

  // Clipped where the cell leaves the image.
  canvas.TextOut(-3, -2, QStringLiteral("12"));
  const QRect visible = QRect(0, 0, cell.width() - 3, cell.height() - 2) & image.rect();
  EXPECT_EQ(image.copy(visible), origin.copy(visible.translated(3, 2)));
}

// ------------------------------------------------------------ other ratios

// Image pixels lit in one column or one row of an image.
int LitInColumn(const QImage& image, int x, QColor colour, int* first = nullptr) {
  int n = 0;
  for (int y = image.height() - 1; y >= 0; --y)
    if (image.pixelColor(x, y) == colour) {
      ++n;
      if (first) *first = y;
    }
  return n;
}
int LitInRow(const QImage& image, int y, QColor colour, int* first = nullptr) {
  int n = 0;
  for (int x = image.width() - 1; x >= 0; --x)
    if (image.pixelColor(x, y) == colour) {
      ++n;
      if (first) *first = x;
    }
  return n;
}

// At a ratio other than 1 every shape keeps its place (its first image pixel
// at the drawing coordinate times the ratio, rounded) and shapes of one size
// keep one size, whatever their place: at 1.5 a 1-pixel line is 2 image
// pixels wide in every row and column, not 1 in some and 2 in others.
TEST(CanvasAtOtherRatios, ShapesKeepTheirPlacesAndTheirSizes) {
  const struct {
    double ratio;
    int lineWidth;        // image pixels of a 1-pixel line
    int rectangleWidth;   // of a rectangle 3 drawing pixels wide
  } ratios[] = {{2, 2, 6}, {1.5, 2, 5}, {3, 3, 9}};
  for (const auto& r : ratios) {
    for (int at = 0; at < 6; ++at) {
      SCOPED_TRACE(std::to_string(r.ratio) + " at " + std::to_string(at));
      const int place = static_cast<int>(std::floor(at * r.ratio + 0.5));
      QImage image(40, 40, QImage::Format_RGB32);
      image.setDevicePixelRatio(r.ratio);
      TCanvas canvas(&image);
      canvas.SetPenColor(Pen);
      canvas.SetBrushColor(Brush);

      // A level line from column 1 up to column 5, on row `at`.
      image.fill(Untouched);
      canvas.MoveTo(1, at);
      canvas.LineTo(5, at);
      int top = -1;
      EXPECT_EQ(LitInColumn(image, 3 * static_cast<int>(r.ratio), Pen, &top), r.lineWidth);
      EXPECT_EQ(top, place);

      // An upright line on column `at`.
      image.fill(Untouched);
      canvas.MoveTo(at, 1);
      canvas.LineTo(at, 5);
      int left = -1;
      EXPECT_EQ(LitInRow(image, 3 * static_cast<int>(r.ratio), Pen, &left), r.lineWidth);
      EXPECT_EQ(left, place);

      // A rectangle 3 x 3 with its corner at (at, at): its outline as wide
      // as a line, its inside the brush.
      image.fill(Untouched);
      canvas.Rectangle(at, at, at + 3, at + 3);
      int outlineLeft = -1;
      const int middle = place + r.rectangleWidth / 2;
      EXPECT_EQ(LitInRow(image, place, Pen, &outlineLeft), r.rectangleWidth);
      EXPECT_EQ(outlineLeft, place);
      EXPECT_EQ(LitInRow(image, middle, Pen), 2 * r.lineWidth);
      EXPECT_EQ(LitInRow(image, middle, Brush), r.rectangleWidth - 2 * r.lineWidth);
      EXPECT_EQ(LitInColumn(image, middle, Pen), 2 * r.lineWidth);
    }
  }
}

// A slanted line at ratio 2 runs between the same points, twice as far
// apart, as thick as a level line, and steps by single image pixels: it is
// drawn at the image's resolution, not enlarged from a coarser drawing.
TEST(CanvasAtOtherRatios, SlantedLinesStepInImagePixels) {
  QImage image(24, 12, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(Untouched);
  TCanvas canvas(&image);
  canvas.SetPenColor(Pen);
  canvas.MoveTo(1, 1);
  canvas.LineTo(11, 4);  // from image pixel (2, 2) towards (22, 8)
  // Each column from 2 to 22 holds one run of 2 pixels, or 3 where two
  // squares of the line meet at a step, starting within a pixel of the exact
  // line from (2, 2) to (22, 8).
  std::vector<int> tops;
  for (int x = 2; x <= 22; ++x) {
    int top = -1;
    const int lit = LitInColumn(image, x, Pen, &top);
    EXPECT_TRUE(lit == 2 || lit == 3) << "column " << x << ": " << lit;
    for (int y = top; y < top + lit; ++y) EXPECT_EQ(image.pixelColor(x, y), Pen) << x << "," << y;
    EXPECT_LE(std::abs(top - (2 + 6.0 * (x - 2) / 20)), 1.0) << "column " << x;
    tops.push_back(top);
  }
  EXPECT_EQ(LitInColumn(image, 1, Pen), 0);
  EXPECT_EQ(LitInColumn(image, 23, Pen), 0);
  EXPECT_EQ(tops.front(), 2);
  // It steps after even columns as well as after odd ones: a drawing
  // enlarged from ratio 1 would step only every other column.
  bool stepsAfterEven = false, stepsAfterOdd = false;
  for (std::size_t i = 0; i + 1 < tops.size(); ++i)
    if (tops[i] != tops[i + 1]) ((i + 2) % 2 == 0 ? stepsAfterEven : stepsAfterOdd) = true;
  EXPECT_TRUE(stepsAfterEven);
  EXPECT_TRUE(stepsAfterOdd);
}

}  // namespace
