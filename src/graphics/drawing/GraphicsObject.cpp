/*
 * Manages Graphics objects: creating them around a port, mapping the caller's coordinates to the
 * port's, answering size and printing queries, and letting go of what they hold. Drawing code asks
 * DrawingPort for the port, which is withheld once a print job is cancelled, then maps positions
 * with PortPointOf or PortRectOf. Both rest on GraphicsOriginOffset.
 */
#include "graphics/drawing/GraphicsObject.h"

#include "core/events/SharedAccessors.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/drawing/PrinterPagePane.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/port/GraphicsPort.h"

namespace {

bool PrintingCancelledOn(GraphicsPort* port) {
  PrinterPagePane* page = PrinterPageOf(port);
  return page && page->PrintingCancelled();
}

}  // namespace

PrinterPagePane* PrinterPageOf(GraphicsPort* port) {
  DrawablePane* page = port && port->IsPrinter() ? port->Surface() : nullptr;
  // The cast is unchecked and relies on a printer port's surface being a PrinterPagePane. Null
  // passes through for other ports.
  return static_cast<PrinterPagePane*>(page);
}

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
    GraphicsPortRelease(port);
    return nullptr;
  }
  // The reference moves into the object without being counted again; RuntimeGraphicsDestructor
  // gives it up.
  fields->port = port;
  return graphics;
}

// Writes both results even without fields or a surface, so callers may pass uninitialised
// variables. A clip's offset is already in root coordinates, so the parents are not walked:
// surface left 10 and clipLeft 30 give 40, however deep the clip.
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

GraphicsPort* DrawingPort(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  GraphicsPort* port = fields ? fields->port : nullptr;
  return port && !PrintingCancelledOn(port) ? port : nullptr;
}

PortPoint PortPointOf(RuntimeObject* graphics, int32_t x, int32_t y) {
  int32_t ox, oy;
  GraphicsOriginOffset(graphics, &ox, &oy);
  return {x + ox, y + oy};
}

Rect16 PortRectOf(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  PortPoint at = PortPointOf(graphics, x, y);
  // The order is top, left, bottom, right. With no origin, x 10, y 20, width 30, height 40 becomes
  // 20, 10, 60, 40.
  return MakeRect16(at.y, at.x, at.y + height, at.x + width);
}

QV_EXPORT int32_t graphicsWidthGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return 0;
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  // A clip reports the width asked for, not what was left after cutting: 100 wide from x -20
  // inside another clip still answers 100.
  if (fields->parent) return fields->requestedRight - fields->requestedLeft;
  return port->Surface() ? port->Surface()->Width() : 0;
}

QV_EXPORT int32_t graphicsHeightGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return 0;
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  if (fields->parent) return fields->requestedBottom - fields->requestedTop;
  return port->Surface() ? port->Surface()->Height() : 0;
}

// Plain field reads, without the printing guard.
QV_EXPORT int32_t graphicsCopiesGetter(RuntimeObject* graphics) {
  return IntegerGetter<FieldsAfterHeader, offsetof(GraphicsFields, copies)>(graphics);
}

QV_EXPORT int32_t graphicsFirstPageGetter(RuntimeObject* graphics) {
  return IntegerGetter<FieldsAfterHeader, offsetof(GraphicsFields, firstPage)>(graphics);
}

QV_EXPORT int32_t graphicsLastPageGetter(RuntimeObject* graphics) {
  return IntegerGetter<FieldsAfterHeader, offsetof(GraphicsFields, lastPage)>(graphics);
}

QV_EXPORT bool RuntimeGraphicsPrintingCancelled(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  return fields && fields->port && PrintingCancelledOn(fields->port);
}

// A printer page ends the page and starts the next; other surfaces clear.
QV_EXPORT void RuntimeGraphicsNextPage(RuntimeObject* graphics) {
  // Null after a cancel, so no further page is started.
  GraphicsPort* port = DrawingPort(graphics);
  if (port && port->Surface()) port->Surface()->EraseAll();
}

QV_EXPORT void* RuntimeGraphicsHandleGetter(RuntimeObject* graphics, int32_t kind) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->Handle(kind) : nullptr;
}

QV_EXPORT void RuntimeGraphicsDestructor(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  if (!fields) return;
  RuntimeObject* parent = fields->parent;
  // Each field is cleared before its reference is given up, so code that runs during the release
  // finds null here. The unlock balances the lock taken in RuntimeGraphicsClip.
  fields->parent = nullptr;
  RuntimeUnlockObject(parent);
  GraphicsPort* port = fields->port;
  fields->port = nullptr;
  GraphicsPortRelease(port);
}
