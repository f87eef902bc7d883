/*
 * Checks the arithmetic of the message dialog's layout without a window or a font. A fake measurer
 * stands in for text measuring and reports widths from a table row; LayOutMessageDialog turns them
 * into a dialog size and rectangles, which are compared with the numbers in the same row. The fake
 * also records the wrap width it was asked for, which ties the height of the texts to the width of
 * the dialog.
 */
#include "app/dialogs/MessageDialogLayout.h"

#include <gtest/gtest.h>

namespace {

// Sizes as a port would measure them; a text is as many lines of 16 as the
// wrap width needs for its width.
struct FakeMeasurer : DialogMeasurer {
  double message = 0, explanation = 0;
  // Indexed by DialogButton. The cancel entry is replaced from the table row before each layout.
  double captions[3] = {20, 40, 60};
  int32_t wrapSeen = 0;

  double MessageWidth() override { return message; }
  double ExplanationWidth() override { return explanation; }
  double CaptionWidth(DialogButton button) override { return captions[button]; }
  int32_t MessageHeight(int32_t wrap) override { return Lines(message, wrap); }
  int32_t ExplanationHeight(int32_t wrap) override { return Lines(explanation, wrap); }

 private:
  // Rounds the number of lines up: a width of 1000 at wrap 412 is (1000 + 411) / 412 = 3 lines, 48
  // high. An empty text has no height. The wrap of the latest call is kept for the check in the
  // test.
  int32_t Lines(double width, int32_t wrap) {
    wrapSeen = wrap;
    if (width <= 0) return 0;
    return 16 * ((static_cast<int32_t>(width) + wrap - 1) / wrap);
  }
};

struct Case {
  const char* name;
  double message, explanation;
  bool cancel, alternate;
  double cancelCaption;
  int32_t workArea;
  int32_t width, height;
  Rect16 messageRect, explanationRect;
  // A button is its caption plus 28 wide, but at least 69: captions of 20, 50 and 60 give 69, 78
  // and 88. The row of buttons starts 15 below the lower of the icon and the last text, and the
  // dialog ends 12 below the buttons.
  Rect16 action, cancelRect, alternateRect;
};

// A hidden button keeps an empty rectangle. An empty explanation is different: it still gets a
// place 8 below the message, with no height.
const Rect16 kNone = {};

// Rectangles are top, left, bottom, right.
const Case kCases[] = {
    // 32 + 36 + a 69-wide "OK"; one line moves down to the icon's middle.
    {"ShortMessage", 40, 0, false, false, 20, 1024, 137, 94, {20, 58, 36, 127}, {44, 58, 44, 127},
     {59, 34, 82, 103}, kNone, kNone},
    {"MessageWiderThanTheButtons", 300, 0, false, false, 20, 1024, 368, 94, {20, 58, 36, 358},
     {44, 58, 44, 358}, {59, 150, 82, 219}, kNone, kNone},
    // 80 % of 600 is 480: the text wraps at 412 on three lines.
    {"LimitedByTheWorkArea", 1000, 0, false, false, 20, 600, 480, 110, {12, 58, 60, 470},
     {68, 58, 68, 470}, {75, 206, 98, 275}, kNone, kNone},
    {"NeverWiderThan512", 2000, 0, false, false, 20, 1600, 512, 142, {12, 58, 92, 502},
     {100, 58, 100, 502}, {107, 222, 130, 291}, kNone, kNone},
    // Action 69, alternate 88, cancel 69, 8 apart: 242, centred in 310.
    {"ThreeButtonsActionAlternateCancel", 40, 0, true, true, 20, 1024, 310, 94, {20, 58, 36, 300},
     {44, 58, 44, 300}, {59, 34, 82, 103}, {59, 207, 82, 276}, {59, 111, 82, 199}},
    {"MessageAndExplanation", 300, 200, true, false, 50, 1024, 368, 102, {12, 58, 28, 358},
     {36, 58, 52, 358}, {67, 107, 90, 176}, {67, 184, 90, 262}, kNone},
};

class MessageDialogLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(MessageDialogLayoutTest, PlacesTextsAndButtons) {
  const Case& c = GetParam();
  FakeMeasurer measurer;
  measurer.message = c.message;
  measurer.explanation = c.explanation;
  measurer.captions[kCancelButton] = c.cancelCaption;
  // The braces hold the work area's width, then whether the cancel and the alternate button show;
  // the action button has no switch.
  DialogLayout layout = LayOutMessageDialog({c.workArea, c.cancel, c.alternate}, measurer);
  EXPECT_EQ(layout.width, c.width);
  EXPECT_EQ(layout.height, c.height);
  // The texts have 58 to their left and 10 to their right, 68 together: a dialog 480 wide wraps
  // them at 412.
  EXPECT_EQ(measurer.wrapSeen, c.width - 68);
  EXPECT_EQ(layout.message, c.messageRect);
  EXPECT_EQ(layout.explanation, c.explanationRect);
  EXPECT_EQ(layout.buttons[kActionButton], c.action);
  EXPECT_EQ(layout.buttons[kCancelButton], c.cancelRect);
  EXPECT_EQ(layout.buttons[kAlternateButton], c.alternateRect);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MessageDialogLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
