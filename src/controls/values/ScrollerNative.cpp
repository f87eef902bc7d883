#include "controls/values/ScrollerNative.h"

#include <windows.h>
#include <commctrl.h>
#include <vsstyle.h>

#include "app/loop/Focus.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "controls/native/PortDC.h"
#include "controls/values/Scrollers.h"

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

// The thumb of a slider: across the bar and along it.
struct ThumbSize {
  int32_t across;
  int32_t along;
};

ThumbSize ThumbFor(int32_t thickness) {
  if (thickness >= 23) return {23, 11};
  return {thickness <= 7 ? thickness : thickness - 6, thickness / 3};
}

// Light above and left, dark below and right; the other way round sunken.
void Bevel(HDC dc, const RECT& r, COLORREF outerLight, COLORREF innerLight, COLORREF outerDark, COLORREF innerDark) {
  LONG l = r.left, t = r.top, right = r.right - 1, b = r.bottom - 1;
  DrawPolylineInColor(dc, outerLight, {{l, b}, {l, t}, {right, t}});
  DrawPolylineInColor(dc, innerLight, {{l + 1, b - 1}, {l + 1, t + 1}, {right - 1, t + 1}});
  DrawPolylineInColor(dc, outerDark, {{l, b}, {right, b}, {right, t - 1}});
  DrawPolylineInColor(dc, innerDark, {{l + 1, b - 1}, {right - 1, b - 1}, {right - 1, t}});
}

// Rectangles of a bar whose length runs along x when horizontal, y else.
RECT Oriented(bool vertical, int32_t alongFrom, int32_t alongTo, int32_t acrossFrom, int32_t acrossTo) {
  if (vertical) return RECT{acrossFrom, alongFrom, acrossTo, alongTo};
  return RECT{alongFrom, acrossFrom, alongTo, acrossTo};
}

}  // namespace

uint32_t TrackBarTickBits(int32_t tickStyle) {
  if (tickStyle == 1) return TBS_TOP | TBS_AUTOTICKS;
  if (tickStyle == 2) return TBS_AUTOTICKS;
  return TBS_NOTICKS;
}

ScrollerNative::ScrollerNative(ScrollerPane* owner, int32_t panelIndex, const char* windowClass, uint32_t style,
                               PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(owner, false, panelIndex, MORVstring(), windowClass, style, 0, true, topLeft, bottomRight),
      owner_(owner) {}

SubPane* ScrollerNative::GetOwner() { return owner_ ? static_cast<SubPane*>(owner_) : this; }

void ScrollerNative::GotFocus() {
  if (owner_) owner_->NativeFocusChanged(true);
}

void ScrollerNative::LostFocus() {
  if (owner_) owner_->NativeFocusChanged(false);
}

// Not while the wrapper already has the focus, nor when disabled, hidden or
// told not to.
bool ScrollerNative::AcceptsFocus() {
  if (!owner_ || FocusedPane() == owner_ || !IsEnabled() || !IsVisible()) return false;
  return owner_->AcceptsFocusFlag();
}

void ScrollerNative::SetEnabled(bool enabled, bool redraw) {
  Win32Control::SetEnabled(enabled && (!owner_ || owner_->EnabledFlag()), redraw);
}

void ScrollerNative::OnHScroll(uint16_t code) {
  if (owner_) owner_->Scroll(code);
}

void ScrollerNative::DrawNativeInto(GraphicsPort* port) {
  if (!owner_ || !port) return;
  if (owner_->IsSlider()) return DrawSliderInto(port);
  DrawScrollBarInto(port, owner_->IsVertical(), IsEnabled(), owner_->GetValue(), owner_->GetMaximum(), Bounds());
}

void ScrollerNative::DrawSliderInto(GraphicsPort* port) {
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc || !owner_) return;
  bool vertical = owner_->IsVertical(), enabled = IsEnabled(), ticksFirst = owner_->TickStyle() == 1;
  RECT bar = {Left() - port->OriginX(), Top() - port->OriginY(), Bounds().right - port->OriginX(),
              Bounds().bottom - port->OriginY()};
  int32_t start = vertical ? bar.top : bar.left, end = vertical ? bar.bottom : bar.right;
  int32_t side = vertical ? bar.left : bar.top, thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  ThumbSize thumb = ThumbFor(thickness);
  int32_t maximum = owner_->GetMaximum(), half = thumb.along / 2;
  int32_t centre = start + (maximum ? static_cast<int32_t>(static_cast<double>(owner_->GetValue()) / maximum *
                                                            (end - start))
                                    : 0);
  if (centre > end - (half + 1)) centre = end - (half + 1);
  if (centre < start + half) centre = start + half;
  int32_t middle = side + thickness / 2, thumbSide = side + (thickness - thumb.across) / 2;
  RECT thumbRect = Oriented(vertical, centre - half, centre - half + thumb.along, thumbSide, thumbSide + thumb.across);
  if (Platform().visualStyles) {
    int32_t channel = middle - 2 + (ticksFirst ? 4 : 0);
    RECT track = Oriented(vertical, start + half, end - half, channel, channel + 4);
    DrawThemedPart(Window(), L"Trackbar", dc, vertical ? TKP_TRACKVERT : TKP_TRACK, 1, track);
    if (vertical && ticksFirst) thumbRect.left += 5;
    int32_t part = vertical ? (ticksFirst ? TKP_THUMBLEFT : TKP_THUMBRIGHT) : (ticksFirst ? TKP_THUMBTOP : TKP_THUMBBOTTOM);
    if (DrawThemedPart(Window(), L"Trackbar", dc, part, enabled ? 1 : 5, thumbRect) != ThemedDraw::kNoTheme) return;
  }
  FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
  RECT channel = Oriented(vertical, start + half, end - half, middle - 2, middle + 2);
  COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
  COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  Bevel(dc, channel, shadow, dark, kWhite, face);
  FillRect(dc, &thumbRect, GetSysColorBrush(COLOR_BTNFACE));
  Bevel(dc, thumbRect, kWhite, face, dark, shadow);
}
