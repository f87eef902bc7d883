#include "graphics/drawing/GraphicsObject.h"

#include "app/application/UseGDIPlus.h"
#include "controls/panes/DrawablePane.h"
#include "core/exceptions/Raise.h"
#include "core/events/SharedAccessors.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/CopyRects.h"
#include "graphics/surfaces/Drawable.h"

namespace {

// -10000 stands for the picture's own size.
constexpr int32_t kOwnSize = -10000;

GraphicsPort* PortOf(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  return fields ? fields->port : nullptr;
}

// The caller's rectangle, moved by the drawing origin, as the port takes it.
Rect16 PortRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t ox, oy;
  GraphicsOriginOffset(graphics, &ox, &oy);
  return MakeRect16(y + oy, x + ox, y + height + oy, x + width + ox);
}

}  // namespace

ClassRef* GraphicsClassRef() {
  static ClassRef ref = {MORVstring("Graphics", kEncodingASCII), nullptr};
  return &ref;
}

GraphicsFields* GraphicsFieldsOf(RuntimeObject* graphics) {
  return FieldOf<GraphicsFields, FieldsAfterHeader, 0>(graphics);
}

RuntimeObject* NewGraphicsObject(GraphicsPort* port) {
  RuntimeObject* graphics = ClassRefNewObject(GraphicsClassRef());
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  if (!fields) {
    if (port) port->Release();
    return nullptr;
  }
  fields->port = port;
  return graphics;
}

void GraphicsOriginOffset(RuntimeObject* graphics, int32_t* x, int32_t* y) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  DrawablePane* surface = fields && fields->port ? fields->port->Surface() : nullptr;
  *x = surface ? surface->Left() : 0;
  *y = surface ? surface->Top() : 0;
  if (fields && fields->parent) {
    *x += fields->clipLeft;
    *y += fields->clipTop;
  }
}

// A colour with alpha needs the GDI+ back end.
QV_EXPORT void graphicsForeColorSetter(RuntimeObject* graphics, uint32_t color) {
  GraphicsPort* port = PortOf(graphics);
  if (!port) return;
  if ((color >> 24) != 0 && !ApplicationUsesGDIPlus()) {
    RaiseExceptionNamed("PlatformNotSupportedException", 0,
                        "Setting a ForeColor with an alpha component requires App.UseGDIPlus to be enabled");
    return;
  }
  port->SetForeColor(PortColorFromRGBA(color));
}

QV_EXPORT uint32_t graphicsForeColorGetter(RuntimeObject* graphics) {
  GraphicsPort* port = PortOf(graphics);
  return port ? RGBAFromPortColor(port->ForeColor()) : 0;
}

QV_EXPORT void RuntimeGraphicsFillRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                       int32_t height) {
  if (GraphicsPort* port = PortOf(graphics)) port->FillRect(PortRect(graphics, x, y, width, height));
}

QV_EXPORT void RuntimeGraphicsDrawRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                       int32_t height) {
  if (GraphicsPort* port = PortOf(graphics)) port->DrawRect(PortRect(graphics, x, y, width, height));
}

QV_EXPORT uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y) {
  GraphicsPort* port = PortOf(graphics);
  if (!port) return 0;
  int32_t ox, oy;
  GraphicsOriginOffset(graphics, &ox, &oy);
  PortColor color = 0;
  return RGBAFromPortColor(*port->GetPixel(&color, x + ox, y + oy));
}

QV_EXPORT void graphicsPixelSetter(RuntimeObject* graphics, int32_t x, int32_t y, uint32_t color) {
  GraphicsPort* port = PortOf(graphics);
  if (!port) return;
  int32_t ox, oy;
  GraphicsOriginOffset(graphics, &ox, &oy);
  port->SetPixel(x + ox, y + oy, PortColorFromRGBA(color));
}

// -10000 in a size stands for the default: the picture's own size for the
// destination, the destination's for the source. The source is cut to the
// picture and the destination in proportion.
QV_EXPORT void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x,
                                          int32_t y, int32_t width, int32_t height, int32_t sourceX,
                                          int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight) {
  GraphicsPort* port = PortOf(graphics);
  PictureFields* fields = PictureFieldsOf(picture);
  Drawable* image = fields ? fields->image : nullptr;
  if (!port || !image) return;
  int32_t pictureWidth, pictureHeight;
  image->GetSize(&pictureWidth, &pictureHeight);
  CopyRects rects = {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight};
  if (rects.width == kOwnSize) rects.width = pictureWidth;
  if (rects.height == kOwnSize) rects.height = pictureHeight;
  if (rects.sw == kOwnSize) rects.sw = rects.width;
  if (rects.sh == kOwnSize) rects.sh = rects.height;
  if (rects.width <= 0 || rects.sw <= 0 || !ClipCopyToSurface(&rects, pictureWidth, pictureHeight)) return;
  int32_t ox, oy;
  GraphicsOriginOffset(graphics, &ox, &oy);
  port->DrawPicture(rects.x + ox, rects.y + oy, rects.width, rects.height, image, rects.sx, rects.sy, rects.sw,
                    rects.sh, fields->transparent == 1);
}

QV_EXPORT void RuntimeGraphicsDestructor(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  if (!fields) return;
  RuntimeObject* parent = fields->parent;
  fields->parent = nullptr;
  RuntimeUnlockObject(parent);
  if (GraphicsPort* port = fields->port) {
    fields->port = nullptr;
    port->Release();
  }
}
