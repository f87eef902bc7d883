// The three buttons drawn into a port (DrawInto, printing): the themed part
// when visual styles draw it, else the classic frame, then the caption.
#include <algorithm>

#include <vsstyle.h>

#include "app/themes/ThemedParts.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/PushButton.h"
#include "controls/buttons/RadioButton.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/functions/ClassicNativeFunctions.h"

namespace {

// The same side serves to centre the glyph and to size its rectangle, so the drawn square and its
// position stay in step.
constexpr int32_t kGlyphSide = 13;
// The glyph starts 1 in from the left edge and ends at 1 + 13 = 14, which leaves a gap of 4 before
// the caption.
constexpr int32_t kCaptionIndent = 18;

// The device context of the port; nil for a port without one.
HDC DeviceContextOf(GraphicsPort* port) { return static_cast<HDC>(port->Handle(kHandleDC)); }

}  // namespace

// Device calls need the port's origin taken off: a left of 40 with an origin of 10 becomes 30. The
// port's own text calls take the bounds as they are.
RECT ButtonNative::DeviceBounds(GraphicsPort* port) {
  const Rect16& b = Bounds();
  return RECT{b.left - port->OriginX(), b.top - port->OriginY(), b.right - port->OriginX(), b.bottom - port->OriginY()};
}

// In the native's text style and the button-text colour, with "&" marking
// the underlined mnemonic, from `left` to the right edge, centred vertically.
void ButtonNative::DrawCaptionInto(GraphicsPort* port, int32_t left) {
  PortColor previous = port->ForeColor();
  port->SetTextStyle(Style());
  port->SetForeColor(GetSysColor(COLOR_BTNTEXT));
  const Rect16& b = Bounds();
  int32_t height = port->TextHeight();
  // With bounds from 10 to 34 and a text height of 14 the line starts at 10 + (24 - 14) / 2 = 15.
  Rect16 line = MakeRect16(b.top + (b.bottom - b.top - height) / 2, left, b.bottom, b.right);
  port->DrawStringInRect(GetText(), line, true, kAlignLeft);
  port->SetForeColor(previous);
}

void ButtonNative::DrawGlyphInto(GraphicsPort* port, int32_t part, int32_t themeState, UINT classicState) {
  HDC dc = DeviceContextOf(port);
  if (!dc) return;
  const Rect16& b = Bounds();
  // In a control 21 high the glyph starts 4 below the top; in one of 13 or less it starts at the
  // top edge.
  int32_t top = b.bottom - b.top > kGlyphSide ? b.top + (b.bottom - b.top - kGlyphSide) / 2 : b.top;
  RECT glyph = {b.left + 1 - port->OriginX(), top - port->OriginY(), b.left + 1 + kGlyphSide - port->OriginX(),
                top + kGlyphSide - port->OriginY()};
  // Any result but kDrawn falls back to the classic frame, so exactly one of the two looks is
  // completed.
  if (DrawThemedPart(Window(), L"Button", dc, part, themeState, glyph) != ThemedDraw::kDrawn) {
    SetTextAlign(dc, 0);
    // The inactive flag is added here, so callers pass classicState for the enabled look, whereas
    // themeState must already be the disabled one when it applies.
    DrawFrameControl(dc, &glyph, DFC_BUTTON, classicState | (IsEnabled() ? 0 : DFCS_INACTIVE));
  }
  DrawCaptionInto(port, b.left + kCaptionIndent);
}

void PushButtonNative::DrawNativeInto(GraphicsPort* port) {
  if (HDC dc = DeviceContextOf(port)) {
    RECT frame = DeviceBounds(port);
    // Disabled wins over default: a disabled default button is drawn as disabled.
    int32_t state = !IsEnabled() ? PBS_DISABLED : isDefault_ ? PBS_DEFAULTED : PBS_NORMAL;
    if (DrawThemedPart(Window(), L"Button", dc, BP_PUSHBUTTON, state, frame) != ThemedDraw::kDrawn)
      DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (IsEnabled() ? 0 : DFCS_INACTIVE));
  }
  // Set before measuring, since the width depends on the port's current style; DrawCaptionInto
  // sets it again for drawing.
  port->SetTextStyle(Style());
  int32_t width = static_cast<int32_t>(port->StringWidth(CaptionWithoutMnemonics(GetText(), nullptr), false));
  // A caption 30 wide in a button 80 wide starts 25 in; one wider than the button starts at its
  // left edge, not before it.
  int32_t left = Left() + std::max(0, static_cast<int32_t>((Width() - width) * 0.5));
  DrawCaptionInto(port, left);
}

// Unchecked, checked, mixed; their disabled states are three higher.
void CheckBoxNative::DrawNativeInto(GraphicsPort* port) {
  LRESULT check = SendMessageW(Window(), BM_GETCHECK, 0, 0);
  int32_t state = check == BST_INDETERMINATE ? CBS_MIXEDNORMAL : check == BST_CHECKED ? CBS_CHECKEDNORMAL
                                                                                      : CBS_UNCHECKEDNORMAL;
  UINT classic = check == BST_INDETERMINATE ? DFCS_BUTTON3STATE | DFCS_CHECKED
                 : check == BST_CHECKED     ? DFCS_BUTTONCHECK | DFCS_CHECKED
                                            : DFCS_BUTTONCHECK;
  // A checked box moves from state 5 to 8 when disabled.
  DrawGlyphInto(port, BP_CHECKBOX, IsEnabled() ? state : state + 3, classic);
}

void RadioButtonNative::DrawNativeInto(GraphicsPort* port) {
  bool checked = Checked();
  int32_t state = checked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
  DrawGlyphInto(port, BP_RADIOBUTTON, IsEnabled() ? state : state + 3,
                DFCS_BUTTONRADIO | (checked ? DFCS_CHECKED : 0));
}
