/*
 * Tests scroll bars and sliders as panes over native scroll bar and track bar controls. Settings
 * fills a control's fields, from which the pane sets up its native control; afterwards the value
 * property reads the native position, while a control without a pane answers from its fields.
 * Changes come in through property setters, scroll messages to the parent window or the wheel, and
 * those that count fire ValueChanged through the control's listener. The log classes record these
 * events in the shared state behind Kinds(), which the fixture resets around each test.
 */
#include "controls/values/Scrollers.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include "controls/KindTestClasses.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "controls/values/ScrollerExports.h"
#include "controls/values/ValueControlFields.h"
#include "support/CaseName.h"

namespace {

class ScrollerTest : public testing::Test {
 protected:
  void SetUp() override { ResetKinds(); }
  void TearDown() override { ResetKinds(); }

  // A scroll bar (or slider) with these settings, made in the window.
  static std::function<void(RuntimeObject*)> Settings(int32_t minimum, int32_t value, int32_t maximum, int32_t line,
                                                      int32_t page, bool live = false) {
    return [=](RuntimeObject* control) {
      ScrollerFields* own = ScrollerFieldsOf(control);
      own->minimum = minimum;
      own->value = value;
      own->maximum = maximum;
      own->lineStep = line;
      own->pageStep = page;
      own->liveScroll = live;
    };
  }
  static ScrollerPane* PaneOf(RuntimeObject* control) { return static_cast<ScrollerPane*>(ControlPane(control)); }
  // Plays the part of the native control, which reports scrolling to its parent with its own
  // handle in lParam. The high word, where a thumb position would travel, stays 0.
  static void Request(RuntimeObject* control, bool vertical, uint16_t code) {
    HWND native = NativeOf(control);
    SendMessageW(GetParent(native), vertical ? WM_VSCROLL : WM_HSCROLL, code, reinterpret_cast<LPARAM>(native));
  }
};

TEST_F(ScrollerTest, APageOfTenOnAHundredReachesAHundredInARangeEndingAtOneHundredAndNine) {
  Watchdog watchdog;
  KindWindow window("Range", 300, 200);
  RuntimeObject* bar = window.Add(TheKindClasses().scrollBar, "Bar", 10, 10, 200, 16, Settings(0, 0, 100, 1, 10));
  SCROLLINFO info = {};
  // GetScrollInfo needs the structure's size filled in before the call.
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(NativeOf(bar), SB_CTL, &info);
  EXPECT_EQ(info.nMin, 0);
  // A native bar stops at nMax - nPage + 1, so reaching 100 with a page of 10 takes an nMax of 100
  // + 10 - 1 = 109.
  EXPECT_EQ(info.nMax, 109);
  EXPECT_EQ(info.nPage, 10u);
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerMaximum), 100);
  // The getter asks the native bar, which holds the position to 100, while the field still has
  // 500. Code that reads the field instead of the property sees the difference.
  scrollerPropSetter(bar, kScrollerValue, 500);
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerValue), 100) << "the thumb stops where a page still fits";
  EXPECT_EQ(ScrollerFieldsOf(bar)->value, 500) << "the field keeps what was given";
}

TEST_F(ScrollerTest, AnEmptyRangeDisablesAScrollBarAndALaterOneEnablesIt) {
  Watchdog watchdog;
  KindWindow window("Empty", 300, 200);
  // Minimum and maximum are equal, so there is nowhere to scroll and the bar starts disabled.
  RuntimeObject* bar = window.Add(TheKindClasses().scrollBar, "Bar", 10, 10, 200, 16, Settings(5, 5, 5, 1, 1));
  EXPECT_FALSE(IsWindowEnabled(NativeOf(bar)));
  EXPECT_FALSE(PaneOf(bar)->EnabledFlag());
  scrollerPropSetter(bar, kScrollerMaximum, 6);
  EXPECT_TRUE(IsWindowEnabled(NativeOf(bar)));
  // Raising the minimum to the maximum empties the range again, this time from the other end.
  scrollerPropSetter(bar, kScrollerMinimum, 6);
  EXPECT_FALSE(IsWindowEnabled(NativeOf(bar)));
  controlEnabledSetter(bar, 0, 0);
  // The range is now 0 to 6 and no longer empty, but the control was disabled by its own property,
  // and that wins until the property is set back.
  scrollerPropSetter(bar, kScrollerMinimum, 0);
  EXPECT_FALSE(IsWindowEnabled(NativeOf(bar))) << "a range does not enable a disabled control";
  controlEnabledSetter(bar, 0, 1);
  EXPECT_TRUE(IsWindowEnabled(NativeOf(bar)));
  RuntimeObject* slider = window.Add(TheKindClasses().slider, "Slider", 10, 40, 200, 30, Settings(5, 5, 5, 1, 1));
  EXPECT_TRUE(IsWindowEnabled(NativeOf(slider))) << "a slider is never disabled by its range";
}

