/*
 * Draws the lines, rectangles, ovals, polygons, icons, pixels and pictures of a GDI port. Shapes
 * fetch the context from GetPortDC, draw nothing when it is null, and put the context's old
 * objects back before deleting their own. Rectangle fills and the straight lines of thick or
 * pattern pens meet in FillDeviceRect, which chooses between solid and patterned painting. Round
 * shapes meet in DrawRoundShape and the remaining lines in LineWithPen. An outlined polygon is a
 * chain of LineTo calls, so it uses the pen's size and pattern and moves the pen.
 */
#include <algorithm>
#include <new>

#include "graphics/gdiplus/DrawableGDIPlus.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Raster operations that keep the destination where a mono pattern brush
// has 0 bits: clear the 1 bits, then paint the colour into them.
constexpr DWORD kDestinationAndPattern = 0x00A000C9;
constexpr DWORD kDestinationOrPattern = 0x00FA0089;

// Selects a pen and brush into a context for one shape and takes them out
// again; the pen is made here, the brush is given.
class ShapeTools {
 public:
  ShapeTools(HDC dc, int32_t penWidth, COLORREF colour, HBRUSH brush)
      : dc_(dc), pen_(CreatePen(PS_SOLID, penWidth, colour)), brush_(brush) {
    oldPen_ = SelectObject(dc_, pen_);
    oldBrush_ = SelectObject(dc_, brush_);
  }
  // The pen must be out of the context before it is deleted. The brush stays the caller's, to be
  // deleted only after this object's scope has ended.
  ~ShapeTools() {
    SelectObject(dc_, oldBrush_);
    SelectObject(dc_, oldPen_);
    DeleteObject(pen_);
  }
  ShapeTools(const ShapeTools&) = delete;
  ShapeTools& operator=(const ShapeTools&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
};

HBRUSH NullBrush() { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }

// The shape's rectangle less the origin, in 16-bit arithmetic.
Rect16 Shifted(const Rect16& rect, int32_t originX, int32_t originY) {
  // MakeRect16 takes top, left, bottom, right, while a RECT is written left, top, right, bottom.
  return MakeRect16(rect.top - originY, rect.left - originX, rect.bottom - originY, rect.right - originX);
}

// An unknown kind gives null, on which DrawIcon draws nothing.
LPCSTR SystemIconId(int32_t kind) {
  switch (kind) {
    case kIconStop: return IDI_HAND;
    case kIconNote: return IDI_ASTERISK;
    case kIconCaution: return IDI_EXCLAMATION;
    case kIconQuestion: return IDI_QUESTION;
    default: return nullptr;
  }
}

}  // namespace

// An 8x8 mono brush of the aligned pattern, one row per byte padded to a word.
HBRUSH GDIGraphicsPort::NewPatternBrush() {
  WORD rows[8];
  // Rows of a mono bitmap are word aligned, and the low byte of each word comes first in memory,
  // so it holds the row's eight pixels.
  for (int32_t i = 0; i < 8; ++i) rows[i] = AlignedPattern()[i];
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH brush = CreatePatternBrush(bits);
  // The brush keeps its own copy of the bits, so the bitmap can go at once.
  DeleteObject(bits);
  return brush;
}

