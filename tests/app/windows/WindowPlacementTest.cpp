/*
 * Checks the arithmetic that chooses a screen for a rectangle, pushes rectangles back into the
 * work area and finds a place for a new window. ScreenIndexAmong is given its screens and needs no
 * real display; the other tests derive their expectations from the real work area and are skipped
 * with more than one monitor. Rectangles are written as top, left, bottom, right, and a correction
 * moves them without changing their size.
 */
#include "app/windows/WindowPlacement.h"

#include "app/screens/Screens.h"
#include "app/windows/WindowTestSupport.h"

namespace {

struct ScreenCase {
  const char* what;
  Rect16 rect;
  int32_t expected;
};

// Two screens side by side, the second to the left of the main one, and a
// third far below.
TEST(ScreenIndexTest, LargestOverlapWinsElseTheNearestCorner) {
  const Rect16 screens[] = {MakeRect16(0, 0, 768, 1024), MakeRect16(0, -1280, 1024, 0),
                            MakeRect16(2000, 0, 2600, 800)};
  // For the third case the rectangle spans columns -300 to 100 over 200 rows: 200 * 300 = 60000
  // pixels lie on the left screen and 200 * 100 = 20000 on the main one, so index 1 wins.
  const ScreenCase cases[] = {
      {"inside the main screen", MakeRect16(100, 100, 300, 400), 0},
      {"on the screen to the left", MakeRect16(100, -900, 300, -600), 1},
      {"mostly on the left screen", MakeRect16(100, -300, 300, 100), 1},
      {"mostly on the main screen", MakeRect16(100, -100, 300, 300), 0},
      {"off every screen, nearest the third", MakeRect16(2700, 100, 2800, 200), 2},
      {"off every screen, nearest the left one", MakeRect16(-200, -1500, -100, -1400), 1},
  };
  for (const ScreenCase& c : cases) EXPECT_EQ(ScreenIndexAmong(screens, 3, c.rect), c.expected) << c.what;
}

class WindowPlacementTest : public WindowTest {
 protected:
  void SetUp() override {
    EnsureScreenClass();
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work_, 0);
  }
  RECT work_;
};

TEST_F(WindowPlacementTest, KeepsRectanglesInTheWorkArea) {
  if (GetSystemMetrics(SM_CMONITORS) > 1) GTEST_SKIP() << "the expectations assume one screen";
  Rect16 high = MakeRect16(work_.top - 10, work_.left + 50, work_.top + 90, work_.left + 250);
  KeepRectOnScreen(&high);
  // At the top 25 pixels are kept free, against 2 at the other edges: the top moves from -10 to 25
  // within the work area, and the height stays 100.
  EXPECT_EQ(high, MakeRect16(work_.top + 25, work_.left + 50, work_.top + 125, work_.left + 250));

  Rect16 leftOff = MakeRect16(200, work_.left - 40, 300, work_.left + 60);
  KeepRectOnScreen(&leftOff);
  EXPECT_EQ(leftOff.left, work_.left + 2);
  EXPECT_EQ(leftOff.Width(), 100);

  Rect16 lowRight = MakeRect16(work_.bottom - 50, work_.right - 50, work_.bottom + 50, work_.right + 50);
  KeepRectOnScreen(&lowRight);
  // The bottom edge goes to 2 pixels inside the work area and the top follows at 100 above it,
  // hence 102; the columns work alike.
  EXPECT_EQ(lowRight, MakeRect16(work_.bottom - 102, work_.right - 102, work_.bottom - 2, work_.right - 2));

  Rect16 away = MakeRect16(5000, 6000, 5100, 6200);
  KeepRectOnScreen(&away);
  EXPECT_EQ(away, MakeRect16(work_.bottom - 102, work_.right - 202, work_.bottom - 2, work_.right - 2));
}

TEST_F(WindowPlacementTest, PlacementsMoveFromTheGivenPosition) {
  if (GetSystemMetrics(SM_CMONITORS) > 1) GTEST_SKIP() << "the expectations assume one screen";
  Rect16 offset = MakeRect16(100, 100, 200, 300);
  PlaceNewWindow(&offset, 0, 0);
  EXPECT_EQ(offset, MakeRect16(200, 104, 300, 304));

  Rect16 staggered = MakeRect16(100, 100, 200, 300);
  PlaceNewWindow(&staggered, 4, 0);
  // The second argument chooses the step: with 0 the rectangle went 100 down and 4 right, with 4
  // it goes 50 down and 10 right.
  EXPECT_EQ(staggered, MakeRect16(150, 110, 250, 310));

  Open<RecordingWindowPane> reference(0, ContentRect(200, 150, 300, 200));
  Rect16 next = MakeRect16(0, 0, 100, 200);
  PlaceNewWindow(&next, 4, 8);
  // Here the open document is the reference, not the given position: its content starts at 150
  // down and 200 across, and the new one lies 20 further each way, at 170 and 220.
  EXPECT_EQ(next, MakeRect16(170, 220, 270, 420));

  // A dialog has no reference among documents: it is centred, a third down.
  Rect16 dialog = MakeRect16(0, 0, 90, 200);
  PlaceNewWindow(&dialog, 1, 3);
  int32_t width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(dialog.left, (width - 200) / 2);
  // On a screen of 1920 by 1080 this gives left (1920 - 200) / 2 = 860 and top (1080 - 90) / 3 =
  // 330; the lower bound matters only on a very low screen.
  EXPECT_EQ(dialog.top, std::max<int32_t>((height - 90) / 3, work_.top + 25));
}

}  // namespace
