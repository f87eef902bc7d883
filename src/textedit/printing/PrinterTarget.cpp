#include "textedit/printing/PrinterTarget.h"

#include "controls/panes/DrawablePane.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/GraphicsPort.h"

PrinterTarget::PrinterTarget(RuntimeObject* graphics) {
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  port_ = fields ? fields->port : nullptr;
  pane_ = port_ ? port_->Surface() : nullptr;
  dc_ = pane_ ? pane_->AcquireDC(&mustRelease_) : nullptr;
}

PrinterTarget::~PrinterTarget() {
  if (dc_) pane_->ReleaseDC(mustRelease_);
}

BlockSurface PrinterTarget::Surface() const {
  const Rect16& bounds = pane_->Bounds();
  BlockSurface surface;
  surface.pane = {bounds.left, bounds.top, bounds.right, bounds.bottom};
  surface.horzRes = GetDeviceCaps(dc_, HORZRES);
  surface.vertRes = GetDeviceCaps(dc_, VERTRES);
  surface.logPixelsX = GetDeviceCaps(dc_, LOGPIXELSX);
  surface.logPixelsY = GetDeviceCaps(dc_, LOGPIXELSY);
  // Blocks are measured in the context's own pixels per inch until ports
  // know the printer's resolution.
  surface.blockDpiX = surface.logPixelsX;
  surface.blockDpiY = surface.logPixelsY;
  return surface;
}
