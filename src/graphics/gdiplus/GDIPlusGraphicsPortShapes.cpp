// The GDI+ port's shapes, lines, polygons, pixels, icons and focus rings;
// rectangles are less the origin, polygons are placed on the surface.
#include <memory>
#include <new>

#include "graphics/gdiplus/DrawableGDIPlus.h"
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/plotting/ShapePlotter.h"
#include "graphics/vector/ShapeAccessors.h"
#include "graphics/vector/Shapes.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// The smoothing of the graphics switched off for one call and put back.
class NoSmoothing {
 public:
  // The mode is read before it is changed, so the destructor puts back whatever smoothing the port
  // had, on or off. The graphics must outlive this object.
  explicit NoSmoothing(GpGraphics* graphics) : graphics_(graphics) {
    gdip::GdipGetSmoothingMode(graphics_, &previous_);
    gdip::GdipSetSmoothingMode(graphics_, Gdiplus::SmoothingModeNone);
  }
  ~NoSmoothing() { gdip::GdipSetSmoothingMode(graphics_, previous_); }
  NoSmoothing(const NoSmoothing&) = delete;
  NoSmoothing& operator=(const NoSmoothing&) = delete;

 private:
  GpGraphics* graphics_;
  Gdiplus::SmoothingMode previous_ = Gdiplus::SmoothingModeNone;
};

// The colour the surface clears to, opaque.
uint32_t ClearColour(DrawablePane* surface) {
  // A port colour keeps transparency in its top byte, where 0 is opaque, while GDI+ expects alpha
  // there, where 255 is opaque. The mask drops the one and the constant sets the other.
  return 0xFF000000 | RGBAFromPortColor(surface->ClearColor() & 0xFFFFFF);
}

// The fore colour as a colour value, its transparency in the top byte.
uint32_t ColourValue(PortColor color) { return RGBAFromPortColor(color); }

}  // namespace

void GDIPlusGraphicsPort::FillRectWith(Gdiplus::GpBrush* brush, const Rect16& rect) {
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return;
  // Smoothing would blur the edges of a rectangle that falls on whole pixels, so it is off until
  // the method returns.
  NoSmoothing crisp(graphics);
  gdip::GdipFillRectangleI(graphics, brush, rect.left - OriginX(), rect.top - OriginY(), rect.Width(), rect.Height());
}

void GDIPlusGraphicsPort::DrawRect(const Rect16& rect) {
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return GDIGraphicsPort::DrawRect(rect);
  NoSmoothing crisp(graphics);
  // GDI+ draws the outline through the far edge as well, so a rectangle 10 wide is passed as 9 and
  // touches columns 0 to 9. A fill leaves the far edge out and takes the full size.
  gdip::GdipDrawRectangleI(graphics, Pen(), rect.left - OriginX(), rect.top - OriginY(), rect.Width() - 1,
                           rect.Height() - 1);
}

void GDIPlusGraphicsPort::FillRect(const Rect16& rect) {
  if (!DrawingGraphics()) return GDIGraphicsPort::FillRect(rect);
  FillRectWith(SolidBrush(), rect);
}

void GDIPlusGraphicsPort::ClearRect(const Rect16& rect) {
  if (!Surface()) return;
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return GDIGraphicsPort::ClearRect(rect);
  if (plus_.gdiPlusSurface) {
    // A clear covers the whole clip, so the clip is narrowed to the rectangle first. Clearing to 0
    // makes the pixels fully transparent, which blending a transparent brush over them would not
    // do. UpdateClip then puts the port's own clip back.
    gdip::GdipSetClipRectI(graphics, rect.left, rect.top, rect.Width(), rect.Height(), Gdiplus::CombineModeReplace);
    gdip::GdipGraphicsClear(graphics, 0);
    UpdateClip();
    return;
  }
  Gdiplus::GpSolidFill* brush = nullptr;
  // The cached brush holds the fore colour, so the clear colour gets a brush of its own, deleted
  // after the fill.
  gdip::GdipCreateSolidFill(ClearColour(Surface()), &brush);
  if (!brush) return;
  FillRectWith(brush, rect);
  gdip::GdipDeleteBrush(brush);
}

