#include <algorithm>
#include <utility>

#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/shapes/ShapePane.h"
#include "graphics/port/GraphicsPort.h"

namespace {

// A press this near the line (squared distance below) reaches MouseDown.
constexpr int32_t kPressReach = 36;

// The box of the end points themselves, one pixel wide and high at least.
Rect16 EndPointBox(const LineEnds& e) {
  return MakeRect16(std::min(e.y1, e.y2), std::min(e.x1, e.x2), std::max(e.y1, e.y2) + 1, std::max(e.x1, e.x2) + 1);
}

void FillSquare(int32_t x, int32_t y, void* context) {
  auto* square = static_cast<std::pair<GraphicsPort*, int32_t>*>(context);
  square->first->FillRect(MakeRect16(y, x, y + square->second, x + square->second));
}

}  // namespace

LinePane::LinePane(RuntimeObject* control, SubPane* parent)
    : ShapePane(kLineKind, control, parent, WS_EX_TRANSPARENT,
                EndPointBox(LineEnds{ShapeFieldsOf<LineFields>(control)->x1, ShapeFieldsOf<LineFields>(control)->x2,
                                     ShapeFieldsOf<LineFields>(control)->y1, ShapeFieldsOf<LineFields>(control)->y2})) {
  SetBounds(ControlFieldsOf(control)->bounds, true);
}

LineEnds LinePane::Ends() const {
  const LineFields& line = Line();
  return LineEnds{line.x1, line.x2, line.y1, line.y2};
}

void LinePane::SetEnds(const LineEnds& ends) {
  LineFields& line = Line();
  line.x1 = ends.x1;
  line.x2 = ends.x2;
  line.y1 = ends.y1;
  line.y2 = ends.y2;
}

void LinePane::SetBounds(const Rect16& rect, bool repaint) {
  SetEnds(LineEndsInBounds(rect, Ends(), Line().borderWidth));
  SubPane::SetBounds(rect, repaint);
}

void LinePane::Invalidate(bool erase) {
  LineEnds e = Ends();
  int32_t w = Line().borderWidth;
  Rect16 area = MakeRect16(std::min(e.y1, e.y2) - w, std::min(e.x1, e.x2) - w, std::max(e.y1, e.y2) + w,
                           std::max(e.x1, e.x2) + w);
  InvalidateRect(&area, erase);
}

bool LinePane::TakesPress(int32_t x, int32_t y) { return LinePressDistance(Ends(), x, y) < kPressReach; }

// The end points move so that their box's corner lands on (x, y), and back.
void LinePane::DrawInto(GraphicsPort* port, int32_t x, int32_t y) {
  LineEnds e = Ends();
  int32_t dx = x - std::min(e.x1, e.x2), dy = y - std::min(e.y1, e.y2);
  SetEnds(LineEnds{e.x1 + dx, e.x2 + dx, e.y1 + dy, e.y2 + dy});
  SubPane::PaintInto(port);
  SetEnds(e);
}

void LinePane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (!VisibleFlag()) return;
  port->BeginDrawing();
  SavedForeColor saved(port);
  port->SetForeColor(PortColorFromRGBA(Line().lineColor));
  CoverThickness();
  DrawLine(port);
  port->ResetPen();
}

// The window is moved to hold the whole thickness, half of it before the end
// points and all of it after, so that the squares stand centred on the line.
void LinePane::CoverThickness() {
  WindowPane* root = RootWindowPane(this);
  HWND parent = Window() ? ::GetParent(Window()) : nullptr;
  if (!root || !root->Window() || !parent) return;
  int32_t w = Line().borderWidth;
  const Rect16& b = Bounds();
  POINT corners[2] = {{b.left - w / 2, b.top - w / 2}, {b.right + w, b.bottom + w}};
  MapWindowPoints(root->Window(), parent, corners, 2);
  int32_t band = root->BandHeight();
  RECT now;
  GetWindowRect(Window(), &now);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&now), 2);
  RECT wanted = {corners[0].x, corners[0].y + band, corners[1].x, corners[1].y + band};
  if (!EqualRect(&now, &wanted))
    MoveWindow(Window(), wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top, TRUE);
}

// A thin line runs from its first point to its last, both drawn; a thick one
// is drawn as squares of its thickness.
void LinePane::DrawLine(GraphicsPort* port) {
  LineEnds e = Ends();
  int32_t x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int32_t w = Line().borderWidth;
  if (w > 1) {
    std::pair<GraphicsPort*, int32_t> square(port, w);
    ForEachLineSquare(x1, y1, x2, y2, w, FillSquare, &square);
    return;
  }
  if (x1 == x2) {
    port->MoveTo(x1, std::min(y1, y2));
    port->LineTo(x1, std::max(y1, y2));
  } else {
    port->MoveTo(x1, y1);
    port->LineTo(x2, y2);
  }
}
