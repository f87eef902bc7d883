/*
 * Gives a port its GDI device context on demand and keeps font and clip in step with it. Unless a
 * context was supplied, GetPortDC first runs BeginDrawing, which ends the port active before,
 * records the context's clip and selects the font and clip this port already holds. Text setters
 * only mark the font stale until SelectFont runs, and clip changes reach the context only while
 * the port is active. EndDrawing restores the clip, takes the font out and gives an acquired
 * context back.
 */
#include "graphics/port/GDIGraphicsPort.h"

#include "core/exceptions/Assert.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/port/ActivePort.h"
#include "graphics/text/FontCache.h"

namespace {

constexpr AssertionSite kFontWithoutSurface = {"GraphicsGDI", 790};

// Shared by every GDI port, since only one draws at a time: the clip the
// device context had when the drawing port began, whether it had one, and
// whether the port has changed it.
HRGN SavedClip() {
  // Made once and reused, because GetClipRgn copies into a region that must already exist.
  static HRGN region = CreateRectRgn(0, 0, 0, 0);
  return region;
}
bool gContextHadClip = false;
bool gClipChanged = false;

// The region held so far narrowed by another (a copy of it when none is held yet).
void Narrow(HRGN* held, HRGN by) {
  // Null means no limit, not an empty region, so it leaves the held region as it is.
  if (!by) return;
  if (!*held) {
    *held = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(*held, by, nullptr, RGN_COPY);
  } else {
    CombineRgn(*held, *held, by, RGN_AND);
  }
}

// A copy of the region in the port's slot, made on first use and then overwritten.
void CopyRegionInto(HRGN* slot, HRGN region) {
  if (!*slot) *slot = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(*slot, region, nullptr, RGN_COPY);
}

DrawTextCall gDrawText = DrawTextW;

}  // namespace

int PortDrawText(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  return gDrawText(dc, text, count, rect, format);
}

DrawTextCall SetPortDrawText(DrawTextCall call) {
  DrawTextCall previous = gDrawText;
  // Null selects DrawTextW again; the returned call lets the caller put the earlier one back.
  gDrawText = call ? call : DrawTextW;
  return previous;
}

GDIGraphicsPort::~GDIGraphicsPort() {
  // Comes first because EndDrawing takes the font out of the context, which must happen before the
  // font is released.
  if (ActiveGraphicsPort() == this) EndDrawing();
  if (gdi_.font) ReleaseFontHandle(gdi_.font);
  if (gdi_.clipRegion) DeleteObject(gdi_.clipRegion);
  if (gdi_.updateRegion) DeleteObject(gdi_.updateRegion);
  if (gdi_.acquiredDC && Surface()) Surface()->ReleaseDC(gdi_.mustRelease != 0);
}

HDC GDIGraphicsPort::GetPortDC() {
  if (gdi_.suppliedDC) return gdi_.suppliedDC;
  // BeginDrawing calls back into this method, so the context is usually acquired in that inner
  // call and merely returned by the outer one.
  BeginDrawing();
  if (!Surface()) return gdi_.acquiredDC;
  if (!gdi_.acquiredDC) {
    bool mustRelease = false;
    gdi_.acquiredDC = Surface()->AcquireDC(&mustRelease);
    gdi_.mustRelease = mustRelease;
  }
  return gdi_.acquiredDC;
}

void GDIGraphicsPort::BeginDrawing() {
  if (ActiveGraphicsPort() == this) return;
  // The other port must restore its context before the shared clip record is overwritten below.
  if (GraphicsPort* active = ActiveGraphicsPort()) active->EndDrawing();
  SetCurrentPane(Surface());
  // Set before GetPortDC, whose own call to BeginDrawing then returns at once instead of recursing
  // without end.
  SetActiveGraphicsPort(this);
  HDC dc = GetPortDC();
  if (!dc) return;
  gContextHadClip = GetClipRgn(dc, SavedClip()) == 1;
  SetBkMode(dc, TRANSPARENT);
  if (gdi_.font) SelectObject(dc, gdi_.font);
  if (gdi_.clipRegion || gdi_.updateRegion) UpdateClip();
}

// The context's state is the drawing port's; a port that is not drawing
// only gives back a context it still holds.
void GDIGraphicsPort::EndDrawing() {
  HDC dc = gdi_.suppliedDC ? gdi_.suppliedDC : gdi_.acquiredDC;
  if (ActiveGraphicsPort() == this && dc) {
    if (gClipChanged) {
      // Without a clip at the start SavedClip has no meaning for this context; selecting null
      // removes clipping.
      SelectClipRgn(dc, gContextHadClip ? SavedClip() : nullptr);
      gClipChanged = false;
    }
    if (gdi_.font) SelectObject(dc, GetStockObject(SYSTEM_FONT));
  }
  if (gdi_.acquiredDC && Surface()) Surface()->ReleaseDC(gdi_.mustRelease != 0);
  gdi_.acquiredDC = nullptr;
  if (ActiveGraphicsPort() == this) SetActiveGraphicsPort(nullptr);
}

