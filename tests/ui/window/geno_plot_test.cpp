// The genotypic value plot, pixel by pixel, at the layout size of its box.

#include "window/geno_plot.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "locus_values.h"
#include "program_start.h"

namespace {

constexpr int W = 237;
constexpr int H = 251;

const QColor Untouched(255, 0, 255);
const QColor BtnFace(212, 208, 200);
const QColor Black(0, 0, 0);
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// Columns of the genotypes A2A2, A1A2, A1A1 at width 237.
constexpr std::array<int, 3> GenoX = {40, 118, 198};

QFont PlotFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

class GenoPlotTest : public ::testing::Test {
 protected:
  GenoPlotTest() : image(W, H, QImage::Format_RGB32), canvas(&image) {
    image.fill(Untouched);
    canvas.SetFont(PlotFont());
    ResetToProgramStart();
    InitialiseModel();
  }

  // Sets the parameters of locus L and paints the plot of that locus after
  // its values have been computed, as the refresh of the window does.
  void Paint(Locus L, Single a, Single d, Single p) {
    ModelState.a[L] = a;
    ModelState.d[L] = d;
    ModelState.p[L] = p;
    ComputeLocusValues(L);
    PaintGenoPlot(canvas, W, H, L, BtnFace);
  }

  QImage image;
  TCanvas canvas;
};

// The axis labels and the top-left corners of their cells, at 237 x 251.
struct Label {
  const char* text;
  int x, y;
};
const Label Labels[] = {
    {"22", 40, 221}, {"12", 118, 221}, {"11", 198, 221}, {"-2", 20, 209},
    {"0", 14, 125},  {"+2", 20, 42},   {"-1", 20, 167},  {"+1", 20, 84},
};

// The image of a text at the origin of its cell, on the button face: the
// text drawn alone, cut to the cell that the canvas filled for it.
QImage TextCell(const QString& text) {
  QImage page(100, 50, QImage::Format_RGB32);
  page.fill(Untouched);
  TCanvas c(&page);
  c.SetFont(PlotFont());
  c.SetBrushColor(BtnFace);
  c.TextOut(0, 0, text);
  int width = 0, height = 0;
  while (width < page.width() && page.pixel(width, 0) != Untouched.rgb()) ++width;
  while (height < page.height() && page.pixel(0, height) != Untouched.rgb()) ++height;
  return page.copy(0, 0, width, height);
}

TEST_F(GenoPlotTest, FrameAxesTicksAndLabels) {
  Paint(1, 0.5f, 0.0f, 0.5f);
  EXPECT_EQ(ModelState.plotW, W);
  EXPECT_EQ(ModelState.plotH, H);

  // Row 0 and column 0 are left alone; the frame runs on columns 1 and
  // W - 1 and rows 1 and H - 1.
  for (int x = 0; x < W; ++x) {
    EXPECT_EQ(image.pixelColor(x, 0), Untouched) << x;
    if (x >= 1) {
      EXPECT_EQ(image.pixelColor(x, 1), Black) << x;
      EXPECT_EQ(image.pixelColor(x, H - 1), Black) << x;
    }
  }
  for (int y = 0; y < H; ++y) {
    EXPECT_EQ(image.pixelColor(0, y), Untouched) << y;
    if (y >= 1) {
      EXPECT_EQ(image.pixelColor(1, y), Black) << y;
      EXPECT_EQ(image.pixelColor(W - 1, y), Black) << y;
    }
  }
  EXPECT_EQ(image.pixelColor(2, 2), BtnFace);
  EXPECT_EQ(image.pixelColor(W - 2, H - 2), BtnFace);

  // Vertical axis on column 34 from row 215 up to, not including, row 36;
  // horizontal axis on row 215 from column 34 up to, not including, 203.
  for (int y = 37; y <= 215; ++y) EXPECT_EQ(image.pixelColor(34, y), Black) << y;
  EXPECT_EQ(image.pixelColor(34, 36), BtnFace);
  EXPECT_EQ(image.pixelColor(35, 214), BtnFace);
  for (int x = 34; x <= 202; ++x) EXPECT_EQ(image.pixelColor(x, 215), Black) << x;
  EXPECT_EQ(image.pixelColor(203, 215), BtnFace);
  EXPECT_EQ(image.pixelColor(34, 216), BtnFace);

  // Genotype ticks: 4 pixels down from the axis.
  for (int x : GenoX) {
    for (int y = 215; y <= 218; ++y) EXPECT_EQ(image.pixelColor(x, y), Black) << x << "," << y;
    EXPECT_EQ(image.pixelColor(x, 219), BtnFace) << x;
    EXPECT_EQ(image.pixelColor(x + 1, 216), BtnFace) << x;
  }

  // Labels: each cell, top-left corner at its pinned point, holds exactly
  // the text drawn on the button face.
  for (const Label& l : Labels) {
    const QImage cell = TextCell(QString::fromLatin1(l.text));
    EXPECT_EQ(image.copy(l.x, l.y, cell.width(), cell.height()), cell) << l.text;
    EXPECT_EQ(image.pixelColor(l.x - 1, l.y), BtnFace) << l.text;
    EXPECT_EQ(image.pixelColor(l.x, l.y - 1), BtnFace) << l.text;
  }

  // Value ticks: 4 pixels left from the axis, on rows 209, 167, 125, 84 and
  // 42 (those that the labels' cells leave in view).
  for (int y : {209, 167, 125, 84, 42}) {
    for (int x = 31; x <= 34; ++x) {
      bool covered = false;
      for (const Label& l : Labels) {
        const QImage cell = TextCell(QString::fromLatin1(l.text));
        covered = covered || QRect(l.x, l.y, cell.width(), cell.height()).contains(x, y);
      }
      if (!covered) {
        EXPECT_EQ(image.pixelColor(x, y), Black) << x << "," << y;
      }
    }
    EXPECT_EQ(image.pixelColor(30, y), BtnFace) << y;
    EXPECT_EQ(image.pixelColor(35, y), BtnFace) << y;
  }

  // Nothing is smoothed: every pixel has one of the plot's colours.
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool known = c == Untouched || c == BtnFace || c == Black || c == Green || c == White || c == Blue || c == Red;
      ASSERT_TRUE(known) << x << "," << y;
    }
  }

  // The drawing ends with a black pen and a red brush.
  EXPECT_EQ(canvas.PenColor(), Black);
  EXPECT_EQ(canvas.BrushColor(), Red);
}

