#include <cstdlib>

#include <windows.h>
#include <vsstyle.h>

#include "app/panes/SavedClip.h"
#include "app/panes/SubPane.h"
#include "app/panes/TabPageBackground.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"

namespace {

// The last brush handed to a native child; replaced by the next one.
HBRUSH gControlBrush = nullptr;

HBRUSH NewControlBrush(HDC dc, uint32_t colorRef) {
  if (gControlBrush) DeleteObject(gControlBrush);
  gControlBrush = CreateSolidBrush(colorRef);
  SetBkMode(dc, TRANSPARENT);
  return gControlBrush;
}

// The tab panel's themed page behind a native child, which draws on it
// through a hollow brush.
HBRUSH ThemedTabPageBrush(SubPane* pane, HDC dc) {
  DrawTabPageBehind(pane, dc);
  return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

void ApplyPalette(HDC dc) {
  SelectPalette(dc, ColorCubePalette(), FALSE);
  RealizePalette(dc);
}

RECT NativeRect(const Rect16& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

RECT Offset(RECT rect, int32_t dx, int32_t dy) {
  OffsetRect(&rect, dx, dy);
  return rect;
}

void InvalidateNative(HWND window, RECT rect, bool erase) { ::InvalidateRect(window, &rect, erase); }

// Moves every bound of the subtree by (dx, dy) without touching windows.
void ShiftSubtree(SubPane* pane, int32_t dx, int32_t dy, void (*store)(SubPane*, const Rect16&)) {
  const Rect16& b = pane->Bounds();
  store(pane, MakeRect16(b.top + dy, b.left + dx, b.bottom + dy, b.right + dx));
  for (int32_t i = 0; i < pane->Children().Count(); ++i)
    ShiftSubtree(pane->Children().At(i), dx, dy, store);
}

}  // namespace

void DrawTabPageBehind(SubPane* pane, HDC dc) {
  SubPane* tabs = pane->GetParent();
  while (tabs && !tabs->IsTabPanel()) tabs = tabs->GetParent();
  if (!QV_CHECK_TEXT(tabs, "tabpanel")) return;
  if (tabs == pane->GetParent()) {
    DrawThemeParentBackgroundOrOne(pane->Window(), dc);
    return;
  }
  const UxThemeBinding& ux = UxTheme();
  HTHEME theme = ux.openThemeData ? ux.openThemeData(tabs->Window(), L"Tab") : nullptr;
  if (!theme) return;
  SIZE item = {};
  GetThemePartSizeOrOne(theme, dc, &item);
  POINT origin = {0, 0};
  MapWindowPoints(tabs->Window(), pane->Window(), &origin, 1);
  RECT page = {origin.x, origin.y + item.cy + 2, origin.x + tabs->Width(), origin.y + tabs->Height()};
  if (ux.drawThemeBackground) ux.drawThemeBackground(theme, dc, TABP_PANE, 1, &page, nullptr);
  CloseThemeDataOrOne(theme);
}

void SubPane::Validate() { ValidateRect(Bounds()); }

void SubPane::ValidateRect(const Rect16& rect) {
  WindowPane* window = RootWindowPane(this);
  if (!window) return;
  RECT native = Offset(NativeRect(rect), 0, window == this ? 0 : window->BandHeight());
  ::ValidateRect(window->Window(), &native);
}

// A pane without a window of its own draws on its window's, in content
// coordinates.
HDC SubPane::AcquireDC(bool* mustRelease) {
  if (paintDC_) {
    *mustRelease = false;
    return paintDC_;
  }
  *mustRelease = true;
  WindowPane* window = RootWindowPane(this);
  HWND target = window_ ? window_ : window ? window->Window() : nullptr;
  if (!target) {
    *mustRelease = false;
    return nullptr;
  }
  if (ownDCCount_ == 0) ownDC_ = GetDC(target);
  int32_t band = window ? window->BandHeight() : 0;
  ApplyPalette(ownDC_);
  if (window_ && window != this)
    SetViewportOrgEx(ownDC_, -Left(), -Top(), nullptr);
  else
    SetViewportOrgEx(ownDC_, 0, band, nullptr);
  SetTextAlign(ownDC_, TA_BASELINE);
  ++ownDCCount_;
  return ownDC_;
}

void SubPane::ReleaseDC(bool mustRelease) {
  if (!mustRelease || ownDCCount_ <= 0 || --ownDCCount_ > 0) return;
  ::ReleaseDC(WindowFromDC(ownDC_), ownDC_);
  ownDC_ = nullptr;
}

void SubPane::Update(const Rect16*) {
  if (!Closing()) UpdateWindow(window_);
}

void SubPane::Redraw(const Rect16* rect, bool erase) {
  if (Closing()) return;
  RECT native = rect ? NativeRect(*rect) : RECT{};
  RedrawWindow(window_, rect ? &native : nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | (erase ? RDW_ERASE : 0));
}

void SubPane::Invalidate(bool erase) {
  if (!IsVisible()) return;
  Rect16 rect = Bounds();
  if (GetInvalidateRect(&rect))
    InvalidateRect(&rect, erase);
  else
    InvalidateRect(nullptr, erase);
}

void SubPane::InvalidateRect(const Rect16* rect, bool erase) {
  erase = erase && IsTransparent();
  WindowPane* window = RootWindowPane(this);
  HWND target = window_ ? window_ : window ? window->Window() : nullptr;
  if (!target) return;
  if (!rect) {
    ::InvalidateRect(target, nullptr, erase);
    return;
  }
  bool onWindowPane = window && target == window->Window();
  RECT native = onWindowPane ? Offset(NativeRect(*rect), 0, window->BandHeight())
                             : Offset(NativeRect(*rect), -Left(), -Top());
  ::InvalidateRect(target, &native, erase);
}

void SubPane::DrawInto(GraphicsPort* port, int32_t x, int32_t y) {
  if (!IsVisible()) return;
  auto store = [](SubPane* pane, const Rect16& rect) { pane->StoreBounds(rect); };
  int32_t dx = x - Left(), dy = y - Top();
  ShiftSubtree(this, dx, dy, store);
  GetInnerPane()->PaintInto(port);
  ShiftSubtree(this, -dx, -dy, store);
}

void SubPane::PaintInto(GraphicsPort* port) {
  Paint(port, nullptr, 0);
  PaintChildrenInto(port);
}

// Each child draws inside its own bounds; the port's clip comes back after.
void SubPane::PaintChildrenInto(GraphicsPort* port) {
  SavedClip saved(port);
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (!child->IsVisible()) continue;
    port->ClipToRect(child->Bounds());
    child->PaintInto(port);
    saved.Restore();
  }
}

void SubPane::Scroll(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t dx,
                     int32_t dy) {
  WindowPane* window = RootWindowPane(this);
  RECT own = {left - Left(), top - Top(), right - Left(), bottom - Top()};
  ScrollWindow(window_, dx, dy, &own, &own);
  HWND outer = window ? window->Window() : nullptr;
  int32_t band = window ? window->BandHeight() : 0;
  int32_t wide = std::abs(dx);
  if (dx > 0) {
    InvalidateNative(window_, {own.left - dx, own.top, own.left + dx, own.bottom}, true);
    InvalidateNative(outer, {left, top + band, left + dx, bottom + band}, true);
  } else if (dx < 0) {
    InvalidateNative(window_, {own.right + dx, own.top, own.right - dx, own.bottom}, true);
    InvalidateNative(outer, {right + dx, top + band, right, bottom + band}, true);
  }
  if (dy > 0) {
    InvalidateNative(window_, {own.left - wide, own.top - dy, own.right + wide, own.top + dy}, true);
    InvalidateNative(outer, {left, top + band, right, top + dy + band}, true);
  } else if (dy < 0) {
    InvalidateNative(window_, {own.left - wide, own.bottom + dy, own.right + wide, own.bottom - dy},
                     true);
    InvalidateNative(outer, {left, bottom + dy + band, right, bottom + band}, true);
  }
  if (outer) SendMessageW(outer, WM_PAINT, 0, 0);
  ::InvalidateRect(window_, &own, FALSE);
  SendMessageW(window_, WM_PAINT, 0, 0);
}

uint32_t SubPane::ClearColor() {
  WindowPane* window = RootWindowPane(this);
  uint32_t colorRef;
  if (window && window->GetBackgroundColor(&colorRef)) return colorRef;
  return GetSysColor(COLOR_BTNFACE);
}

HBRUSH SubPane::GetControlBrush(HDC dc) {
  if (WindowClassIs(window_, "STATIC") || IsFrameworkPaneWindow(window_)) return nullptr;
  uint32_t colorRef;
  SubPane* parent = GetParent();
  if (parent && parent->GetBackgroundColor(&colorRef)) return NewControlBrush(dc, colorRef);
  if (IsInsideTabPanel() && Platform().visualStyles && !WindowClassIs(window_, "msctls_trackbar32"))
    return ThemedTabPageBrush(this, dc);
  WindowPane* window = RootWindowPane(this);
  if (window && window->GetBackgroundColor(&colorRef)) return NewControlBrush(dc, colorRef);
  return nullptr;
}

void SubPane::HandlePaint(int32_t dx, int32_t dy) {
  // The pane's own window: a wrapper pane's native handle is its inner control.
  HWND window = window_;
  if (Closing()) {
    // A closing pane draws nothing, but the area must not ask again.
    ::ValidateRect(window, nullptr);
    return;
  }
  PAINTSTRUCT paint;
  paintDC_ = BeginPaint(window, &paint);
  ApplyPalette(paintDC_);
  SetTextAlign(paintDC_, TA_BASELINE);
  SetViewportOrgEx(paintDC_, dx, dy, nullptr);
  // A Paint handler may close the window: the pane stays until the paint ends.
  bool locked = LockChain();
  if (GraphicsPort* port = NewGraphicsPort()) {
    const RECT& area = paint.rcPaint;
    Rect16 invalid = MakeRect16(area.top - dy, area.left - dx, area.bottom - dy, area.right - dx);
    bool partial = invalid.Width() < Width() || invalid.Height() < Height();
    Paint(port, partial ? &invalid : nullptr, partial ? 1 : 0);
    port->Release();
  }
  EndPaint(window, &paint);
  paintDC_ = nullptr;
  if (locked) UnlockChain();
}
