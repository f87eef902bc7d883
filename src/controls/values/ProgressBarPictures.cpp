// What a progress bar draws itself: the walking block of a bar without a
// range, and the picture of the whole bar for DrawInto and printing.
#include <vsstyle.h>

#include "app/panes/SavedClip.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "controls/native/PortDC.h"
#include "controls/values/ProgressBarPane.h"

namespace {

// Moves a rectangle from port to device coordinates: a left of 120 with an origin of 100 becomes
// 20.
RECT DeviceRect(GraphicsPort* port, const Rect16& r) {
  return RECT{r.left - port->OriginX(), r.top - port->OriginY(), r.right - port->OriginX(),
              r.bottom - port->OriginY()};
}

// The classic well: the face, shadow above and left, highlight below and
// right.
void DrawClassicFrame(HDC dc, const RECT& r) {
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawPolylineInColor(dc, GetSysColor(COLOR_BTNSHADOW), {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}});
  // Drawn after the shadow, so the highlight wins at the lower left corner, where both lines
  // start.
  DrawPolylineInColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT),
                      {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top}});
}

// Over the themed bar: the chunk of the value's share, or the moving overlay
// of a bar without a range.
void DrawThemedFill(HWND window, HDC dc, bool vertical, int32_t value, int32_t maximum, const RECT& r) {
  // Tested first, so the division below has a positive maximum.
  if (maximum <= 0) {
    DrawThemedPart(window, L"Progress", dc, vertical ? PP_MOVEOVERLAYVERT : PP_MOVEOVERLAY, 0, r);
    return;
  }
  double share = static_cast<double>(value) / maximum;
  if (share <= 0) return;
  RECT chunk = r;
  if (vertical) {
    // A vertical chunk grows upward from the bottom. At half of a bar 102 pixels high, 50 of the
    // 100 inner pixels are filled.
    chunk = RECT{r.left + 1, r.bottom - 1 - static_cast<int32_t>(share * (r.bottom - r.top - 2)), r.right - 1,
                 r.bottom - 1};
  } else {
    // For 25 of 100 on a bar from 0 to 200, the share is 50 pixels and the chunk runs from 1 to
    // 49.
    chunk = RECT{r.left + 1, r.top + 1, r.left + static_cast<int32_t>(share * (r.right - r.left)) - 1, r.bottom - 1};
  }
  DrawThemedPart(window, L"Progress", dc, vertical ? PP_CHUNKVERT : PP_CHUNK, 0, chunk);
}

// Blocks 5 pixels wide, 7 apart, inside a clip 2 pixels within the edges.
void DrawClassicBlocks(GraphicsPort* port, const Rect16& bounds, int32_t value, int32_t maximum) {
  // For 50 of 100 on a bar from 0 to 100, this is 50. The loop below then starts blocks at 2, 9
  // and so on up to 44, the last start below 47, and the last block ends at 49.
  int32_t filled = static_cast<int32_t>(static_cast<double>(value) / maximum * bounds.Width());
  Rect16 inner = MakeRect16(bounds.top + 2, bounds.left + 2, bounds.bottom - 2, bounds.right - 2);
  // A bar too small for the 2-pixel margins gets an empty clip instead of an inverted rectangle,
  // so no block shows.
  if (inner.Width() <= 0 || inner.Height() <= 0) inner = MakeRect16(bounds.top, bounds.left, bounds.top, bounds.left);
  port->ClipToRect(inner);
  PortColor previous = port->ForeColor();
  port->SetForeColor(GetSysColor(COLOR_HIGHLIGHT));
  for (int32_t left = bounds.left + 2; left < bounds.left - 3 + filled; left += 7)
    port->FillRect(MakeRect16(bounds.top + 2, left, bounds.bottom - 2, left + 5));
  port->SetForeColor(previous);
}

}  // namespace

void DrawnProgressBarPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  // The cast relies on SetDrawnBlock, which makes this pane with a ProgressBarPane as its parent.
  auto* bar = static_cast<ProgressBarPane*>(Parent());
  if (!port || !bar || !bar->OnShownPanel() || !ProgressShown()) return;
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return;
  RECT whole = DeviceRect(port, Bounds());
  // Place 3 on a bar starting at 0 covers 17 to 22. On a bar 104 wide, the last place, 19, ends at
  // 102, 2 pixels within the edge.
  int32_t x = whole.left + 5 * position_ + 2;
  // Only kNoTheme falls through to the classic drawing.
  if (Platform().visualStyles &&
      DrawThemedPart(nullptr, L"Progress", dc, PP_BAR, 0, whole) != ThemedDraw::kNoTheme) {
    DrawThemedPart(nullptr, L"Progress", dc, PP_CHUNK, 0, RECT{x, whole.top + 3, x + 5, whole.bottom - 3});
    return;
  }
  DrawClassicFrame(dc, whole);
  // The same count as in Step: a bar without room for one block shows just its frame.
  if ((Width() - 4) / 5 < 1) return;
  RECT block = {x, whole.top + 2, x + 5, whole.bottom - 2};
  FillRect(dc, &block, GetSysColorBrush(COLOR_HIGHLIGHT));
}

void ProgressBarPane::DrawNativeInto(GraphicsPort* port) {
  if (!port) return;
  // DrawClassicBlocks narrows the port's clip, so it is saved first. Being declared before the
  // context, this object is destroyed after it.
  SavedClip saved(port);
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return;
  RECT whole = DeviceRect(port, Bounds());
  if (Platform().visualStyles &&
      DrawThemedPart(Window(), L"Progress", dc, IsVertical() ? PP_BARVERT : PP_BAR, 0, whole) !=
          ThemedDraw::kNoTheme)
    return DrawThemedFill(Window(), dc, IsVertical(), value_, maximum_, whole);
  DrawClassicFrame(dc, whole);
  // Without a range the classic picture is the empty well, and the division by the maximum is not
  // reached.
  if (maximum_ > 0) DrawClassicBlocks(port, Bounds(), value_, maximum_);
}
