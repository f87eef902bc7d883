/*
 * Draws rectangles and single pixels with GDI on a device context that is either supplied or taken
 * from the surface when first needed. Drawing methods get it through GetPortDC, which starts
 * drawing unless a context was supplied. Starting one port ends the one active before it, and
 * EndDrawing gives an acquired context back.
 */
#include "graphics/GDIGraphicsPort.h"

#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/panes/DrawablePane.h"
#include "graphics/ActivePort.h"

GDIGraphicsPort::~GDIGraphicsPort() {
  if (ActiveGraphicsPort() == this) EndDrawing();
}

void GDIGraphicsPort::BeginDrawing() {
  if (ActiveGraphicsPort() == this) return;
  if (GraphicsPort* active = ActiveGraphicsPort()) active->EndDrawing();
  SetCurrentPane(Surface());
  // Must come before GetPortDC below, which calls BeginDrawing again: that inner call returns at
  // once only because this port is already active.
  SetActiveGraphicsPort(this);
  if (HDC dc = GetPortDC()) SetBkMode(dc, TRANSPARENT);
}

void GDIGraphicsPort::EndDrawing() {
  // Only an acquired context is released; a supplied one stays with its owner. mustRelease_ hands
  // back what AcquireDC reported.
  if (acquiredDC_ && Surface()) Surface()->ReleaseDC(mustRelease_);
  acquiredDC_ = nullptr;
  if (ActiveGraphicsPort() == this) SetActiveGraphicsPort(nullptr);
}

HDC GDIGraphicsPort::GetPortDC() {
  if (suppliedDC_) return suppliedDC_;
  BeginDrawing();
  if (!acquiredDC_ && Surface()) acquiredDC_ = Surface()->AcquireDC(&mustRelease_);
  return acquiredDC_;
}

void GDIGraphicsPort::FillWith(const Rect16& rect, HBRUSH brush) {
  HDC dc = GetPortDC();
  RECT area = DeviceRect(rect);
  if (dc) ::FillRect(dc, &area, brush);
}

void GDIGraphicsPort::FillRect(const Rect16& rect) {
  HBRUSH brush = CreateSolidBrush(ColorRefOf(ForeColor()));
  FillWith(rect, brush);
  DeleteObject(brush);
}

// A pane clears to its window's background, other surfaces to white.
void GDIGraphicsPort::ClearRect(const Rect16& rect) {
  BeginDrawing();
  DrawablePane* surface = Surface();
  if (!surface) return;
  if (!surface->IsSubPane()) {
    FillWith(rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return;
  }
  WindowPane* window = RootWindowPane(static_cast<SubPane*>(surface));
  uint32_t colorRef;
  if (window && window->GetBackgroundColor(&colorRef)) {
    HBRUSH brush = CreateSolidBrush(colorRef);
    FillWith(rect, brush);
    DeleteObject(brush);
  } else {
    // System colour brushes belong to Windows, so unlike the solid brush above this one is not
    // deleted.
    FillWith(rect, GetSysColorBrush(COLOR_BTNFACE));
  }
}

void GDIGraphicsPort::DrawRect(const Rect16& rect) {
  HDC dc = GetPortDC();
  if (!dc) return;
  RECT area = DeviceRect(rect);
  HPEN pen = CreatePen(PS_SOLID, 1, ColorRefOf(ForeColor()));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  // The old objects go back first, since GDI does not delete a pen that is still selected into a
  // context.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

PortColor GDIGraphicsPort::GetPixel(int32_t x, int32_t y) {
  HDC dc = GetPortDC();
  return dc ? ::GetPixel(dc, x - OriginX(), y - OriginY()) & 0xFFFFFF : 0;
}

void GDIGraphicsPort::SetPixel(int32_t x, int32_t y, PortColor color) {
  if (HDC dc = GetPortDC()) SetPixelV(dc, x - OriginX(), y - OriginY(), ColorRefOf(color));
}
