// The navigator bar: four arrow buttons, the sunken frame between them and
// the caption in it.
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "database/datacontrol/DataControlPane.h"
#include "graphics/port/GraphicsPort.h"

namespace {

RECT NativeRect(const Rect16& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// Each of red, green and blue c becomes (c + 382.5) / 4, the fraction dropped.
uint32_t Greyed(uint32_t color) {
  uint32_t result = color & 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    double c = (color >> shift) & 0xFF;
    result |= static_cast<uint32_t>((c + 382.5) * 0.25) << shift;
  }
  return result;
}

}  // namespace

int32_t DataControlPane::ButtonState(NavigatorButton button) {
  if (button == pressed_) return kArrowPressed;
  bool back = button == NavigatorButton::First || button == NavigatorButton::Previous;
  if (!IsEnabled() || !(back ? canGoBack_ : canGoForward_)) return kArrowDisabled;
  return button == hover_ ? kArrowHot : kArrowNormal;
}

Rect16 DataControlPane::CaptionFrame() {
  const Rect16& b = Bounds();
  int32_t s = ButtonSize();
  int32_t left = b.left + 2 * s - 1 + (Platform().visualStyles ? 1 : 0);
  return MakeRect16(b.top, left, b.bottom, b.right - 2 * s);
}

void DataControlPane::DrawButtons(HDC dc) {
  const NavigatorButton first[] = {NavigatorButton::First, NavigatorButton::Previous};
  const NavigatorButton last[] = {NavigatorButton::Last, NavigatorButton::Next};
  const int32_t firstDirections[] = {0, 1}, lastDirections[] = {4, 5};
  for (int32_t i = 0; i < 2; ++i)
    DrawArrowButton(dc, firstDirections[i], ButtonState(first[i]), NativeRect(ButtonRect(first[i])));
  RECT frame = NativeRect(CaptionFrame());
  if (Platform().visualStyles)
    DrawThemedEditFrame(dc, IsEnabled(), frame);
  else
    DrawClassicEditFrame(dc, frame);
  for (int32_t i = 0; i < 2; ++i)
    DrawArrowButton(dc, lastDirections[i], ButtonState(last[i]), NativeRect(ButtonRect(last[i])));
}

void DataControlPane::DrawCaption(GraphicsPort* port) {
  const Rect16& b = Bounds();
  int32_t s = ButtonSize();
  int32_t baseline = 0;
  GetTextBaseline(&baseline);
  int32_t x0 = b.left + 2 * s + 5;
  int32_t width = b.right - 2 * s - x0 - 5;
  bool live = IsEnabled() && Active();
  port->SetForeColor(PortColorFromRGBA(live ? textColor_ : Greyed(textColor_)));
  int32_t text = static_cast<int32_t>(port->StringWidth(caption_, false));
  int32_t x = x0;
  if (textAlign_ == 1) x = x0 + (b.right - 2 * s - text - x0 - 5) / 2;
  if (textAlign_ == 2) x = b.right - 2 * s - text - 5;
  if (x < x0) x = x0;
  DrawStringWithEllipsis(port, caption_, x, b.top + baseline, width, MORVstring("...", kEncodingASCII), 0);
}

void DataControlPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!port || !IsVisible()) return;
  port->BeginDrawing();
  port->SetTextStyle(style_);
  port->SetForeColor(PortColorFromRGBA(0x131313));
  port->ClearRect(Bounds());
  if (HDC dc = static_cast<HDC>(port->Handle(kHandleDC))) DrawButtons(dc);
  DrawCaption(port);
}

bool DataControlPane::GetTextBaseline(int32_t* y) {
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return false;
  port->SetTextStyle(style_);
  *y = port->TextAscent() + (Height() - port->TextHeight()) / 2;
  port->Release();
  return true;
}
