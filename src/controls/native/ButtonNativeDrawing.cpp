// The pieces the three buttons draw into a port with (DrawInto, printing):
// the themed part when visual styles draw it, else the classic frame, then
// the caption.
#include "app/themes/ThemedParts.h"
#include "controls/native/ButtonNative.h"
#include "graphics/port/GraphicsPort.h"

namespace {

constexpr int32_t kGlyphSide = 13;
constexpr int32_t kCaptionIndent = 18;

}  // namespace

HDC ButtonNative::DeviceContextOf(GraphicsPort* port) { return static_cast<HDC>(port->Handle(kHandleDC)); }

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
  Rect16 line = MakeRect16(b.top + (b.bottom - b.top - height) / 2, left, b.bottom, b.right);
  port->DrawStringInRect(GetText(), line, true, kAlignLeft);
  port->SetForeColor(previous);
}

void ButtonNative::DrawGlyphInto(GraphicsPort* port, int32_t part, int32_t themeState, UINT classicState) {
  HDC dc = DeviceContextOf(port);
  if (!dc) return;
  const Rect16& b = Bounds();
  int32_t top = b.bottom - b.top > kGlyphSide ? b.top + (b.bottom - b.top - kGlyphSide) / 2 : b.top;
  RECT glyph = {b.left + 1 - port->OriginX(), top - port->OriginY(), b.left + 1 + kGlyphSide - port->OriginX(),
                top + kGlyphSide - port->OriginY()};
  if (DrawThemedPart(Window(), L"Button", dc, part, themeState, glyph) != ThemedDraw::kDrawn) {
    SetTextAlign(dc, 0);
    DrawFrameControl(dc, &glyph, DFC_BUTTON, classicState | (IsEnabled() ? 0 : DFCS_INACTIVE));
  }
  DrawCaptionInto(port, b.left + kCaptionIndent);
}
