// Graphics.Clip: a Graphics for a rectangle of another. Every clip, however
// deep, draws through one clipped port on the root's port.
#include <algorithm>

#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/port/ClippedGraphicsPort.h"

namespace {

// The rectangle asked for, in the root surface's coordinates, and how much
// of its top-left was cut off.
struct ClipSpan {
  int32_t x, y, width, height;
  int32_t cutX = 0, cutY = 0;
};

// A clip of a clip is cut to its parent's area; a clip of a root keeps the
// whole rectangle asked for.
ClipSpan SpanWithin(const GraphicsFields& parent, int32_t x, int32_t y, int32_t width, int32_t height) {
  ClipSpan span = {parent.clipLeft + x, parent.clipTop + y, width, height};
  if (!parent.parent) return span;
  int32_t pw = parent.clipRight - parent.clipLeft, ph = parent.clipBottom - parent.clipTop;
  bool outside = false;
  if (x < 0) {
    span.cutX = -x;
    span.width = std::max(width + x, 0);
    span.x = parent.clipLeft;
  } else if (x > pw) {
    span.width = span.height = 0;
    outside = true;
  }
  if (y < 0) {
    span.cutY = -y;
    span.height = std::max(span.height + y, 0);
    span.y = parent.clipTop;
  } else if (y > ph) {
    span.width = span.height = 0;
    outside = true;
  }
  if (!outside && span.width > 0 && span.height > 0) {
    if (x + span.width > pw) span.width = pw - x;
    if (y + span.height > ph) span.height = ph - y;
  }
  span.width = std::min(span.width, pw);
  span.height = std::min(span.height, ph);
  return span;
}

RuntimeObject* Root(RuntimeObject* graphics) {
  while (GraphicsFields* fields = GraphicsFieldsOf(graphics)) {
    if (!fields->parent) break;
    graphics = fields->parent;
  }
  return graphics;
}

}  // namespace

QV_EXPORT RuntimeObject* RuntimeGraphicsClip(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                             int32_t height) {
  GraphicsPort* rootPort = DrawingPort(Root(graphics));
  if (!DrawingPort(graphics) || !rootPort) return nullptr;
  ClipSpan span = SpanWithin(*GraphicsFieldsOf(graphics), x, y, width, height);
  auto* port = new (std::nothrow) ClippedGraphicsPort(rootPort, span.x, span.y, span.width, span.height);
  RuntimeObject* clip = port ? NewGraphicsObject(port) : nullptr;
  if (!clip) return nullptr;
  port->SetOrigin(span.cutX, span.cutY);
  port->AlignPattern();
  RuntimeLockObject(graphics);
  GraphicsFields* fields = GraphicsFieldsOf(clip);
  fields->parent = graphics;
  fields->clipTop = Narrow16(span.y);
  fields->clipLeft = Narrow16(span.x);
  fields->clipBottom = Narrow16(span.y + span.height);
  fields->clipRight = Narrow16(span.x + span.width);
  fields->requestedTop = Narrow16(y);
  fields->requestedLeft = Narrow16(x);
  fields->requestedBottom = Narrow16(y + height);
  fields->requestedRight = Narrow16(x + width);
  return clip;
}
