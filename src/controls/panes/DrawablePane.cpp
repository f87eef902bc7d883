/*
 * Holds the bounds, delegate and text font of a pane and gives it a graphics port on request. A
 * dying pane first leaves the current port, then tells its observers.
 */
#include "controls/panes/DrawablePane.h"

#include "controls/panes/PaneObservers.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"

DrawablePane::DrawablePane(PackedPoint topLeft, PackedPoint bottomRight) {
  StoreBounds({PointVertical(topLeft), PointHorizontal(topLeft), PointVertical(bottomRight),
               PointHorizontal(bottomRight)});
  savedBounds_ = bounds_;
}

DrawablePane::~DrawablePane() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  TellPaneObservers(this);
  StringRelease(textFont_);
}

// Width and height are copies derived from the bounds, so bounds_ must change through here.
void DrawablePane::StoreBounds(const Rect16& bounds) {
  bounds_ = bounds;
  width_ = bounds.Width();
  height_ = bounds.Height();
}

void DrawablePane::SetDelegate(ViewDelegate* delegate) {
  // A delegate is set once; a second one fails the check.
  QV_CHECK_TEXT(!delegate_, "not mDelegate");
  delegate_ = delegate;
}

// A new port for the pane, owned by the caller.
GraphicsPort* DrawablePane::NewGraphicsPort() { return CreateGraphicsPort(this); }

HDC__* DrawablePane::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  return nullptr;
}