struct ShapeCase {
  const char* name;
  bool slider;
  int32_t width, height;
  bool vertical;
};

// The orientation comes from the bounds alone: only a control taller than it is wide is vertical.
class ScrollerShape : public ScrollerTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ScrollerShape, FollowsTheBoundsAndASquareIsHorizontal) {
  Watchdog watchdog;
  KindWindow window("Shape", 300, 300);
  const ShapeCase& c = GetParam();
  RuntimeClass* cls = c.slider ? TheKindClasses().slider : TheKindClasses().scrollBar;
  RuntimeObject* control = window.Add(cls, "Control", 10, 10, c.width, c.height, Settings(0, 0, 10, 1, 1));
  LONG style = GetWindowLongW(NativeOf(control), GWL_STYLE);
  // The two native classes use different bits for vertical, so each style is tested with its own
  // constant.
  bool vertical = c.slider ? (style & TBS_VERT) != 0 : (style & SBS_VERT) != 0;
  EXPECT_EQ(vertical, c.vertical);
  EXPECT_EQ(PaneOf(control)->IsVertical(), c.vertical);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScrollerShape,
                         testing::Values(ShapeCase{"SquareBar", false, 100, 100, false},
                                         ShapeCase{"TallBar", false, 16, 100, true},
                                         ShapeCase{"WideBar", false, 100, 16, false},
                                         ShapeCase{"SquareSlider", true, 100, 100, false},
                                         ShapeCase{"TallSlider", true, 30, 100, true}),
                         CaseName());

TEST_F(ScrollerTest, TheWheelMovesByLineStepTimesItsDeltaAlongTheBarOnly) {
  Watchdog watchdog;
  KindWindow window("Wheel", 300, 300);
  RuntimeObject* bar = window.Add(TheKindClasses().scrollBar, "Bar", 10, 10, 16, 200, Settings(0, 50, 100, 3, 1));
  ScrollerPane* pane = PaneOf(bar);
  EXPECT_FALSE(pane->MouseWheel(15, 20, 4, 0)) << "a vertical bar ignores the horizontal wheel";
  // Adds line step times delta: 50 + 3 * 2 = 56, and then 56 - 3 * 5 = 41.
  EXPECT_TRUE(pane->MouseWheel(15, 20, 0, 2));
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerValue), 56);
  EXPECT_TRUE(pane->MouseWheel(15, 20, 0, -5));
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerValue), 41);
}

// Offered the wheel, a scroll bar's listener answers with its MouseWheel
// handler, given the point and both deltas; a slider's has none to ask.
TEST_F(ScrollerTest, AScrollBarsListenerAsksItsMouseWheelAndASlidersDoesNot) {
  Watchdog watchdog;
  KindWindow window("Listener wheel", 300, 300);
  RuntimeObject* bar = window.Add(TheKindClasses().logScrollBar, "Bar", 10, 10, 200, 16, Settings(0, 0, 100, 1, 10));
  RuntimeObject* slider = window.Add(TheKindClasses().logSlider, "Slide", 10, 50, 200, 30, Settings(0, 0, 10, 1, 1));
  auto listenerOf = [](RuntimeObject* control) { return static_cast<ScrollerListener*>(ScrollerFieldsOf(control)->listener); };
  Kinds().wheelAnswer = true;
  EXPECT_TRUE(listenerOf(bar)->MouseWheel(PaneOf(bar), 5, 6, 0, -3));
  Kinds().wheelAnswer = false;
  EXPECT_FALSE(listenerOf(bar)->MouseWheel(PaneOf(bar), 5, 6, 2, 0));
  Kinds().wheelAnswer = true;
  // The answer is set to true here, yet the slider's listener returns false, and the log below has
  // no line from the slider.
  EXPECT_FALSE(listenerOf(slider)->MouseWheel(PaneOf(slider), 5, 6, 0, 1));
  EXPECT_EQ(KindLogText(), "Bar MouseWheel 5,6 0,-3\nBar MouseWheel 5,6 2,0\n");
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerValue), 0) << "the listener only asks";
}

