#include "graphics/port/GraphicsPort.h"

#include <new>

#include "graphics/port/ActivePort.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

GraphicsPort::~GraphicsPort() {
  if (ActiveGraphicsPort() == this) SetActiveGraphicsPort(nullptr);
}

void GraphicsPort::Release() {
  if (--references_ <= 0) delete this;
}

void GraphicsPort::DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH,
                               Drawable* source, int32_t srcX, int32_t srcY, int32_t srcW,
                               int32_t srcH, bool transparent) {
  if (!source) return;
  Rect16 from = MakeRect16(srcY, srcX, srcY + srcH, srcX + srcW);
  Rect16 to = MakeRect16(dstY - originY_, dstX - originX_, dstY + dstH - originY_,
                         dstX + dstW - originX_);
  BeginDrawing();
  source->CopyToPort(this, from, to, transparent);
}

GraphicsPort* CreateGraphicsPort(DrawablePane* surface) {
  return new (std::nothrow) GDIGraphicsPort(surface);
}