void GDIPlusGraphicsPort::DrawOval(const Rect16& rect) {
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return GDIGraphicsPort::DrawOval(rect);
  gdip::GdipDrawEllipseI(graphics, Pen(), rect.left - OriginX(), rect.top - OriginY(), rect.Width() - 1,
                         rect.Height() - 1);
}

void GDIPlusGraphicsPort::FillOval(const Rect16& rect) {
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return GDIGraphicsPort::FillOval(rect);
  gdip::GdipFillEllipseI(graphics, SolidBrush(), rect.left - OriginX(), rect.top - OriginY(), rect.Width() - 1,
                         rect.Height() - 1);
}

// A temporary RoundRectShape in the port's colour and opacity, placed on the
// surface, drawn by the plotter with the surface's position as its offset.
bool GDIPlusGraphicsPort::PlotRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight, bool fill) {
  // The deleter unlocks the shape on each way out, including the early return that sends the
  // callers to the GDI code.
  std::unique_ptr<RuntimeObject, void (*)(RuntimeObject*)> shape(NewRoundRectShape(), RuntimeUnlockObject);
  auto* round = ShapeFieldsAs<RoundRectShapeFields>(shape.get());
  if (!round) return false;
  Object2DFields& fields = round->rect.shape;
  // The size is one less than the rectangle's, as for the other outlines. With left 10 and right
  // 30 the width is 19 and the centre 19.5, before the origin and the surface's position come off.
  double width = rect.right - rect.left - 1, height = rect.bottom - rect.top - 1;
  round->rect.width = width;
  round->rect.height = height;
  round->cornerWidth = ovalWidth;
  round->cornerHeight = ovalHeight;
  fields.borderWidth = PenWidth();
  fields.borderColor = ColourValue(ForeColor());
  fields.fillColor = fill ? ColourValue(ForeColor()) : 0;
  // An outline has a border and no fill. A fill shows its border only when the pen is wider than
  // 1; with a pen of 1 the border's opacity is 0.
  fields.borderOpacity = !fill || PenWidth() > 1 ? Opacity() : 0;
  fields.fillOpacity = fill ? Opacity() : 0;
  int32_t left = Surface() ? Surface()->Left() : 0, top = Surface() ? Surface()->Top() : 0;
  // The shape is placed by its centre. The surface's position is taken off here because the
  // plotter is given the same left and top as its offset.
  fields.x = rect.left - OriginX() + width / 2 - left;
  fields.y = rect.top - OriginY() + height / 2 - top;
  BeginDrawing();
  ShapePlotter(this, left, top).PlotClosedShape(shape.get());
  return true;
}

void GDIPlusGraphicsPort::DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  // The tests run in this order so that the shape is made only for an anti-aliased port with a
  // graphics; a false from any of them falls through to the GDI code.
  if (AntiAlias() && DrawingGraphics() && PlotRoundRect(rect, ovalWidth, ovalHeight, false)) return;
  WithGDIRendering(this, [&] { GDIGraphicsPort::DrawRoundRect(rect, ovalWidth, ovalHeight); });
}

void GDIPlusGraphicsPort::FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  if (AntiAlias() && DrawingGraphics() && PlotRoundRect(rect, ovalWidth, ovalHeight, true)) return;
  WithGDIRendering(this, [&] { GDIGraphicsPort::FillRoundRect(rect, ovalWidth, ovalHeight); });
}

// A GDI+ surface takes its pixels as they are; other surfaces less the origin.
void GDIPlusGraphicsPort::SetDevicePixel(int32_t x, int32_t y, PortColor color) {
  // LineTo has already taken the origin off. SetPixel writes straight into the bitmap of a GDI+
  // surface, but on other surfaces it expects port coordinates, so the origin is added back.
  if (plus_.gdiPlusSurface)
    SetPixel(x, y, color);
  else
    SetPixel(x + OriginX(), y + OriginY(), color);
}

