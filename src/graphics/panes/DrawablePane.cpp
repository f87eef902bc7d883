/*
 * Keeps a pane's bounds in step with its width and height, and starts each new port with the
 * pane's text attributes. When the pane is destroyed it ends the current port if that port draws
 * into it, then tells the observers.
 */
#include "graphics/panes/DrawablePane.h"

#include "core/exceptions/Assert.h"
#include "graphics/panes/PaneObservers.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"

DrawablePane::DrawablePane(PackedPoint topLeft, PackedPoint bottomRight) {
  // Points are packed vertical first, and the rectangle takes top, left, bottom, right.
  StoreBounds({PointVertical(topLeft), PointHorizontal(topLeft), PointVertical(bottomRight),
               PointHorizontal(bottomRight)});
  savedBounds_ = bounds_;
}

DrawablePane::~DrawablePane() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  // The derived parts are already destroyed here, so an observer may compare the pointer but must
  // not expect overridden methods to run.
  TellPaneObservers(this);
}

void DrawablePane::StoreBounds(const Rect16& bounds) {
  bounds_ = bounds;
  width_ = bounds.Width();
  height_ = bounds.Height();
}

namespace {

constexpr AssertionSite kSecondDelegate = {"Common\\ClassLib\\pane", 344};

}  // namespace

// A second delegate is a broken invariant, reported, and replaces the first.
void DrawablePane::SetDelegate(ViewDelegate* delegate) {
  if (delegate_) AssertFailedAt(kSecondDelegate, "not mDelegate");
  delegate_ = delegate;
}

GraphicsPort* DrawablePane::NewGraphicsPort() {
  GraphicsPort* port = CreateGraphicsPort(this);
  if (!port) return nullptr;
  port->SetTextFont(textFont_);
  port->SetTextSize(textSize_);
  port->SetStyleBits(textStyleBits_);
  port->SetTextUnit(textUnit_);
  return port;
}

void DrawablePane::EraseAll() {
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return;
  port->ClearRect(bounds_);
  port->Release();
}

HDC__* DrawablePane::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  // With no DC handed out there is nothing to release, hence the false flag.
  return nullptr;
}
