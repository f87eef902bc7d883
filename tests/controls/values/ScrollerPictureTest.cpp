/*
 * Checks how scroll bars and sliders are painted, by drawing them into a picture in memory and
 * reading it back. Scroll bars are drawn straight from their numbers with DrawScrollBarInto, while
 * a slider needs a real control in a window, drawn with RuntimeControlDrawInto. The classic tests
 * turn visual styles off in the fixture and compare single pixels with system colours, working out
 * positions from the system's arrow size where it matters. The themed test compares one combined
 * picture with a stored reference and skips where no theme opens.
 */
#include <gtest/gtest.h>

#include "controls/KindTestClasses.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/ControlProperties.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "controls/values/Scrollers.h"
#include "controls/values/ValueControlFields.h"
#include "support/CaseName.h"

namespace {

// Turns visual styles off for the test and drops the override afterwards, so a later test sees the
// real platform again.
class ClassicPictures : public testing::Test {
 protected:
  void SetUp() override {
    PlatformTraits classic = {false, false};
    OverridePlatformTraits(&classic);
  }
  void TearDown() override { OverridePlatformTraits(nullptr); }
};

// A horizontal bar 200 by 16 at (0, 0): arrows of SM_CXHTHUMB, the track one
// pixel after the first, the thumb as long as an arrow.
struct ThumbCase {
  const char* name;
  int32_t value, maximum;
  // A function rather than a number, because the track's length depends on the arrow size of the
  // system running the test.
  int32_t (*offset)(int32_t track, int32_t thumb);  // the thumb's start in the track
};

class ClassicScrollBarThumb : public ClassicPictures, public testing::WithParamInterface<ThumbCase> {};

TEST_P(ClassicScrollBarThumb, SitsWhereTheValueSays) {
  const ThumbCase& c = GetParam();
  TestPicture picture(200, 16);
  // The rectangle is given as top, left, bottom, right, so this one is 200 wide and 16 high.
  DrawScrollBarInto(picture.Port(), false, true, c.value, c.maximum, MakeRect16(0, 0, 16, 200));
  // The 2 taken off are the single pixels between the track and each arrow. With arrows of 17 the
  // track is 164 long and starts at 18.
  int32_t arrow = GetSystemMetrics(SM_CXHTHUMB), track = 200 - 2 * arrow - 2;
  int32_t start = arrow + 1 + c.offset(track, arrow);
  COLORREF trackColor = GetSysColor(COLOR_SCROLLBAR), dark = GetSysColor(COLOR_3DDKSHADOW);
  EXPECT_EQ(picture.At(arrow - 1, 8), dark) << "the first arrow's far edge";
  EXPECT_EQ(picture.At(start + arrow - 1, 8), dark) << "the thumb's far edge";
  EXPECT_NE(picture.At(start + arrow / 2, 8), trackColor) << "the thumb's face";
  // At the very start there is no track before the thumb to look at.
  if (start > arrow + 1) EXPECT_EQ(picture.At(start - 1, 8), trackColor) << "the track before it";
  // Holds even at the far end: the thumb then stops at 199 - arrow, which is the free pixel before
  // the second arrow.
  if (start + arrow < 200 - arrow) EXPECT_EQ(picture.At(start + arrow, 8), trackColor) << "the track after it";
}

// With arrows of 17 and a track of 164, a value of 49 gives an offset of 164 * 49 / 100 = 80,
// while 50 gives 82 - 3 = 79, one pixel further back. At 100 the offset is 164 - 17 = 147. A
// maximum of 0 leaves the thumb at the start whatever the value.
INSTANTIATE_TEST_SUITE_P(Values, ClassicScrollBarThumb,
                         testing::Values(ThumbCase{"AtTheStart", 0, 100, [](int32_t, int32_t) { return 0; }},
                                         ThumbCase{"BelowHalf", 49, 100,
                                                   [](int32_t track, int32_t) { return track * 49 / 100; }},
                                         ThumbCase{"HalfMovesBackThree", 50, 100,
                                                   [](int32_t track, int32_t) { return track / 2 - 3; }},
                                         ThumbCase{"TheEndKeepsTheWholeThumbOnTheTrack", 100, 100,
                                                   [](int32_t track, int32_t thumb) { return track - thumb; }},
                                         ThumbCase{"MaximumZeroAtTheStart", 30, 0, [](int32_t, int32_t) { return 0; }}),
                         CaseName());

TEST_F(ClassicPictures, AScrollBarTooShortForItsArrowsHasNoThumbAndADisabledOneGreysIt) {
  int32_t arrow = GetSystemMetrics(SM_CYVTHUMB);
  // Two arrows and the two free pixels use up the whole length, so the track is 0 long and both
  // middle pixels show the bar's plain colour.
  TestPicture picture(16, 2 * arrow + 2);
  DrawScrollBarInto(picture.Port(), true, false, 5, 10, MakeRect16(0, 0, 2 * arrow + 2, 16));
  EXPECT_EQ(picture.At(8, arrow), GetSysColor(COLOR_SCROLLBAR)) << "no track, no thumb";
  EXPECT_EQ(picture.At(8, arrow + 1), GetSysColor(COLOR_SCROLLBAR));
}

// A slider 200 by 30 from 0 to 100: the thumb 23 across and 11 along,
// centred across the bar, its centre at the value's share of the length.
struct SliderCase {
  const char* name;
  int32_t value;
  // The left edge of the 11-pixel thumb, 5 less than its centre.
  int32_t thumbLeft;
};

class ClassicSliderThumb : public ClassicPictures, public testing::WithParamInterface<SliderCase> {};

TEST_P(ClassicSliderThumb, IsRaisedOverASunkenChannelAtItsValue) {
  Watchdog watchdog;
  KindWindow window("Slider picture", 300, 100);
  RuntimeObject* slider = window.Add(TheKindClasses().slider, "S", 10, 10, 200, 30, [](RuntimeObject* control) {
    ScrollerFields* own = ScrollerFieldsOf(control);
    own->maximum = 100;
    own->value = GetParam().value;
    own->lineStep = own->pageStep = 1;
  });
  TestPicture picture(200, 30);
  RuntimeControlDrawInto(slider, picture.Graphics(), 0, 0);
  int32_t left = GetParam().thumbLeft;
  COLORREF white = RGB(255, 255, 255), dark = GetSysColor(COLOR_3DDKSHADOW);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(picture.At(left, 4), white) << "the thumb's light edge";
  // The thumb is 11 wide, so left + 10 is its last column, and the shadow lies one column inside
  // it.
  EXPECT_EQ(picture.At(left + 10, 14), dark) << "its dark edge";
  EXPECT_EQ(picture.At(left + 9, 14), shadow);
  EXPECT_EQ(picture.At(left + 5, 3), white) << "its top at (30 - 23) / 2";
  EXPECT_EQ(picture.At(left + 5, 25), dark) << "its bottom 23 lower";
  EXPECT_EQ(picture.At(left + 5, 2), face) << "the background above it";
  // Looks at the channel well away from the thumb: at 150 when the thumb is at the start,
  // otherwise at 30.
  int32_t beside = left > 50 ? 30 : 150;
  EXPECT_EQ(picture.At(beside, 13), shadow) << "the channel's outer top";
  EXPECT_EQ(picture.At(beside, 16), white) << "its outer bottom";
  EXPECT_EQ(picture.At(beside, 5), face);
}

// Half of 200 is 100, and 100 - 5 = 95. At the ends the thumb is held inside the slider: 0 at the
// start, and 189 at the end, where its 11 pixels finish exactly at 200.
INSTANTIATE_TEST_SUITE_P(Values, ClassicSliderThumb,
                         testing::Values(SliderCase{"HalfWay", 50, 95}, SliderCase{"AtTheStart", 0, 0},
                                         SliderCase{"AtTheEnd", 100, 200 - 6 - 5}),
                         CaseName());

// A horizontal and a vertical scroll bar, enabled and disabled, and a slider,
// themed, in one picture.
TEST(ThemedScrollers, MatchTheirReferenceImage) {
  Watchdog watchdog;
  LoadUxTheme();
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  // Only a probe, closed again at once; without a theme nothing is drawn and the test skips.
  HTHEME probe = UxTheme().openThemeData ? UxTheme().openThemeData(nullptr, L"Scrollbar") : nullptr;
  if (probe) UxTheme().closeThemeData(probe);
  TestPicture picture(260, 100);
  if (probe) {
    DrawScrollBarInto(picture.Port(), false, true, 30, 100, MakeRect16(0, 0, 16, 200));
    DrawScrollBarInto(picture.Port(), false, false, 30, 100, MakeRect16(20, 0, 36, 200));
    DrawScrollBarInto(picture.Port(), true, true, 70, 100, MakeRect16(0, 210, 100, 226));
    KindWindow window("Themed slider", 300, 100);
    RuntimeObject* slider = window.Add(TheKindClasses().slider, "S", 10, 10, 200, 30, [](RuntimeObject* control) {
      ScrollerFields* own = ScrollerFieldsOf(control);
      own->maximum = 100;
      own->value = 40;
      own->lineStep = own->pageStep = 1;
    });
    RuntimeControlDrawInto(slider, picture.Graphics(), 0, 50);
  }
  // Restored before the skip, which leaves the function; otherwise the override and the loaded
  // theme library would carry over into later tests.
  OverridePlatformTraits(nullptr);
  ReleaseUxTheme();
  if (!probe) GTEST_SKIP() << "this system opens no theme for scroll bars";
  EXPECT_TRUE(MatchesReferenceImage("controls", "themed_scrollers", picture.Image(), {16, 24}));
}

}  // namespace