void GDIPlusGraphicsPort::LineTo(int32_t x, int32_t y) {
  if (IsPatternPen()) {
    WithGDIRendering(this, [&] { GDIGraphicsPort::LineTo(x, y); });
    return;
  }
  if (!Surface()) return;
  if (GpGraphics* graphics = DrawingGraphics()) {
    int32_t hw = PenWidth() / 2, hh = PenHeight() / 2;
    auto startX = static_cast<float>(PenX() - OriginX() + hw), startY = static_cast<float>(PenY() - OriginY() + hh);
    auto endX = static_cast<float>(x - OriginX() + hw), endY = static_cast<float>(y - OriginY() + hh);
    // A line without length is drawn as a single pixel in the fore colour, whatever the pen size.
    if (startX == endX && startY == endY)
      SetDevicePixel(static_cast<int32_t>(startX), static_cast<int32_t>(startY), ForeColor());
    else
      gdip::GdipDrawLine(graphics, Pen(), startX, startY, endX, endY);
  } else {
    GDIGraphicsPort::LineTo(x, y);
  }
  // The pen ends at the unshifted end point, so the next LineTo continues from there.
  MoveTo(x, y);
}

void GDIPlusGraphicsPort::DrawPolygon(ArrayObject* points, bool fill) {
  int32_t count = points ? RuntimeUBound(points) + 1 : 0;
  if (!fill || count <= 0) return GDIGraphicsPort::DrawPolygon(points, fill);
  GpGraphics* graphics = DrawingGraphics();
  if (!graphics) return GDIGraphicsPort::DrawPolygon(points, fill);
  // Element 0 is not used; x and y pairs start at element 1. An upper bound of 6 gives a count of
  // 7 and 3 corners, read from elements 1 to 6. An upper bound of 7 gives 8, cut to 7, so the
  // unpaired last value is ignored.
  if (count % 2 == 0) --count;
  int32_t corners = (count - 1) / 2;
  if (corners <= 0) return;
  std::unique_ptr<Gdiplus::PointF[]> buffer(new (std::nothrow) Gdiplus::PointF[corners]);
  if (!buffer) return;
  int32_t dx = Surface() ? Surface()->Left() : 0, dy = Surface() ? Surface()->Top() : 0;
  for (int32_t i = 0; i < corners; ++i) {
    buffer[i].X = static_cast<float>(static_cast<int32_t>(RuntimeDirectReadIntArray(points, 2 * i + 1)) + dx);
    buffer[i].Y = static_cast<float>(static_cast<int32_t>(RuntimeDirectReadIntArray(points, 2 * i + 2)) + dy);
  }
  // With the alternate mode, areas that the outline encloses an even number of times stay empty.
  gdip::GdipFillPolygon(graphics, SolidBrush(), buffer.get(), corners, Gdiplus::FillModeAlternate);
}

PortColor* GDIPlusGraphicsPort::GetPixel(PortColor* out, int32_t x, int32_t y) {
  if (!out) return out;
  if (DrawableGDIPlus* pixels = AsGDIPlusSurface(Surface())) {
    // Alpha turns into transparency as 255 less its value, so alpha 64 comes out as 191. Starting
    // from 0 means that a read which sets nothing yields a fully transparent black.
    Gdiplus::ARGB argb = 0;
    gdip::GdipBitmapGetPixel(pixels->Bitmap(), x, y, &argb);
    *out = PortColorFromRGBA(argb & 0xFFFFFF) | (255 - (argb >> 24)) << 24;
    return out;
  }
  WithGDIRendering(this, [&] { GDIGraphicsPort::GetPixel(out, x, y); });
  return out;
}

void GDIPlusGraphicsPort::SetPixel(int32_t x, int32_t y, PortColor color) {
  if (DrawableGDIPlus* pixels = AsGDIPlusSurface(Surface())) {
    // The reverse of GetPixel: transparency 0 becomes alpha 255. The pixel is replaced, not
    // blended with what was there.
    uint32_t argb = (255 - (color >> 24)) << 24 | RGBAFromPortColor(color & 0xFFFFFF);
    gdip::GdipBitmapSetPixel(pixels->Bitmap(), x, y, argb);
    return;
  }
  WithGDIRendering(this, [&] { GDIGraphicsPort::SetPixel(x, y, color); });
}

void GDIPlusGraphicsPort::DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The base class must be named in the call; a plain DrawIcon is virtual and would come back here
  // without end.
  WithGDIRendering(this, [&] { GDIGraphicsPort::DrawIcon(kind, x, y, width, height); });
}

void GDIPlusGraphicsPort::DrawFocusRing(const Rect16& rect) {
  WithGDIRendering(this, [&] { GDIGraphicsPort::DrawFocusRing(rect); });
}
