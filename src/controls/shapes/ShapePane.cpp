#include "controls/shapes/ShapePane.h"

#include <cstdlib>

#include "app/panes/PaneHandlers.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/port/GraphicsPort.h"

namespace {

EventNameBinding gLineEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
EventNameBinding gOvalEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
EventNameBinding gRectangleEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
EventNameBinding gRoundRectangleEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
ClassRef gLineClass, gOvalClass, gRectangleClass, gRoundRectangleClass;

// The part of the pane's rectangle outside the shape, given in the pane's
// own coordinates, repaints on the window behind.
void InvalidateOutside(SubPane* pane, HRGN shape) {
  WindowPane* root = RootWindowPane(pane);
  if (root && root->Window() && pane->Window()) {
    HRGN outside = CreateRectRgn(0, 0, pane->Width(), pane->Height());
    CombineRgn(outside, outside, shape, RGN_DIFF);
    RECT place;
    GetWindowRect(pane->Window(), &place);
    POINT corner = {place.left, place.top};
    ScreenToClient(root->Window(), &corner);
    OffsetRgn(outside, corner.x, corner.y);
    InvalidateRgn(root->Window(), outside, TRUE);
    DeleteObject(outside);
  }
  DeleteObject(shape);
}

}  // namespace

SavedForeColor::SavedForeColor(GraphicsPort* port) : port_(port), color_(port->ForeColor()) {}
SavedForeColor::~SavedForeColor() { port_->SetForeColor(color_); }

ClassRef* LineClassRef() { return BindFrameworkClassRef(&gLineClass, "Line", gLineEvents); }
ClassRef* OvalClassRef() { return BindFrameworkClassRef(&gOvalClass, "Oval", gOvalEvents); }
ClassRef* RectangleClassRef() { return BindFrameworkClassRef(&gRectangleClass, "Rectangle", gRectangleEvents); }
ClassRef* RoundRectangleClassRef() {
  return BindFrameworkClassRef(&gRoundRectangleClass, "RoundRectangle", gRoundRectangleEvents);
}

const ShapeKind kLineKind = {LineClassRef, gLineEvents};
const ShapeKind kOvalKind = {OvalClassRef, gOvalEvents};
const ShapeKind kRectangleKind = {RectangleClassRef, gRectangleEvents};
const ShapeKind kRoundRectangleKind = {RoundRectangleClassRef, gRoundRectangleEvents};

ShapePane::ShapePane(const ShapeKind& kind, RuntimeObject* control, SubPane* parent, uint32_t exStyle,
                     const Rect16& b)
    : SubPane(parent, true, ControlFieldsOf(control)->panelIndex, MORVstring(), kPaneClass, 0, exStyle, true,
              PackPoint(b.top, b.left), PackPoint(b.bottom, b.right)),
      kind_(kind),
      control_(control) {}

void* ShapePane::Handler(ShapeEvent event) {
  kind_.classRef();
  return HandlerOfBinding(control_, kind_.events[static_cast<int32_t>(event)]);
}

bool ShapePane::MouseDown(int32_t x, int32_t y, uint16_t) {
  if (!TakesPress(x, y)) return false;
  return AskMouseDownLocked(this, Handler(ShapeEvent::MouseDown), control_, x - Left(), y - Top());
}

void ShapePane::MouseDrag(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(ShapeEvent::MouseDrag), control_, x - Left(), y - Top());
}

void ShapePane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(ShapeEvent::MouseUp), control_, x - Left(), y - Top());
}

// The fill colour leads each filled kind's fields.
bool FilledShapePane::GetBackgroundColor(uint32_t* colorRef) {
  *colorRef = ColorRefOf(PortColorFromRGBA(*ShapeFieldsOf<uint32_t>(Control())));
  return true;
}

OvalPane::OvalPane(RuntimeObject* control, SubPane* parent)
    : FilledShapePane(kOvalKind, control, parent, 0, ControlFieldsOf(control)->bounds) {}

void OvalPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  SubPane::SetBoundsAndLayout(rect, live);
  if (IsVisible()) InvalidateOutside(this, CreateEllipticRgn(0, 0, Width(), Height()));
}

void OvalPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!VisibleFlag()) return;
  const OvalFields& oval = *ShapeFieldsOf<OvalFields>(Control());
  port->BeginDrawing();
  SavedForeColor saved(port);
  port->SetForeColor(PortColorFromRGBA(oval.fillColor));
  port->FillOval(Bounds());
  if (int32_t width = std::abs(oval.borderWidth)) {
    port->SetForeColor(PortColorFromRGBA(oval.borderColor));
    port->SetPenSize(width, width);
    port->DrawOval(Bounds());
    port->ResetPen();
  }
}

RoundRectanglePane::RoundRectanglePane(RuntimeObject* control, SubPane* parent)
    : FilledShapePane(kRoundRectangleKind, control, parent, 0, ControlFieldsOf(control)->bounds) {}

void RoundRectanglePane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  SubPane::SetBoundsAndLayout(rect, live);
  const RoundRectangleFields& round = *ShapeFieldsOf<RoundRectangleFields>(Control());
  if (IsVisible())
    InvalidateOutside(this, CreateRoundRectRgn(0, 0, Width(), Height(), round.ovalWidth, round.ovalHeight));
}

void RoundRectanglePane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!VisibleFlag()) return;
  const RoundRectangleFields& round = *ShapeFieldsOf<RoundRectangleFields>(Control());
  port->BeginDrawing();
  SavedForeColor saved(port);
  port->SetForeColor(PortColorFromRGBA(round.fillColor));
  port->FillRoundRect(Bounds(), round.ovalWidth, round.ovalHeight);
  if (int32_t width = std::abs(round.borderWidth)) {
    port->SetForeColor(PortColorFromRGBA(round.borderColor));
    port->SetPenSize(width, width);
    port->DrawRoundRect(Bounds(), round.ovalWidth, round.ovalHeight);
    port->ResetPen();
  }
}

RectanglePane::RectanglePane(RuntimeObject* control, SubPane* parent)
    : FilledShapePane(kRectangleKind, control, parent, 0, ControlFieldsOf(control)->bounds) {}

// A border of b lines each way is a bevel: the top-left colour on the top
// and left edges, the bottom-right colour on the others.
void RectanglePane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!VisibleFlag()) return;
  const RectangleFields& fields = *ShapeFieldsOf<RectangleFields>(Control());
  const Rect16& r = Bounds();
  int32_t b = std::abs(fields.borderWidth);
  port->BeginDrawing();
  SavedForeColor saved(port);
  Rect16 inner = MakeRect16(r.top + b, r.left + b, r.bottom - b, r.right - b);
  if (inner.Width() < 0 || inner.Height() < 0) inner = Rect16{};
  port->SetForeColor(PortColorFromRGBA(fields.fillColor));
  port->FillRect(inner);
  port->SetForeColor(PortColorFromRGBA(fields.topLeftColor));
  for (int32_t i = 0; i < b; ++i) {
    port->MoveTo(r.left + i, r.bottom - i - 1);
    port->LineTo(r.left + i, r.top + i);
    port->LineTo(r.right - i - 1, r.top + i);
  }
  port->SetForeColor(PortColorFromRGBA(fields.bottomRightColor));
  for (int32_t i = 0; i < b; ++i) {
    port->MoveTo(r.left + i + 1, r.bottom - i - 1);
    port->LineTo(r.right - i - 1, r.bottom - i - 1);
    port->LineTo(r.right - i - 1, r.top + i + 1);
  }
}

namespace {

// Start-up binds the classes by name.
FrameworkClassRow gLineRow{"Line", LineClassRef};
FrameworkClassRow gOvalRow{"Oval", OvalClassRef};
FrameworkClassRow gRectangleRow{"Rectangle", RectangleClassRef};
FrameworkClassRow gRoundRectangleRow{"RoundRectangle", RoundRectangleClassRef};

}  // namespace
