// The drawing exports of Graphics: each adds the drawing origin to the
// caller's coordinates and calls one operation of the port.
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/pictures/Picture.h"
#include "graphics/plotting/ShapePlotter.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/GraphicsState.h"
#include "graphics/surfaces/CopyRects.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/vector/Shapes.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// A marker, not a length. It has to be replaced before sizes are compared with zero, or a default
// size would count as empty and draw nothing.
constexpr int32_t kOwnSize = -10000;
constexpr int32_t kIconSide = 32;

using RectOperation = void (GraphicsPort::*)(const Rect16&);

// Shared path of the six rectangle and oval exports without corner sizes, which differ only in the
// member pointer they pass. DrawingPort gives null for a Graphics without a port and after
// printing was cancelled, so the call is then dropped silently.
void OnRect(RuntimeObject* graphics, RectOperation operation, int32_t x, int32_t y, int32_t width,
            int32_t height) {
  if (GraphicsPort* port = DrawingPort(graphics)) (port->*operation)(PortRectOf(graphics, x, y, width, height));
}

using RoundRectOperation = void (GraphicsPort::*)(const Rect16&, int32_t, int32_t);

// Only the rectangle is moved by the origin; the corner oval's sizes are lengths and pass through
// as given.
void OnRoundRect(RuntimeObject* graphics, RoundRectOperation operation, int32_t x, int32_t y, int32_t width,
                 int32_t height, int32_t ovalWidth, int32_t ovalHeight) {
  if (GraphicsPort* port = DrawingPort(graphics))
    (port->*operation)(PortRectOf(graphics, x, y, width, height), ovalWidth, ovalHeight);
}

// Only the top-left corner comes from the caller; the port is asked for a 32 by 32 icon whatever
// the kind.
void DrawIcon(RuntimeObject* graphics, int32_t kind, int32_t x, int32_t y) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  PortPoint at = PortPointOf(graphics, x, y);
  port->DrawIcon(kind, at.x, at.y, kIconSide, kIconSide);
}

// The points go on unchanged: the port adds the surface position.
void DrawPolygon(RuntimeObject* graphics, ArrayObject* points, bool fill) {
  GraphicsPort* port = DrawingPort(graphics);
  // The port is tested first, so the array is not looked at when nothing can be drawn. An upper
  // bound of 0 or less leaves no element 1, where the first x would be.
  if (port && RuntimeUBound(points) > 0) port->DrawPolygon(points, fill);
}

}  // namespace

QV_EXPORT void RuntimeGraphicsDrawLine(RuntimeObject* graphics, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  // Both ends are converted before the port is touched. LineTo starts from the position MoveTo
  // sets, so the two calls below belong together in this order.
  PortPoint from = PortPointOf(graphics, x1, y1), to = PortPointOf(graphics, x2, y2);
  port->MoveTo(from.x, from.y);
  port->LineTo(to.x, to.y);
}

