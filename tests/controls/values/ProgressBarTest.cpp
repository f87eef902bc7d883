/*
 * Checks the progress bar's pane against the native control, the periodic task and the pixels
 * drawn. A bar whose maximum is 0 has no range: without common controls 6 a drawn pane shows a
 * walking block moved by a periodic task, and with them the native control shows its own marquee.
 * Setting a maximum ends either animation and hands range and value to the native control. The
 * fixture sets the platform traits before a window is made, since they decide which animation a
 * new bar gets. Tests fire the task by hand, so positions don't depend on the clock.
 */
#include "controls/values/ProgressBarPane.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include "app/loop/Focus.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/KindTestClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "controls/values/ValueControlFields.h"
#include "core/timers/PeriodicTask.h"
#include "support/CaseName.h"

namespace {

class ProgressBarTest : public testing::Test {
 protected:
  // Starts without common controls 6, so bars without a range get the drawn block. A test that
  // wants the marquee switches before adding its bar.
  void SetUp() override {
    ResetKinds();
    UseCommonControls6(false);
  }
  void TearDown() override {
    OverridePlatformTraits(nullptr);
    ResetKinds();
  }

  static void UseCommonControls6(bool six) {
    PlatformTraits traits = {false, six};
    OverridePlatformTraits(&traits);
  }
  // Returns a setup step that writes the fields directly instead of going through the property
  // setters. A maximum of 0 means the bar has no range.
  static std::function<void(RuntimeObject*)> Range(int32_t value, int32_t maximum) {
    return [=](RuntimeObject* bar) {
      ProgressBarFieldsOf(bar)->value = value;
      ProgressBarFieldsOf(bar)->maximum = maximum;
    };
  }
  static ProgressBarPane* PaneOf(RuntimeObject* bar) { return static_cast<ProgressBarPane*>(ControlPane(bar)); }
  static LONG StyleOf(RuntimeObject* bar) { return GetWindowLongW(NativeOf(bar), GWL_STYLE); }
};

TEST_F(ProgressBarTest, IsVerticalWhenTallerThanWide) {
  Watchdog watchdog;
  KindWindow window("Shapes", 300, 200);
  EXPECT_TRUE(StyleOf(window.Add(TheKindClasses().progressBar, "Tall", 10, 10, 20, 100, Range(0, 10))) &
              PBS_VERTICAL);
  // Equal sides count as horizontal; only a height greater than the width gives the vertical
  // style.
  EXPECT_FALSE(StyleOf(window.Add(TheKindClasses().progressBar, "Square", 40, 10, 50, 50, Range(0, 10))) &
               PBS_VERTICAL);
}

// The drawn block of a bar of that width, one firing of the task at a time.
struct WalkCase {
  const char* name;
  int32_t width;
  // The position expected after each firing, so the list's length is also the number of firings.
  std::vector<int32_t> positions;
};

class ProgressBarWalk : public ProgressBarTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(ProgressBarWalk, StepsThroughItsPlacesAndTurnsAtTheEnds) {
  Watchdog watchdog;
  KindWindow window("Walk", 300, 200);
  RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, GetParam().width, 16, Range(0, 0));
  ProgressBarPane* pane = PaneOf(bar);
  // Asserted, not just expected, because the loop below calls through both pointers.
  ASSERT_NE(pane->AnimationTask(), nullptr);
  ASSERT_NE(pane->DrawnPane(), nullptr);
  std::vector<int32_t> positions;
  for (size_t i = 0; i < GetParam().positions.size(); ++i) {
    pane->AnimationTask()->Fire();
    positions.push_back(pane->DrawnPane()->Position());
  }
  EXPECT_EQ(positions, GetParam().positions);
}

// A block is 5 wide, moves 5 a step and keeps 2 pixels free at either end, so a width of 34 has
// (34 - 4) / 5 = 6 places, 0 to 5. The far end lasts two firings (5, 5, 4) while the near end
// turns at once (1, 0, 1). With one place or none the position stays 0.
INSTANTIATE_TEST_SUITE_P(Widths, ProgressBarWalk,
                         testing::Values(WalkCase{"SixPlaces", 34, {1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 1, 2}},
                                         WalkCase{"TwoPlaces", 14, {1, 1, 0, 1, 1, 0}},
                                         WalkCase{"OnePlace", 9, {0, 0, 0}},
                                         WalkCase{"FourPixelsHaveNone", 4, {0, 0, 0}}),
                         CaseName());