TEST_F(ScrollerTest, ValueChangedFiresOnceWithThePreviousValueAndNeverInsideItself) {
  Watchdog watchdog;
  KindWindow window("Changes", 300, 200);
  RuntimeObject* bar =
      window.Add(TheKindClasses().logScrollBar, "Bar", 10, 10, 200, 16, Settings(0, 30, 100, 1, 1));
  EXPECT_EQ(KindLogText(), "") << "nothing fires while the pane takes its settings";
  scrollerPropSetter(bar, kScrollerValue, 40);
  // The same value again is no change, so it adds nothing to the log.
  scrollerPropSetter(bar, kScrollerValue, 40);
  // The handler sets the value while its own event is running. That change is applied but must not
  // fire again, or the handler would keep calling itself.
  Kinds().valueChanged = [](RuntimeObject* control, int32_t) { scrollerPropSetter(control, kScrollerValue, 70); };
  scrollerPropSetter(bar, kScrollerValue, 45);
  EXPECT_EQ(KindLogText(), "Bar ValueChanged 30->40\nBar ValueChanged 40->45\n");
  EXPECT_EQ(scrollerPropGetter(bar, kScrollerValue), 70) << "the handler's value reached the native";
  // Without this the handler would put the value back to 70 during the next change.
  Kinds().valueChanged = nullptr;
  scrollerPropSetter(bar, kScrollerValue, 75);
  EXPECT_EQ(Kinds().log.back(), "Bar ValueChanged 70->75") << "the nested change was still recorded as last";
}

// Scroll requests on a bar from 10 to 60 with line step 2, page step 5 (its
// top position 60), starting at value 30, or on a slider from 0 to 50.
struct RequestCase {
  const char* name;
  bool slider;
  bool live;
  uint16_t code;
  int32_t start;   // the value before the request (set natively for a slider)
  int32_t result;  // the value afterwards
  bool fires;
};

class ScrollRequest : public ScrollerTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(ScrollRequest, MovesAndReportsAsTheCodeSays) {
  Watchdog watchdog;
  KindWindow window("Requests", 300, 200);
  const RequestCase& c = GetParam();
  RuntimeObject* control;
  if (c.slider) {
    control = window.Add(TheKindClasses().logSlider, "S", 10, 10, 200, 30, Settings(0, 20, 50, 1, 5, c.live));
    // Moves only the native thumb, so the pane still remembers 20 as its last value; that is why
    // the previous value is 20 for a slider.
    SendMessageW(NativeOf(control), TBM_SETPOS, TRUE, c.start);  // as the track bar moves its own thumb
  } else {
    control = window.Add(TheKindClasses().logScrollBar, "S", 10, 10, 200, 16, Settings(10, c.start, 60, 2, 5, c.live));
  }
  // Clears whatever setting up logged, so the log holds only what the request causes.
  ResetKinds();
  Request(control, false, c.code);
  EXPECT_EQ(scrollerPropGetter(control, kScrollerValue), c.result);
  int32_t previous = c.slider ? 20 : c.start;
  std::string fired = "S ValueChanged " + std::to_string(previous) + "->" + std::to_string(c.result) + "\n";
  EXPECT_EQ(KindLogText(), c.fires ? fired : "");
}

