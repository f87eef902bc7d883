#include "textedit/printing/PrinterTarget.h"

#include "graphics/panes/DrawablePane.h"
#include "graphics/drawing/PrinterPagePane.h"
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
  // A printer page is measured in the units per inch its job maps each
  // sheet to; any other surface in the context's own pixels per inch.
  PrinterPagePane* page = PrinterPageOf(port_);
  surface.blockDpiX = page ? page->HorizontalResolution() : surface.logPixelsX;
  surface.blockDpiY = page ? page->VerticalResolution() : surface.logPixelsY;
  return surface;
}