TEST_F(ProgressBarTest, ARangeEndsTheAnimationAndAHiddenBarStopsIt) {
  Watchdog watchdog;
  KindWindow window("Range", 300, 200);
  // Counted before the bar exists, so tasks that already run don't disturb the comparison.
  uint32_t tasks = PeriodicTaskCount();
  RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, 60, 16, Range(0, 0));
  ProgressBarPane* pane = PaneOf(bar);
  EXPECT_EQ(PeriodicTaskCount(), tasks + 1);
  ControlVisibleSetter(bar, 0, 0);
  // The task still exists while the bar is hidden; its firing just leaves the block where it is.
  pane->AnimationTask()->Fire();
  EXPECT_FALSE(ProgressShown());
  EXPECT_EQ(pane->DrawnPane()->Position(), 0) << "a hidden bar's block stays";
  ControlVisibleSetter(bar, 0, 1);
  pane->AnimationTask()->Fire();
  EXPECT_TRUE(ProgressShown());
  EXPECT_EQ(pane->DrawnPane()->Position(), 1);
  // Giving a range removes both the task and the drawn pane, so pointers to them fetched earlier
  // must not be used after this call.
  progressMaximumSetter(bar, 0, 100);
  EXPECT_EQ(pane->AnimationTask(), nullptr);
  EXPECT_EQ(pane->DrawnPane(), nullptr);
  EXPECT_EQ(PeriodicTaskCount(), tasks);
  // With FALSE the message returns the upper limit of the range.
  EXPECT_EQ(SendMessageW(NativeOf(bar), PBM_GETRANGE, FALSE, 0), 100);
  EXPECT_EQ(progressMaximumGetter(bar), 100);
}

TEST_F(ProgressBarTest, CommonControls6ShowTheirOwnMarqueeUntilARangeComes) {
  Watchdog watchdog;
  // Has to come before the bar is added, because the marquee style is chosen when the native
  // control is made.
  UseCommonControls6(true);
  KindWindow window("Marquee", 300, 200);
  uint32_t tasks = PeriodicTaskCount();
  // The value of 5 doesn't matter here: a maximum of 0 alone makes the bar a marquee.
  RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, 60, 16, Range(5, 0));
  EXPECT_TRUE(StyleOf(bar) & PBS_MARQUEE);
  EXPECT_EQ(PaneOf(bar)->DrawnPane(), nullptr);
  EXPECT_EQ(PeriodicTaskCount(), tasks);
  progressMaximumSetter(bar, 0, 40);
  EXPECT_FALSE(StyleOf(bar) & PBS_MARQUEE);
  EXPECT_EQ(SendMessageW(NativeOf(bar), PBM_GETRANGE, FALSE, 0), 40);
  progressValueSetter(bar, 0, 30);
  EXPECT_EQ(SendMessageW(NativeOf(bar), PBM_GETPOS, 0, 0), 30);
  EXPECT_EQ(progressValueGetter(bar), 30);
}

TEST_F(ProgressBarTest, AMouseDownAnsweringTrueTakesTheMouseAndTheRestComesRelative) {
  Watchdog watchdog;
  KindWindow window("Mouse", 300, 200);
  RuntimeObject* plain = window.Add(TheKindClasses().progressBar, "Plain", 10, 50, 60, 16, Range(0, 10));
  EXPECT_FALSE(PaneOf(plain)->MouseDown(20, 55, 0)) << "without a handler the press falls through";
  RuntimeObject* bar = window.Add(TheKindClasses().logProgressBar, "Bar", 10, 10, 60, 16, Range(0, 10));
  ProgressBarPane* pane = PaneOf(bar);
  // The handler is asked and the press is logged, but its answer is not true, so the pane doesn't
  // take the mouse.
  EXPECT_FALSE(pane->MouseDown(15, 12, 0));
  EXPECT_NE(CapturePane(), pane);
  Kinds().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return true; };
  EXPECT_TRUE(pane->MouseDown(20, 14, 0));
  EXPECT_EQ(CapturePane(), pane);
  // Points go in relative to the window and come out relative to the bar, whose corner is at
  // 10,10: 30,15 is logged as 20,5.
  pane->MouseDrag(30, 15);
  pane->MouseUp(31, 16);
  // Gives the mouse back, so the capture doesn't outlast the test.
  ReleaseMouseCapture();
  EXPECT_EQ(KindLogText(), "Bar MouseDown 5,2\nBar MouseDown 10,4\nBar MouseDrag 20,5\nBar MouseUp 21,6\n");
}

class ClassicProgressPicture : public ProgressBarTest {};

