#include "controls/panes/DrawablePane.h"

#include "core/exceptions/Assert.h"
#include "graphics/ActivePort.h"

DrawablePane::DrawablePane(PackedPoint topLeft, PackedPoint bottomRight) {
  StoreBounds({PointVertical(topLeft), PointHorizontal(topLeft), PointVertical(bottomRight),
               PointHorizontal(bottomRight)});
  savedBounds_ = bounds_;
}

DrawablePane::~DrawablePane() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  StringRelease(textFont_);
}

void DrawablePane::StoreBounds(const Rect16& bounds) {
  bounds_ = bounds;
  width_ = bounds.Width();
  height_ = bounds.Height();
}

void DrawablePane::SetDelegate(ViewDelegate* delegate) {
  QV_CHECK_TEXT(!delegate_, "not mDelegate");
  delegate_ = delegate;
}

// Ports come with the graphics layer; until then there is nothing to draw with.
GraphicsPort* DrawablePane::NewGraphicsPort() { return nullptr; }

HDC__* DrawablePane::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  return nullptr;
}