// Rows of the three series (top-left corners of the marks, one per
// genotype) and the end rows of the regression line, all at 237 x 251.
struct PlotCase {
  const char* name;
  Locus locus;
  Single a, d, p;
  std::array<int, 3> trueRow, regressionRow, meanCentredRow;
  int lineStartRow, lineEndRow;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class GenoPlotMarksTest : public GenoPlotTest, public ::testing::WithParamInterface<PlotCase> {};

bool InMark(int x, int y, int markX, int markY) { return x >= markX && x < markX + 4 && y >= markY && y < markY + 4; }
bool OnOutline(int x, int y, int markX, int markY) {
  return x == markX || x == markX + 3 || y == markY || y == markY + 3;
}

// The colour at (x, y) inside the axes: later drawing covers earlier
// drawing, in the order green marks, blue marks, blue line, red marks.
QColor ExpectedInside(const PlotCase& c, int x, int y) {
  QColor colour = BtnFace;
  for (int k = 0; k < 3; ++k) {
    if (InMark(x, y, GenoX[k], c.meanCentredRow[k])) colour = OnOutline(x, y, GenoX[k], c.meanCentredRow[k]) ? Green : White;
  }
  for (int k = 0; k < 3; ++k) {
    if (InMark(x, y, GenoX[k], c.regressionRow[k])) colour = OnOutline(x, y, GenoX[k], c.regressionRow[k]) ? Blue : White;
  }
  // The line is flatter than 45 degrees: one pixel per column, the nearest
  // to the line, the upper one where the line passes half-way; its last
  // column is not drawn.
  const int x0 = GenoX[0], x1 = GenoX[2];
  if (x >= x0 && x < x1) {
    const double exact = c.lineStartRow + double(c.lineEndRow - c.lineStartRow) * (x - x0) / (x1 - x0);
    if (y == static_cast<int>(std::ceil(exact - 0.5))) colour = Blue;
  }
  for (int k = 0; k < 3; ++k) {
    if (InMark(x, y, GenoX[k], c.trueRow[k])) colour = Red;
  }
  return colour;
}

TEST_P(GenoPlotMarksTest, SeriesAndRegressionLine) {
  const PlotCase& c = GetParam();
  Paint(c.locus, c.a, c.d, c.p);

  // Everything between the axes and the frame.
  int mismatches = 0;
  for (int y = 2; y < 215; ++y) {
    for (int x = 35; x < W - 1; ++x) {
      const QColor expected = ExpectedInside(c, x, y);
      if (image.pixelColor(x, y) != expected && ++mismatches <= 10) {
        ADD_FAILURE() << "(" << x << "," << y << ") is " << image.pixelColor(x, y).name().toStdString() << ", expected "
                      << expected.name().toStdString();
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

const PlotCase Cases[] = {
        // Start-up values: the three series coincide and only the red marks
        // and the line between them remain in view.
        PlotCase{"StartUp", 1, 0.5f, 0.0f, 0.5f, {146, 125, 104}, {146, 125, 104}, {146, 125, 104}, 148, 106},
        // Drawn for locus 2 while locus 1 keeps its start-up values.
        PlotCase{"Dominance", 2, 0.5f, 0.5f, 0.5f, {146, 104, 104}, {139, 118, 97}, {156, 115, 115}, 141, 99},
        // All nine marks on the row of the tick "0", the line level below it.
        PlotCase{"NoEffect", 1, 0.0f, 0.0f, 0.5f, {125, 125, 125}, {125, 125, 125}, {125, 125, 125}, 127, 127},
        // The extremes: -1 falls on row 166 (166.5 to even), +2 on the tick
        // row 42; the line passes half-way between rows 113 and 114 in
        // column 119 and takes the upper one, inside the middle blue mark.
        PlotCase{"Extremes", 1, 1.0f, 1.0f, 0.0f, {166, 84, 84}, {153, 111, 70}, {125, 42, 42}, 155, 72}};

INSTANTIATE_TEST_SUITE_P(
    LayoutSize, GenoPlotMarksTest, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<PlotCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ other ratios

const QColor Ink(128, 0, 128);  // the text colour, told apart from the lines'

// The plot of a case drawn into an image at `ratio`, the text in Ink.
QImage PlotAt(double ratio, const PlotCase& c) {
  QImage image(static_cast<int>(std::ceil(W * ratio)), static_cast<int>(std::ceil(H * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Untouched);
  TCanvas canvas(&image);
  canvas.SetFont(PlotFont());
  canvas.SetFontColor(Ink);
  ModelState.a[c.locus] = c.a;
  ModelState.d[c.locus] = c.d;
  ModelState.p[c.locus] = c.p;
  ComputeLocusValues(c.locus);
  PaintGenoPlot(canvas, W, H, c.locus, BtnFace);
  return image;
}

// At ratio 1 the plot is what it was before it could be drawn at other
// ratios, every pixel: tests/data/geno_plot_ratio1.png, built into this test,
// holds it for four cases one under the other (text in black).
TEST_F(GenoPlotTest, AtRatio1EveryPixelAsBefore) {
  QImage expected;
  ASSERT_TRUE(expected.load(QStringLiteral(":/geno_plot_ratio1.png")));
  expected = expected.convertToFormat(QImage::Format_RGB32);
  const PlotCase cases[] = {Cases[0], Cases[1], Cases[3],
                            {"Negative", 1, 0.3f, -0.8f, 0.7f, {}, {}, {}, 0, 0}};
  ASSERT_EQ(expected.size(), QSize(W, H * 4));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].name);
    image.fill(Untouched);
    Paint(cases[i].locus, cases[i].a, cases[i].d, cases[i].p);
    EXPECT_EQ(image, expected.copy(0, H * i, W, H));
  }
}

// At ratio 2 every frame, axis, tick and mark lies at twice its coordinates,
// twice its size, exactly; the regression line joins the same points as
// thick as the axes but steps in single image pixels; the labels stand in
// their cells at twice the coordinates, antialiased.
TEST_F(GenoPlotTest, AtRatio2EverythingAtTwiceTheCoordinatesAndCrisp) {
  for (const PlotCase& c : {Cases[1], Cases[3]}) {
    SCOPED_TRACE(c.name);
    const QImage one = PlotAt(1, c);
    const QImage two = PlotAt(2, c);
    ASSERT_EQ(two.size(), QSize(2 * W, 2 * H));

    const int x0 = GenoX[0], x1 = GenoX[2];
    const auto lineRow = [&](double x) {
      return c.lineStartRow + double(c.lineEndRow - c.lineStartRow) * (x - x0) / (x1 - x0);
    };
    const auto nearLine = [&](int x, int y) { return x >= x0 - 1 && x <= x1 && std::abs(y - lineRow(x)) <= 2.5; };
    std::vector<QRect> cells;
    for (const Label& l : Labels) {
      const QImage cell = TextCell(QString::fromLatin1(l.text));
      cells.emplace_back(l.x, l.y, cell.width(), cell.height());
    }
    const auto inCell = [&](int x, int y) {
      for (const QRect& cell : cells)
        if (cell.adjusted(-1, -1, 1, 1).contains(x, y)) return true;
      return false;
    };

    // Away from the line and the labels, each pixel becomes a square of four.
    int differing = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (nearLine(x, y) || inCell(x, y)) continue;
        for (int d = 0; d < 4; ++d)
          if (two.pixel(2 * x + d % 2, 2 * y + d / 2) != one.pixel(x, y) && ++differing <= 5)
            ADD_FAILURE() << "(" << x << "," << y << ")";
      }
    EXPECT_EQ(differing, 0);

    // The line, between the marks: one run of 2 or 3 blue pixels in each
    // image column, within a pixel of the exact line at twice the
    // coordinates, stepping after even and odd columns alike.
    std::vector<QRect> marks;
    for (int k = 0; k < 3; ++k)
      for (int row : {c.trueRow[k], c.regressionRow[k], c.meanCentredRow[k]})
        marks.emplace_back(2 * GenoX[k] - 1, 2 * row - 1, 10, 10);
    int previousTop = -1;
    bool stepsAfterEven = false, stepsAfterOdd = false;
    for (int x = 2 * x0; x < 2 * x1; ++x) {
      const double exact = 2 * lineRow(x / 2.0);
      bool blocked = false;
      for (const QRect& m : marks) blocked = blocked || (x >= m.left() && x <= m.right());
      if (blocked) {
        previousTop = -1;
        continue;
      }
      int top = -1, lit = 0;
      for (int y = static_cast<int>(exact) - 4; y <= static_cast<int>(exact) + 5; ++y)
        if (two.pixelColor(x, y) == Blue) {
          if (top < 0) top = y;
          ++lit;
        }
      EXPECT_TRUE(lit == 2 || lit == 3) << "column " << x << ": " << lit;
      EXPECT_LE(std::abs(top - exact), 1.0) << "column " << x;
      if (previousTop >= 0 && top != previousTop) (x % 2 == 0 ? stepsAfterOdd : stepsAfterEven) = true;
      previousTop = top;
    }
    EXPECT_TRUE(stepsAfterEven);
    EXPECT_TRUE(stepsAfterOdd);

    // Each label: its ink (text colour, or a blend of it with the button
    // face) in its cell at twice the coordinates, with blends at the edges of
    // the glyphs, spanning twice what it spans at ratio 1 (within the
    // differences of the glyphs' shapes at the two sizes).
    for (std::size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(Labels[i].text);
      const QRect cell = cells[i];
      QRect inkOne, inkTwo;
      int blends = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
          if (one.pixelColor(x, y) == Ink) inkOne |= QRect(x, y, 1, 1);
      for (int y = 2 * cell.top(); y < 2 * (cell.bottom() + 1); ++y)
        for (int x = 2 * cell.left(); x < 2 * (cell.right() + 1); ++x) {
          const QColor colour = two.pixelColor(x, y);
          if (colour == BtnFace) continue;
          inkTwo |= QRect(x, y, 1, 1);
          blends += colour != Ink;
        }
      ASSERT_FALSE(inkOne.isEmpty());
      EXPECT_GT(blends, 0);
      EXPECT_LE(std::abs(inkTwo.left() - 2 * inkOne.left()), 3);
      EXPECT_LE(std::abs(inkTwo.right() - (2 * inkOne.right() + 1)), 3);
      EXPECT_LE(std::abs(inkTwo.top() - 2 * inkOne.top()), 3);
      EXPECT_LE(std::abs(inkTwo.bottom() - (2 * inkOne.bottom() + 1)), 3);
    }
  }
}

}  // namespace