// A bar 60 by 20 at half: blocks of 5 from x = 2, 7 apart, while a block
// starts before 30 - 3; the face, shadow and highlight frame around them.
TEST_F(ClassicProgressPicture, ShowsBlocksForTheValueInsideTheWell) {
  Watchdog watchdog;
  KindWindow window("Picture", 300, 200);
  RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, 60, 20, Range(50, 100));
  TestPicture picture(60, 20);
  RuntimeControlDrawInto(bar, picture.Graphics(), 0, 0);
  // One letter a pixel along the middle row, so a failure prints the whole row. A colour that is
  // none of the four shows as a question mark.
  std::string row;
  for (int32_t x = 0; x < 60; ++x) {
    COLORREF pixel = picture.At(x, 10);
    row += pixel == GetSysColor(COLOR_HIGHLIGHT)      ? 'H'
           : pixel == GetSysColor(COLOR_BTNFACE)      ? '.'
           : pixel == GetSysColor(COLOR_BTNSHADOW)    ? 'S'
           : pixel == GetSysColor(COLOR_BTNHIGHLIGHT) ? 'L'
                                                      : '?';
  }
  // Half of 60 is 30, so blocks start at 2, 9, 16 and 23. The next would start at 30, which is not
  // below 27.
  EXPECT_EQ(row, "S.HHHHH..HHHHH..HHHHH..HHHHH...............................L");
  EXPECT_EQ(picture.At(3, 1), GetSysColor(COLOR_BTNFACE)) << "the blocks stay 2 pixels inside";
  EXPECT_EQ(picture.At(3, 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(picture.At(3, 17), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(picture.At(3, 18), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(picture.At(30, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(picture.At(30, 19), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(ClassicProgressPicture, ShowsTheWalkingBlockWhereTheAnimationIs) {
  Watchdog watchdog;
  KindWindow window("Walking", 300, 200);
  RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, 60, 20, Range(0, 0));
  // Three firings put the block at position 3, whose left edge is 2 + 3 * 5 = 17; it covers 17 to
  // 21.
  for (int32_t i = 0; i < 3; ++i) PaneOf(bar)->AnimationTask()->Fire();
  TestPicture picture(60, 20);
  RuntimeControlDrawInto(bar, picture.Graphics(), 0, 0);
  EXPECT_EQ(picture.At(16, 10), GetSysColor(COLOR_BTNFACE));
  for (int32_t x = 17; x < 22; ++x) EXPECT_EQ(picture.At(x, 10), GetSysColor(COLOR_HIGHLIGHT)) << x;
  EXPECT_EQ(picture.At(22, 10), GetSysColor(COLOR_BTNFACE));
}

}  // namespace

namespace {

// Bars at a third, full, and without a range, horizontal and vertical, with
// visual styles, in one picture.
TEST(ThemedProgressBars, MatchTheirReferenceImage) {
  Watchdog watchdog;
  LoadUxTheme();
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  // Opens the theme only to learn whether there is one. The function pointer itself can be null,
  // so it is tested before the call.
  HTHEME probe = UxTheme().openThemeData ? UxTheme().openThemeData(nullptr, L"Progress") : nullptr;
  if (probe) UxTheme().closeThemeData(probe);
  TestPicture picture(200, 100);
  if (probe) {
    KindWindow window("Themed", 300, 200);
    struct Bar {
      int32_t left, top, width, height, value, maximum;
    };
    // The rows are a third, full and no range, then an upright bar at two thirds. Each is added at
    // the same place in the window, but drawn at its own place in the picture.
    for (const Bar& b : {Bar{0, 0, 120, 18, 1, 3}, Bar{0, 30, 120, 18, 9, 9}, Bar{0, 60, 120, 18, 0, 0},
                         Bar{140, 0, 18, 90, 2, 3}}) {
      RuntimeObject* bar = window.Add(TheKindClasses().progressBar, "Bar", 10, 10, b.width, b.height,
                                      [&](RuntimeObject* control) {
                                        ProgressBarFieldsOf(control)->value = b.value;
                                        ProgressBarFieldsOf(control)->maximum = b.maximum;
                                      });
      RuntimeControlDrawInto(bar, picture.Graphics(), b.left, b.top);
    }
  }
  // Undone before the skip and the comparison. GTEST_SKIP returns from the test, and there is no
  // fixture to restore the traits or release the theme library afterwards.
  OverridePlatformTraits(nullptr);
  ReleaseUxTheme();
  if (!probe) GTEST_SKIP() << "this system opens no theme for progress bars";
  EXPECT_TRUE(MatchesReferenceImage("controls", "themed_progress_bars", picture.Image(), {16, 24}));
}

}  // namespace