// With a pattern pen the pattern's 1 bits take the fore colour and its 0
// bits leave what is there, else the whole area takes the fore colour.
void GDIGraphicsPort::FillDeviceRect(const RECT& area, HBRUSH solid) {
  // The solid brush may be null with a pattern pen, since that path makes its own brush.
  HDC dc = GetPortDC();
  if (!dc) return;
  if (!IsPatternPen()) {
    ::FillRect(dc, &area, solid);
    return;
  }
  HBRUSH pattern = NewPatternBrush();
  HGDIOBJ oldBrush = SelectObject(dc, pattern);
  // GDI paints a mono brush's 0 bits in the text colour and its 1 bits in the background colour.
  // With fore colour 0x0000FF, a pixel under a 1 bit is ANDed with 0 and then ORed with 0x0000FF,
  // giving 0x0000FF. Under a 0 bit it is ANDed with 0xFFFFFF and ORed with 0, so it stays as it
  // was.
  COLORREF oldText = SetTextColor(dc, RGB(255, 255, 255)), oldBack = SetBkColor(dc, RGB(0, 0, 0));
  int32_t width = area.right - area.left, height = area.bottom - area.top;
  PatBlt(dc, area.left, area.top, width, height, kDestinationAndPattern);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, ColorRefOf(ForeColor()));
  PatBlt(dc, area.left, area.top, width, height, kDestinationOrPattern);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  SelectObject(dc, oldBrush);
  DeleteObject(pattern);
}

void GDIGraphicsPort::FillRect(const Rect16& rect) {
  BeginDrawing();
  // A pattern pen needs no solid brush, and null also tells the end of this method that there is
  // nothing to delete.
  HBRUSH brush = IsPatternPen() ? nullptr : CreateSolidBrush(ColorRefOf(ForeColor()));
  FillDeviceRect(DeviceRect(rect), brush);
  if (brush) DeleteObject(brush);
}

void GDIGraphicsPort::DrawRect(const Rect16& rect) {
  BeginDrawing();
  HDC dc = GetPortDC();
  if (!dc) return;
  RECT area = DeviceRect(rect);
  ShapeTools tools(dc, PenWidth(), ColorRefOf(ForeColor()), NullBrush());
  // GDI leaves out the right and bottom edges: with a one-pixel pen, 0 to 10 outlines pixels 0 to
  // 9. The null brush leaves the inside untouched.
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
}

// A pane clears to its window's own background or the 3-D face colour,
// other surfaces to white.
void GDIGraphicsPort::ClearRect(const Rect16& rect) {
  BeginDrawing();
  DrawablePane* surface = Surface();
  // The surface is tested before the context is fetched because its ClearColor is needed below.
  HDC dc = surface ? GetPortDC() : nullptr;
  if (!dc) return;
  RECT area = DeviceRect(rect);
  HBRUSH brush = CreateSolidBrush(surface->ClearColor());
  ::FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void GDIGraphicsPort::DrawRoundShape(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight, bool fill,
                                     bool oval) {
  if (!Surface()) return;
  BeginDrawing();
  PrepareToDraw();
  HDC dc = GetPortDC();
  if (!dc) return;
  Rect16 area = Shifted(rect, OriginX(), OriginY());
  if (area.left > area.right) std::swap(area.left, area.right);
  if (area.top > area.bottom) std::swap(area.top, area.bottom);
  HBRUSH brush = fill ? CreateSolidBrush(ColorRefOf(ForeColor())) : NullBrush();
  {
    // A filled oval gets a one-pixel outline whatever the pen width; the other shapes are outlined
    // at the pen width. The inner block ends the tools' life, so the brush is out of the context
    // before it is deleted.
    ShapeTools tools(dc, fill && oval ? 1 : PenWidth(), ColorRefOf(ForeColor()), brush);
    if (oval)
      Ellipse(dc, area.left, area.top, area.right, area.bottom);
    else
      RoundRect(dc, area.left, area.top, area.right, area.bottom, ovalWidth, ovalHeight);
  }
  // The null brush of an unfilled shape is a stock object and is not deleted.
  if (fill) DeleteObject(brush);
}

void GDIGraphicsPort::DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  DrawRoundShape(rect, ovalWidth, ovalHeight, false, false);
}
void GDIGraphicsPort::FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  DrawRoundShape(rect, ovalWidth, ovalHeight, true, false);
}
void GDIGraphicsPort::DrawOval(const Rect16& rect) { DrawRoundShape(rect, 0, 0, false, true); }
void GDIGraphicsPort::FillOval(const Rect16& rect) { DrawRoundShape(rect, 0, 0, true, true); }