QV_EXPORT void RuntimeGraphicsDrawRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  OnRect(graphics, &GraphicsPort::DrawRect, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsFillRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  OnRect(graphics, &GraphicsPort::FillRect, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsClearRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  OnRect(graphics, &GraphicsPort::ClearRect, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsDrawOval(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  OnRect(graphics, &GraphicsPort::DrawOval, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsFillOval(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  OnRect(graphics, &GraphicsPort::FillOval, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsDrawFocusRing(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height) {
  OnRect(graphics, &GraphicsPort::DrawFocusRing, x, y, width, height);
}

QV_EXPORT void RuntimeGraphicsDrawRoundRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height, int32_t ovalWidth, int32_t ovalHeight) {
  OnRoundRect(graphics, &GraphicsPort::DrawRoundRect, x, y, width, height, ovalWidth, ovalHeight);
}

QV_EXPORT void RuntimeGraphicsFillRoundRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height, int32_t ovalWidth, int32_t ovalHeight) {
  OnRoundRect(graphics, &GraphicsPort::FillRoundRect, x, y, width, height, ovalWidth, ovalHeight);
}

QV_EXPORT void graphicsDrawPolygon(RuntimeObject* graphics, ArrayObject* points) {
  DrawPolygon(graphics, points, false);
}

QV_EXPORT void graphicsFillPolygon(RuntimeObject* graphics, ArrayObject* points) {
  DrawPolygon(graphics, points, true);
}

QV_EXPORT void graphicsDrawStopIcon(RuntimeObject* graphics, int32_t x, int32_t y) {
  DrawIcon(graphics, kIconStop, x, y);
}

QV_EXPORT void graphicsDrawNoteIcon(RuntimeObject* graphics, int32_t x, int32_t y) {
  DrawIcon(graphics, kIconNote, x, y);
}

QV_EXPORT void graphicsDrawCautionIcon(RuntimeObject* graphics, int32_t x, int32_t y) {
  DrawIcon(graphics, kIconCaution, x, y);
}

QV_EXPORT uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y) {
  GraphicsPort* port = DrawingPort(graphics);
  // The caller gets no sign of failure: 0 is also the number for opaque black in the 0xAARRGGBB
  // form.
  if (!port) return 0;
  PortPoint at = PortPointOf(graphics, x, y);
  PortColor color = 0;
  // GetPixel answers through a pointer, which is read at once while the local passed as storage is
  // still alive. The port's colour form is converted here, and the setter below converts the other
  // way.
  return RGBAFromPortColor(*port->GetPixel(&color, at.x, at.y));
}

QV_EXPORT void graphicsPixelSetter(RuntimeObject* graphics, int32_t x, int32_t y, uint32_t color) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  PortPoint at = PortPointOf(graphics, x, y);
  port->SetPixel(at.x, at.y, PortColorFromRGBA(color));
}

QV_EXPORT void RuntimeGraphicsDrawObject(RuntimeObject* graphics, RuntimeObject* object) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  // Mapping (0, 0) yields the bare origin. The plotter receives it once, so the shape's own
  // coordinates are not shifted beforehand.
  PortPoint origin = PortPointOf(graphics, 0, 0);
  ShapePlotter(port, origin.x, origin.y).PlotShape(object, kShapeNestingLimit);
}

QV_EXPORT void RuntimeGraphicsDrawObjectXY(RuntimeObject* graphics, RuntimeObject* object, int32_t x, int32_t y) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  PortPoint origin = PortPointOf(graphics, 0, 0);
  // The move goes to Plot separately from the origin: x and y remain in the caller's coordinates
  // and must not have the origin added to them.
  ShapePlotter(port, origin.x, origin.y).Plot(object, x, y);
}

namespace {

// The picture's pixels with the source cut to the picture and the
// destination in proportion; false when nothing is left to draw, which
// skips the shapes as well.
bool DrawPixels(RuntimeObject* graphics, GraphicsPort* port, PictureFields* fields, CopyRects* rects) {
  Drawable* image = fields->image;
  int32_t pictureWidth, pictureHeight;
  image->GetSize(&pictureWidth, &pictureHeight);
  // Destination sizes are settled first because the source sizes default to them, not to the
  // picture. A 100 wide picture drawn at width 200 with the default source width gets sw 200, so
  // the scale stays one to one instead of doubling.
  if (rects->width == kOwnSize) rects->width = pictureWidth;
  if (rects->height == kOwnSize) rects->height = pictureHeight;
  if (rects->sw == kOwnSize) rects->sw = rects->width;
  if (rects->sh == kOwnSize) rects->sh = rects->height;
  if (rects->width <= 0 || rects->sw <= 0 || !ClipCopyToSurface(rects, pictureWidth, pictureHeight)) return false;
  // Taken after the cut, so a change it made to x or y reaches the port.
  PortPoint at = PortPointOf(graphics, rects->x, rects->y);
  port->DrawPicture(at.x, at.y, rects->width, rects->height, image, rects->sx, rects->sy, rects->sw, rects->sh,
                    fields->transparent == 1);
  return true;
}

// The shapes clipped to the destination, the group's point (sx, sy) at
// (x, y), unscaled.
void DrawShapes(RuntimeObject* graphics, GraphicsPort* port, PictureFields* fields, CopyRects rects) {
  // Has to be a named local declared before ClipToRect: it then spans both the narrowing of the
  // clip and the drawing, where a temporary would end on this line.
  SaveClipRegion clip(port);
  // DrawPixels has already filled in the defaults when there is an image. These lines serve a
  // picture that has only shapes, whose size comes from its fields.
  if (rects.width == kOwnSize) rects.width = fields->width;
  if (rects.height == kOwnSize) rects.height = fields->height;
  if (rects.sw == kOwnSize) rects.sw = rects.width;
  if (rects.sh == kOwnSize) rects.sh = rects.height;
  // Also keeps the divisions in scaled below from dividing by zero.
  if (rects.width <= 0 || rects.height <= 0) return;
  DrawablePane* surface = port->Surface();
  // The port's clip needs the surface position added by hand. The drawing call below adds the
  // origin itself and so takes the caller's coordinates.
  int32_t top = (surface ? surface->Top() : 0) + rects.y, left = (surface ? surface->Left() : 0) + rects.x;
  port->ClipToRect(MakeRect16(top, left, top + rects.height, left + rects.width));
  // The product is formed in 64 bits, as two 32-bit factors can exceed 32 bits, and the division
  // truncates towards zero. With equal source and destination widths the factor cancels: x 100 and
  // sx 10 give 90, which puts the group's point 10 at 100.
  auto scaled = [](int32_t at, int32_t source, int32_t size) { return static_cast<int32_t>(int64_t{at} * source / size); };
  RuntimeGraphicsDrawObjectXY(graphics, fields->objects, scaled(rects.x, rects.sw, rects.width) - rects.sx,
                              scaled(rects.y, rects.sh, rects.height) - rects.sy);
}

}  // namespace

// -10000 in a size stands for the default: the picture's own size for the
// destination, the destination's for the source. A vector picture draws its
// shapes clipped to the destination.
QV_EXPORT void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x,
                                          int32_t y, int32_t width, int32_t height, int32_t sourceX,
                                          int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight) {
  GraphicsPort* port = DrawingPort(graphics);
  PictureFields* fields = PictureFieldsOf(picture);
  if (!port || !fields) return;
  // Passed to DrawPixels by pointer, so the sizes it settles and the cut it makes also apply to
  // the shapes, which are drawn afterwards and therefore lie on top of the pixels.
  CopyRects rects = {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight};
  if (fields->image && !DrawPixels(graphics, port, fields, &rects)) return;
  if (fields->objects) DrawShapes(graphics, port, fields, rects);
}
