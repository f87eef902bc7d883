/*
 * Computes the alert dialog's size and rectangles from text measurements, without drawing or
 * keeping state. The width is settled first because the text heights are measured against it; the
 * height follows, and the buttons are placed up from the bottom edge.
 */
#include "app/dialogs/MessageDialogLayout.h"

#include <algorithm>

namespace {

constexpr int32_t kTextIndent = 68;  // the icon column and the margins beside the text
constexpr int32_t kMinimumButtonWidth = 69;
constexpr int32_t kButtonPadding = 28;
constexpr int32_t kButtonGap = 8;
constexpr int32_t kButtonHeight = 23;
constexpr int32_t kButtonBottomMargin = 12;
constexpr int32_t kTextGap = 8;
constexpr int32_t kChromeHeight = 62;  // above and below the texts

// A caption 30 wide needs 58 and is raised to 69; one 50 wide gets 78.
int32_t ButtonWidth(DialogMeasurer& measurer, DialogButton button) {
  return std::max(kMinimumButtonWidth, static_cast<int32_t>(measurer.CaptionWidth(button) + kButtonPadding));
}

}  // namespace

DialogLayout LayOutMessageDialog(const DialogLayoutInput& input, DialogMeasurer& measurer) {
  DialogLayout layout = {};
  double widest = std::max(measurer.MessageWidth(), measurer.ExplanationWidth()) + kTextIndent;
  // Only the text is held to 80 percent of the work area; a wider button row can still widen the
  // dialog.
  auto textWidth = static_cast<int32_t>(std::min(widest, input.workAreaWidth * 0.8));
  const bool visible[3] = {true, input.cancelVisible, input.alternateVisible};
  int32_t widths[3] = {};
  int32_t row = 0;
  for (int32_t b = kActionButton; b <= kAlternateButton; ++b) {
    if (!visible[b]) continue;
    widths[b] = ButtonWidth(measurer, static_cast<DialogButton>(b));
    // The action button is always present and comes first, so gaps fall only between buttons: two
    // of width 69 make 146.
    row += widths[b] + (b == kActionButton ? 0 : kButtonGap);
  }
  int32_t width = std::min(std::max(kDialogIconSize + 36 + row, textWidth), kDialogMaxWidth);
  int32_t h1 = measurer.MessageHeight(width - kTextIndent);
  int32_t h2 = measurer.ExplanationHeight(width - kTextIndent);
  int32_t content = h2 > 0 ? h1 + kTextGap + h2 : h1;
  int32_t shift = 0;
  if (content < kDialogIconSize) {
    // Centres short text beside the icon: 12 less than the icon's size moves it down by 6.
    shift = (kDialogIconSize - content) / 2;
    content = kDialogIconSize;
  }
  layout.width = width;
  layout.height = content + kChromeHeight;
  int32_t top = kDialogTop + shift;
  layout.message = MakeRect16(top, kDialogTextLeft, top + h1, width - kDialogMargin);
  int32_t second = top + h1 + kTextGap;
  layout.explanation = MakeRect16(second, kDialogTextLeft, second + h2, width - kDialogMargin);
  // Left to right: action, alternate, cancel.
  int32_t bottom = layout.height - kButtonBottomMargin;
  // With width 300 and a row of 146, the first button starts at 77 and, if 69 wide, the next at
  // 154.
  int32_t left = width / 2 - row / 2;
  for (int32_t b : {kActionButton, kAlternateButton, kCancelButton}) {
    // Hidden buttons keep the zero rectangle from the initialisation.
    if (!visible[b]) continue;
    layout.buttons[b] = MakeRect16(bottom - kButtonHeight, left, bottom, left + widths[b]);
    left += widths[b] + kButtonGap;
  }
  return layout;
}