// Straight lines of a pattern pen, or of a pen wider or taller than one
// pixel, fill the rectangle the pen sweeps (whichever way the line runs);
// others are GDI lines that, unlike GDI's, include their end point.
void GDIGraphicsPort::LineTo(int32_t x, int32_t y) {
  if (!Surface()) return;
  int32_t fromX = PenX(), fromY = PenY();
  bool straight = x == fromX || y == fromY;
  // The swept rectangle covers both end points with the pen hanging right and below. A 3 by 3 pen
  // going from (10, 20) to (4, 20) gives left 4, top 20, right 13 and bottom 23.
  int32_t left = std::min(fromX, x), top = std::min(fromY, y);
  int32_t right = std::max(fromX, x) + PenWidth(), bottom = std::max(fromY, y) + PenHeight();
  if (straight && IsPatternPen()) {
    BeginDrawing();
    // FillDeviceRect takes device coordinates, so the origin is subtracted here. The branch below
    // passes surface coordinates, because FillRect subtracts it itself.
    FillDeviceRect(RECT{left - OriginX(), top - OriginY(), right - OriginX(), bottom - OriginY()}, nullptr);
  } else if (straight && (PenWidth() > 1 || PenHeight() > 1)) {
    FillRect(MakeRect16(top, left, bottom, right));
  } else {
    LineWithPen(x, y);
  }
  // The pen moves only after drawing, since LineWithPen reads the line's start from it.
  MoveTo(x, y);
}

