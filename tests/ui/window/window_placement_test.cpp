// Where the main window goes on a screen: at its layout position when it
// fits, otherwise wholly on the screen's available area.

#include "window/window_placement.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

// Each axis is settled on its own: a position that fits stays, one that overruns moves back just
// far enough, and a side longer than the area shrinks to it. At 800 wide, x becomes 800 - 617 =
// 183; at 500 high, y becomes 500 - 436 = 64.
TEST(WindowPlacement, StaysWhereItFitsAndOtherwiseLiesWhollyInside) {
  const QRect layout(331, 158, 617, 436);
  const struct {
    const char* screen;
    QRect available;
    QRect expected;
  } cases[] = {
      {"1280 x 1024: fits", {0, 0, 1280, 1024}, layout},
      {"exactly its size", {331, 158, 617, 436}, layout},
      {"1024 x 768 with a panel on top: fits", {0, 32, 1024, 736}, layout},
      {"800 x 600 with a panel on top: moved left", {0, 32, 800, 568}, {183, 158, 617, 436}},
      {"800 x 600 with a tall panel below: moved left and up", {0, 0, 800, 500}, {183, 64, 617, 436}},
      {"640 x 480 scaled by 2 (320 x 240): as large as the area", {0, 0, 320, 240}, {0, 0, 320, 240}},
      {"second screen to the right, too narrow", {1920, 100, 600, 1000}, {1920, 158, 600, 436}},
      {"panel on the left, short", {48, 0, 1232, 500}, {331, 64, 617, 436}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const QRect placed = PlaceInside(layout, c.available);
    EXPECT_EQ(placed, c.expected);
    // Checked apart from the expected rectangle, so a mistaken table row that hangs off the screen
    // fails too.
    EXPECT_TRUE(c.available.contains(placed));
  }
}

TEST(WindowPlacement, TheHelpGoesBesideTheWindowWhereThereIsRoom) {
  // The first free column on the right is 331 + 617 = 948, one more than QRect::right() returns,
  // so the help fits there only if the area reaches 948 + 600 = 1548.
  const QRect main(331, 158, 617, 436);
  const QSize help(600, 640);
  const struct {
    const char* screen;
    QRect available;
    // Empty when neither side has 600 free columns or the area is lower than 640. On the left x is
    // 331 - 600 = -269; at 720 high, y rises to 720 - 640 = 80.
    std::optional<QPoint> expected;
  } cases[] = {
      {"1600 x 1200: to the right, level with the top", {0, 0, 1600, 1200}, QPoint(948, 158)},
      {"room to the right by exactly its width", {0, 0, 1548, 1200}, QPoint(948, 158)},
      {"one pixel short on the right, no room on the left", {0, 0, 1547, 1200}, std::nullopt},
      {"1920 x 1080: to the right", {0, 0, 1920, 1080}, QPoint(948, 158)},
      {"1920 x 720: moved up to end at the bottom", {0, 0, 1920, 720}, QPoint(948, 80)},
      {"too low a screen", {0, 0, 1920, 600}, std::nullopt},
      {"room on the left only", {-700, 0, 1700, 1200}, QPoint(-269, 158)},
      {"1280 x 1024: no room on either side", {0, 0, 1280, 1024}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(PlaceBeside(main, help, c.available), c.expected);
  }
}

}  // namespace
