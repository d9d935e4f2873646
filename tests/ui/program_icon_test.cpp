// The program's icon, as built into it: every size rendered from the SVG,
// each showing the red and the white allele over the navy histogram.

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

#include "program_icon.h"
#include "window/colours.h"

namespace {

// Near enough to the colour: small sizes blend the edges of the shapes.
::testing::AssertionResult Near(const QColor& actual, const QColor& expected) {
  const bool near = std::abs(actual.red() - expected.red()) <= 64 &&
                    std::abs(actual.green() - expected.green()) <= 64 &&
                    std::abs(actual.blue() - expected.blue()) <= 64;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near "
                                       << expected.name().toStdString();
}

TEST(ProgramIcon, EverySizeShowsTheTwoAllelesOverTheHistogram) {
  const QIcon icon = ProgramIcon();
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_EQ(sizes.size(), 7);
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), size);
    // Places in the drawing's 64 x 64 units: the centres of the two circles
    // and of the tallest bar.
    const auto at = [&](int x, int y) {
      return image.pixelColor(x * size.width() / 64, y * size.height() / 64);
    };
    EXPECT_TRUE(Near(at(20, 19), clRed));
    EXPECT_TRUE(Near(at(44, 19), clWhite));
    EXPECT_TRUE(Near(at(32, 46), clNavy));
  }
}

}  // namespace