void GDIGraphicsPort::LineWithPen(int32_t x, int32_t y) {
  HDC dc = GetPortDC();
  if (!dc) return;
  // GDI centres a thick pen on the line, so half the pen size is added to make it hang right and
  // below: a pen 4 wide moves 2 to the right. Its thickness is the mean of width and height, so 2
  // by 4 gives 3.
  int32_t halfWidth = PenWidth() / 2, halfHeight = PenHeight() / 2;
  POINT start = {PenX() - OriginX() + halfWidth, PenY() - OriginY() + halfHeight};
  POINT end = {x - OriginX() + halfWidth, y - OriginY() + halfHeight};
  HPEN pen = CreatePen(PS_SOLID, (PenWidth() + PenHeight()) / 2, ColorRefOf(ForeColor()));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // GDI draws nothing for a line without length, so on screen a single pixel is set instead.
  if (!IsPrinter() && start.x == end.x && start.y == end.y) {
    SetPixelV(dc, start.x, start.y, ColorRefOf(ForeColor()));
  } else {
    // GDI leaves out a line's last point.
    if (!IsPrinter()) {
      // Each axis goes one further in its own direction: a line from (0, 0) to (5, 3) is sent to
      // (6, 4), and an axis that does not change stays.
      end.x += end.x > start.x ? 1 : end.x < start.x ? -1 : 0;
      end.y += end.y > start.y ? 1 : end.y < start.y ? -1 : 0;
    }
    MoveToEx(dc, start.x, start.y, nullptr);
    ::LineTo(dc, end.x, end.y);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// The points are the surface's own: the surface's position is added, and a
// filled polygon ignores the origin.
void GDIGraphicsPort::DrawPolygon(ArrayObject* points, bool fill) {
  int32_t count = points ? RuntimeUBound(points) + 1 : 0;
  if (count <= 0) return;
  // An even element count ends in an x without its y, which is dropped: with elements 0 to 7 the
  // count becomes 7 and the points are (1, 2), (3, 4) and (5, 6).
  if (count % 2 == 0) --count;
  if (fill) {
    FillPolygon(points, count);
    return;
  }
  DrawablePane* surface = Surface();
  int32_t dx = surface ? surface->Left() : 0, dy = surface ? surface->Top() : 0;
  auto pointX = [&](int32_t i) { return static_cast<int32_t>(RuntimeDirectReadIntArray(points, i)) + dx; };
  auto pointY = [&](int32_t i) { return static_cast<int32_t>(RuntimeDirectReadIntArray(points, i + 1)) + dy; };
  if (count < 3) return;
  MoveTo(pointX(1), pointY(1));
  for (int32_t i = 3; i < count; i += 2) LineTo(pointX(i), pointY(i));
  // Closes the outline. With a single point the loop does not run and this draws a dot.
  LineTo(pointX(1), pointY(1));
}

void GDIGraphicsPort::FillPolygon(ArrayObject* points, int32_t count) {
  // Element 0 is not a coordinate, so 7 elements make 3 corners. The last corner reads elements 5
  // and 6, the end of the array.
  int32_t corners = (count - 1) / 2;
  if (corners <= 0) return;
  auto* buffer = new (std::nothrow) POINT[corners];
  if (!buffer) return;
  DrawablePane* surface = Surface();
  int32_t dx = surface ? surface->Left() : 0, dy = surface ? surface->Top() : 0;
  for (int32_t i = 0; i < corners; ++i)
    buffer[i] = {static_cast<LONG>(static_cast<int32_t>(RuntimeDirectReadIntArray(points, 2 * i + 1)) + dx),
                 static_cast<LONG>(static_cast<int32_t>(RuntimeDirectReadIntArray(points, 2 * i + 2)) + dy)};
  BeginDrawing();
  if (HDC dc = GetPortDC()) {
    HBRUSH brush = CreateSolidBrush(ColorRefOf(ForeColor()));
    {
      // Polygon closes the figure itself. The one-pixel pen in the fill's colour draws the border,
      // whatever the port's pen width is.
      ShapeTools tools(dc, 1, ColorRefOf(ForeColor()), brush);
      Polygon(dc, buffer, corners);
    }
    DeleteObject(brush);
  }
  delete[] buffer;
}

void GDIGraphicsPort::DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) {
  LPCSTR id = SystemIconId(kind);
  if (!id) return;
  HICON icon = LoadIconA(nullptr, id);
  HDC dc = GetPortDC();
  // The width and height are not used; the icon appears at the system's icon size. Icons loaded
  // from the system are shared, so it is not destroyed.
  if (dc && icon) ::DrawIcon(dc, x - OriginX(), y - OriginY(), icon);
}

void GDIGraphicsPort::DrawFocusRing(const Rect16& rect) {
  BeginDrawing();
  RECT area = DeviceRect(rect);
  // DrawFocusRect inverts pixels, so drawing the same ring a second time removes it.
  if (HDC dc = GetPortDC()) DrawFocusRect(dc, &area);
}

PortColor* GDIGraphicsPort::GetPixel(PortColor* out, int32_t x, int32_t y) {
  if (!out) return out;
  // The mask keeps the top byte zero. It also turns GDI's CLR_INVALID, given for a point outside
  // the clip, into 0xFFFFFF.
  HDC dc = GetPortDC();
  *out = dc ? ::GetPixel(dc, x - OriginX(), y - OriginY()) & 0xFFFFFF : 0;
  return out;
}

void GDIGraphicsPort::SetPixel(int32_t x, int32_t y, PortColor color) {
  if (HDC dc = GetPortDC()) SetPixelV(dc, x - OriginX(), y - OriginY(), ColorRefOf(color));
}

void GDIGraphicsPort::DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source,
                                  int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, bool transparent) {
  // Only a GDI+ source on a printer port is copied; when no copy comes back the source itself is
  // drawn. The copy is dropped after the base call, which does the drawing.
  Drawable* copy = IsPrinter() && source && source->Kind() == kDrawableGDIPlusKind
                       ? NewMaskedBitmapOf(static_cast<DrawableGDIPlus*>(source))
                       : nullptr;
  GraphicsPort::DrawPicture(dstX, dstY, dstW, dstH, copy ? copy : source, srcX, srcY, srcW, srcH, transparent);
  if (copy) copy->DropUse();
}
