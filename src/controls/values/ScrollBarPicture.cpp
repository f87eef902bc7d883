// Pictures of scroll bars, for DrawInto and printing and for the text
// controls and list boxes that draw their bars themselves.
#include <vsstyle.h>

#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "controls/native/PortDC.h"
#include "controls/values/Scrollers.h"

namespace {

// A rectangle along the bar: from `start` for `length` pixels, across its
// whole thickness.
RECT Along(const RECT& bar, bool vertical, int32_t start, int32_t length) {
  // `start` is a y for a vertical bar and an x for a horizontal one.
  if (vertical) return RECT{bar.left, start, bar.right, start + length};
  return RECT{start, bar.top, start + length, bar.bottom};
}

// Themed when a theme draws it, else the classic frame control.
void DrawPart(HDC dc, int32_t part, int32_t state, UINT frameType, UINT frameState, const RECT& rect) {
  if (DrawThemedPart(nullptr, L"Scrollbar", dc, part, state, rect) != ThemedDraw::kNoTheme) return;
  // DrawFrameControl takes a rectangle it may write to, so it gets a copy.
  RECT copy = rect;
  DrawFrameControl(dc, &copy, frameType, frameState);
}

// Where the thumb of length `thumb` starts on a track of `track` pixels.
int32_t ThumbOffset(int32_t value, int32_t maximum, int32_t track, int32_t thumb) {
  // A thumb that fills the track has nowhere to go, and a maximum of 0 must not reach the
  // division.
  if (thumb >= track || maximum == 0) return 0;
  double fraction = static_cast<double>(value) / maximum;
  int32_t offset = static_cast<int32_t>(track * fraction);
  // On a track of 100 with a thumb of 17, 50 of 100 gives 50 - 3 = 47. A value of 100 gives 97,
  // which is then limited to 83 so that the thumb ends with the track. A negative result becomes
  // 0.
  if (fraction >= 0.5) offset -= 3;
  if (offset < 0) return 0;
  return offset > track - thumb ? track - thumb : offset;
}

void DrawThumb(HDC dc, bool vertical, bool enabled, const RECT& thumb) {
  if (Platform().visualStyles) {
    // With visual styles a disabled bar shows no thumb; without them it gets an inactive push
    // button.
    if (!enabled) return;
    int32_t part = vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ;
    if (DrawThemedPart(nullptr, L"Scrollbar", dc, part, 1, thumb) != ThemedDraw::kNoTheme) return;
  }
  RECT copy = thumb;
  DrawFrameControl(dc, &copy, DFC_BUTTON, DFCS_BUTTONPUSH | (enabled ? 0 : DFCS_INACTIVE));
}

}  // namespace

void DrawScrollBarInto(GraphicsPort* port, bool vertical, bool enabled, int32_t value, int32_t maximum,
                       const Rect16& bounds) {
  if (!port) return;
  // Drops the port's clip before the context is taken, so an earlier clip does not cut the
  // picture.
  port->SetClipRegion(nullptr);
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return;
  RECT bar = {bounds.left - port->OriginX(), bounds.top - port->OriginY(), bounds.right - port->OriginX(),
              bounds.bottom - port->OriginY()};
  // One metric serves as the length of both arrows and the longest length of the thumb.
  int32_t arrow = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  UINT inactive = enabled ? 0 : DFCS_INACTIVE;
  PortColor previous = port->ForeColor();
  // Only the classic bar sets its own background color. With visual styles the port's present
  // color is laid down, and the themed track goes over it.
  if (!Platform().visualStyles) port->SetForeColor(GetSysColor(COLOR_SCROLLBAR));
  port->FillRect(bounds);
  SetTextAlign(dc, 0);
  // The two ends along the bar's axis; the layout below uses them for both directions.
  int32_t start = vertical ? bar.top : bar.left, end = vertical ? bar.bottom : bar.right;
  DrawThemedPart(nullptr, L"Scrollbar", dc, vertical ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ, 1, bar);
  int32_t first = vertical ? (enabled ? ABS_UPNORMAL : ABS_UPDISABLED) : (enabled ? ABS_LEFTNORMAL : ABS_LEFTDISABLED);
  int32_t last = vertical ? (enabled ? ABS_DOWNNORMAL : ABS_DOWNDISABLED) : (enabled ? ABS_RIGHTNORMAL : ABS_RIGHTDISABLED);
  DrawPart(dc, SBP_ARROWBTN, first, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive,
           Along(bar, vertical, start, arrow));
  DrawPart(dc, SBP_ARROWBTN, last, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive,
           Along(bar, vertical, end - arrow, arrow));
  // Leaves one pixel between each arrow and the track. A bar of 100 with arrows of 17 has a track
  // of 64 that starts at 18. A bar of 36 has a track of 0 and no thumb.
  int32_t track = (end - start) - 2 * arrow - 2;
  if (track > 0) {
    // On a track shorter than an arrow the thumb shrinks to the track, and ThumbOffset returns 0.
    int32_t thumb = track < arrow ? track : arrow;
    int32_t trackStart = start + arrow + 1;
    DrawThumb(dc, vertical, enabled,
              Along(bar, vertical, trackStart + ThumbOffset(value, maximum, track, thumb), thumb));
  }
  // The caller's port gets its fore color back, whichever branch set it above.
  port->SetForeColor(previous);
}