void GDIGraphicsPort::UpdateClip() {
  if (ActiveGraphicsPort() != this) return;
  HDC dc = GetPortDC();
  if (!dc) return;
  HRGN clip = nullptr;
  // Starts from the context's original clip, not its present one, so a new port clip can be wider
  // than the last. If none of the three exists, clip stays null and clipping is lifted.
  if (gContextHadClip) Narrow(&clip, SavedClip());
  Narrow(&clip, gdi_.clipRegion);
  Narrow(&clip, gdi_.updateRegion);
  SelectClipRgn(dc, clip);
  // SelectClipRgn works on a copy, so the region is still ours to delete.
  if (clip) DeleteObject(clip);
  gClipChanged = true;
}

// The rectangle in the device coordinates of the surface's context, never
// left of or above it.
void GDIGraphicsPort::ClipToRect(const Rect16& rect) {
  int16_t left = Narrow16(rect.left - OriginX()), right = Narrow16(rect.right - OriginX());
  int16_t top = Narrow16(rect.top - OriginY()), bottom = Narrow16(rect.bottom - OriginY());
  DrawablePane* surface = Surface();
  if (!IsPrinter() && surface) {
    int32_t band = surface->ContentBand();
    // With a left edge of 30, origin 10 and surface at 25, the result is 30 - 10 - 25 = -5, raised
    // to 0 below; a right edge of 100 gives 65.
    left = Narrow16(left - surface->Left());
    right = Narrow16(right - surface->Left());
    top = Narrow16(top - surface->Top() + band);
    bottom = Narrow16(bottom - surface->Top() + band);
  }
  if (gdi_.clipRegion) DeleteObject(gdi_.clipRegion);
  POINT corners[2] = {{left < 0 ? 0 : left, top < 0 ? 0 : top}, {right, bottom}};
  // Clip regions are in device units, while a printer's rectangle is in logical ones.
  if (IsPrinter()) LPtoDP(GetPortDC(), corners, 2);
  gdi_.clipRegion = CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
  UpdateClip();
}

void GDIGraphicsPort::SetClipRegionGDI(HRGN region) {
  if (!region) {
    if (gdi_.clipRegion) DeleteObject(gdi_.clipRegion);
    gdi_.clipRegion = nullptr;
  } else {
    CopyRegionInto(&gdi_.clipRegion, region);
  }
  UpdateClip();
}

void GDIGraphicsPort::SetUpdateRegion(HRGN region) {
  // Null is ignored here, whereas in SetClipRegionGDI it removes the region.
  if (!region) return;
  CopyRegionInto(&gdi_.updateRegion, region);
  UpdateClip();
}

// The font of the port's text state from the shared cache.
void GDIGraphicsPort::SelectFont() {
  if (!Surface()) AssertFailedAt(kFontWithoutSurface, "mPane");
  if (gdi_.fontSelected) return;
  TextStyle style;
  style.fontName = TextFont();
  style.bold = (StyleBits() & kStyleBold) != 0;
  style.italic = (StyleBits() & kStyleItalic) != 0;
  style.underline = (StyleBits() & kStyleUnderline) != 0;
  style.unit = TextUnit();
  style.size = TextSize();
  HFONT font = AcquireFontHandle(&style);
  // The new font goes in before the old one is released, so the context is not left with a
  // released font. Without a context, BeginDrawing selects it later.
  if (HDC dc = GetPortDC()) SelectObject(dc, font);
  if (gdi_.font) ReleaseFontHandle(gdi_.font);
  gdi_.font = font;
  gdi_.fontSelected = true;
  gdi_.metricsValid = false;
}

void GDIGraphicsPort::InvalidateFont() {
  gdi_.fontSelected = false;
  gdi_.metricsValid = false;
}

void GDIGraphicsPort::SetTextFont(MORVstring name) {
  GraphicsPort::SetTextFont(static_cast<MORVstring&&>(name));
  // The metrics need no mark of their own: SelectFont invalidates them when it takes the new font.
  gdi_.fontSelected = false;
}

void GDIGraphicsPort::SetTextSize(float size) {
  GraphicsPort::SetTextSize(size);
  gdi_.fontSelected = false;
}

void GDIGraphicsPort::SetStyleBits(int32_t bits) {
  GraphicsPort::SetStyleBits(bits);
  gdi_.fontSelected = false;
}

void GDIGraphicsPort::SetTextUnit(uint8_t unit) {
  GraphicsPort::SetTextUnit(unit);
  gdi_.fontSelected = false;
}

const TEXTMETRICA& GDIGraphicsPort::Metrics() {
  BeginDrawing();
  SelectFont();
  if (!gdi_.metricsValid) {
    HDC dc = GetPortDC();
    // On failure the flag stays false, so the next call tries again and this one returns what the
    // member held.
    if (dc && GetTextMetricsA(dc, &gdi_.metrics)) gdi_.metricsValid = true;
  }
  return gdi_.metrics;
}

void GDIGraphicsPort::SetPenPattern(int32_t kind) {
  GraphicsPort::SetPenPattern(kind);
  // True for every kind but solid, so choosing solid clears the flag, as ResetPen does.
  gdi_.patternPen = kind != kPatternSolid;
}

void GDIGraphicsPort::ResetPen() {
  SetPenSize(1, 1);
  gdi_.patternPen = false;
}