// On the bar, 30 - 2 = 28 for a line and 30 + 5 = 35 for a page; 11 - 2 = 9 is held at 10, and 58
// + 5 = 63 at 60. A slider's thumb has already moved when the message comes, so the line request
// at 21 stays 21 instead of adding another step. Tracking without live scroll fires nothing; the
// end of tracking then reports 20->33.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollRequest,
    testing::Values(RequestCase{"LineUp", false, false, SB_LINEUP, 30, 28, true},
                    RequestCase{"LineDown", false, false, SB_LINEDOWN, 30, 32, true},
                    RequestCase{"PageUp", false, false, SB_PAGEUP, 30, 25, true},
                    RequestCase{"PageDown", false, false, SB_PAGEDOWN, 30, 35, true},
                    RequestCase{"LineUpClampsToTheLowEnd", false, false, SB_LINEUP, 11, 10, true},
                    RequestCase{"PageDownClampsToTheTop", false, false, SB_PAGEDOWN, 58, 60, true},
                    RequestCase{"Top", false, false, SB_TOP, 30, 10, true},
                    RequestCase{"Bottom", false, false, SB_BOTTOM, 30, 60, true},
                    RequestCase{"TrackWithoutLiveScrollStays", false, false, SB_THUMBTRACK, 30, 30, false},
                    RequestCase{"EndScrollChangesNothing", false, false, SB_ENDSCROLL, 30, 30, false},
                    RequestCase{"SliderTrackWithoutLiveScroll", true, false, TB_THUMBTRACK, 33, 33, false},
                    RequestCase{"SliderTrackWithLiveScroll", true, true, TB_THUMBTRACK, 33, 33, true},
                    RequestCase{"SliderEndOfTracking", true, false, TB_ENDTRACK, 33, 33, true},
                    RequestCase{"SliderLine", true, false, TB_LINEDOWN, 21, 21, true}),
    CaseName());

TEST_F(ScrollerTest, PropertiesWithoutAPaneAreTheFieldsAndTickStyleKeepsItsLowByteSigned) {
  // Never added to a window, so it has no pane and the properties fall back to the fields.
  RuntimeObject* slider = NewTestControl(TheKindClasses().slider, "Loose", 0, 0, 100, 20);
  for (int32_t index = kScrollerMinimum; index <= kScrollerAcceptsFocus; ++index)
    scrollerPropSetter(slider, index, 10 + index);
  // Index 6 lies past the last property: setting it is ignored and reading it gives 0.
  scrollerPropSetter(slider, 6, 99);
  EXPECT_EQ(scrollerPropGetter(slider, kScrollerMinimum), 10);
  EXPECT_EQ(scrollerPropGetter(slider, kScrollerPageStep), 14);
  // Stored as a flag, so the larger number given in the loop reads back as 1.
  EXPECT_EQ(scrollerPropGetter(slider, kScrollerAcceptsFocus), 1);
  EXPECT_EQ(scrollerPropGetter(slider, 6), 0);
  // Set through one accessor and read through another, which shows that both reach the same field.
  ScrollerLiveScrollSetter(slider, 0, 1);
  EXPECT_EQ(ScrollBarLiveScrollGetter(slider), 1);
  // Only the low byte is kept, as a signed number: 0x1FF leaves 0xFF, which is -1, and 0x301
  // leaves 1.
  SliderTickStyleSetter(slider, 0, 0x1FF);
  EXPECT_EQ(SliderTickStyleGetter(slider), -1);
  SliderTickStyleSetter(slider, 0, 0x301);
  EXPECT_EQ(SliderTickStyleGetter(slider), 1);
  // The test holds the slider itself, with no window to own it, so it lets go of it here.
  RuntimeUnlockObject(slider);
}

TEST_F(ScrollerTest, ATickStyleGivesTheTrackBarItsTicksOnceAtCreation) {
  Watchdog watchdog;
  KindWindow window("Ticks", 300, 300);
  // Makes a new slider for each style, with the tick style in the fields before the native control
  // exists, and keeps only the style bits that concern ticks.
  auto ticks = [&](int32_t style) {
    RuntimeObject* slider = window.Add(TheKindClasses().slider, "T", 10, 10, 200, 30, [&](RuntimeObject* control) {
      Settings(0, 0, 10, 1, 1)(control);
      ScrollerFieldsOf(control)->tickStyle = style;
    });
    return static_cast<uint32_t>(GetWindowLongW(NativeOf(slider), GWL_STYLE)) &
           (TBS_TOP | TBS_AUTOTICKS | TBS_NOTICKS);
  };
  EXPECT_EQ(ticks(1), static_cast<uint32_t>(TBS_TOP | TBS_AUTOTICKS));
  // Ticks below are the track bar's default and have no bit of their own, so only the automatic
  // ticks bit is left.
  EXPECT_EQ(ticks(2), static_cast<uint32_t>(TBS_AUTOTICKS));
  EXPECT_EQ(ticks(3), static_cast<uint32_t>(TBS_NOTICKS));
}

}  // namespace
