/*
 * Draws on a parent port as if it were a port of its own, limited to a rectangle. Drawing and text
 * measuring go through Replay, which saves the parent's clip and state, sets the rectangle and
 * this port's state, runs the call and restores. The state is copied from the parent once, at
 * construction, and is independent from then on. The pen position is kept here and reaches the
 * parent only together with a line.
 */
#include "graphics/port/ClippedGraphicsPort.h"

#include "graphics/panes/DrawablePane.h"
#include "graphics/port/GraphicsState.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

ClippedGraphicsPort::ClippedGraphicsPort(GraphicsPort* parent, int32_t x, int32_t y, int32_t width,
                                         int32_t height)
    : GraphicsPort(parent->Surface()), parent_(parent), x_(x), y_(y), width_(width), height_(height) {
  // Paired with the Release in the destructor; parent_ is used by nearly every method, so it must
  // outlive this port.
  parent_->Lock();
  GraphicsPortState& state = MutableState();
  state.printer = parent->IsPrinter();
  state.textFont = parent->TextFont();
  state.textSize = parent->TextSize();
  state.textUnit = parent->TextUnit();
  state.styleBits = parent->StyleBits();
  state.foreColor = parent->ForeColor();
  state.penWidth = parent->PenWidth();
  state.penHeight = parent->PenHeight();
}

ClippedGraphicsPort::~ClippedGraphicsPort() { parent_->Release(); }

Rect16 ClippedGraphicsPort::ClipRect() const {
  // The surface's corner is added because ClipToRect takes it off again: with Left() 25 and x_ 10
  // the edge is 35, and a GDI parent with origin 0 that is no printer gets back 10.
  DrawablePane* surface = Surface();
  int32_t left = (surface ? surface->Left() : 0) + x_, top = (surface ? surface->Top() : 0) + y_;
  return MakeRect16(top, left, top + height_, left + width_);
}

// State that is not pushed here is taken from the parent during a replay, so a new drawing
// attribute needs a line here. On a GDI parent the four text setters only mark the font stale,
// which costs one font lookup at the next use.
void ClippedGraphicsPort::PushStateToParent() {
  parent_->SetPrinter(IsPrinter());
  parent_->SetForeColor(ForeColor());
  parent_->SetOrigin(OriginX(), OriginY());
  parent_->AlignPattern();
  parent_->SetPenSize(PenWidth(), PenHeight());
  parent_->SetTextFont(TextFont());
  parent_->SetTextSize(TextSize());
  parent_->SetTextUnit(TextUnit());
  parent_->SetStyleBits(StyleBits());
  parent_->SetOpacity(Opacity());
}

template <typename Call>
auto ClippedGraphicsPort::Replay(Call call) -> decltype(call(static_cast<GraphicsPort*>(nullptr))) {
  // Declared first and so destroyed last, after the state has been put back.
  SaveClipRegion clip(parent_);
  GraphicsStateRecord saved;
  CaptureGraphicsState(parent_, &saved);
  // Must come before the push: a GDI parent subtracts its origin in ClipToRect, and after the push
  // that would be this port's origin.
  parent_->ClipToRect(ClipRect());
  PushStateToParent();
  if constexpr (std::is_void_v<decltype(call(parent_))>) {
    call(parent_);
    ApplyGraphicsState(&saved);
  } else {
    // Held in a local so that the parent's state is restored before returning; a void call has no
    // value to hold, hence the two branches.
    auto result = call(parent_);
    ApplyGraphicsState(&saved);
    return result;
  }
}

void ClippedGraphicsPort::DrawRect(const Rect16& rect) {
  // Capturing by reference works here and below because Replay runs the lambda before it returns.
  Replay([&](GraphicsPort* p) { p->DrawRect(rect); });
}
void ClippedGraphicsPort::FillRect(const Rect16& rect) {
  Replay([&](GraphicsPort* p) { p->FillRect(rect); });
}
void ClippedGraphicsPort::ClearRect(const Rect16& rect) {
  Replay([&](GraphicsPort* p) { p->ClearRect(rect); });
}
void ClippedGraphicsPort::DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  Replay([&](GraphicsPort* p) { p->DrawRoundRect(rect, ovalWidth, ovalHeight); });
}
void ClippedGraphicsPort::FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {
  Replay([&](GraphicsPort* p) { p->FillRoundRect(rect, ovalWidth, ovalHeight); });
}
void ClippedGraphicsPort::DrawOval(const Rect16& rect) {
  Replay([&](GraphicsPort* p) { p->DrawOval(rect); });
}
void ClippedGraphicsPort::FillOval(const Rect16& rect) {
  Replay([&](GraphicsPort* p) { p->FillOval(rect); });
}

void ClippedGraphicsPort::MoveTo(int32_t x, int32_t y) {
  ownPenX_ = x;
  ownPenY_ = y;
}

void ClippedGraphicsPort::LineTo(int32_t x, int32_t y) {
  // Both calls share one replay so the line starts at this port's pen. After MoveTo(5, 5) and
  // LineTo(20, 5), a LineTo(20, 30) replays as MoveTo(20, 5), LineTo(20, 30).
  Replay([&](GraphicsPort* p) {
    p->MoveTo(ownPenX_, ownPenY_);
    p->LineTo(x, y);
  });
  ownPenX_ = x;
  ownPenY_ = y;
}

// The Graphics object hands polygon points over unmoved, so they are moved
// here by the rectangle's corner into a new array of the same bounds.
void ClippedGraphicsPort::DrawPolygon(ArrayObject* points, bool fill) {
  // Coordinates start at element 1, x at odd and y at even indexes. With the corner at (10, 20),
  // elements 1 to 4 of 1, 2, 3, 4 become 11, 22, 13, 24. An upper bound of 5 makes count 6, then
  // 5, so the unpaired fifth element is not copied; for null the loop does not run.
  int32_t last = points ? RuntimeUBound(points) : -1;
  ArrayObject* moved = CreateArray(1, RuntimeArray::kInteger, last);
  if (!moved) return;
  int32_t count = last + 1;
  if (count % 2 == 0) --count;
  for (int32_t i = 1; i < count; ++i) {
    int32_t value = static_cast<int32_t>(RuntimeDirectReadIntArray(points, i)) + (i % 2 ? x_ : y_);
    RuntimeDirectWriteObjectArray(moved, i, static_cast<uint32_t>(value));
  }
  Replay([&](GraphicsPort* p) { p->DrawPolygon(moved, fill); });
  // Gives up the temporary array; the caller's own array is left unchanged.
  RuntimeUnlockObject(&moved->header);
}

void ClippedGraphicsPort::DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) {
  Replay([&](GraphicsPort* p) { p->DrawStringInRect(text, rect, prefix, alignment); });
}
void ClippedGraphicsPort::DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) {
  Replay([&](GraphicsPort* p) { p->DrawString(text, x, y, reserved); });
}
double ClippedGraphicsPort::StringWidth(MORVstring text, bool multiLine) {
  // Measuring draws nothing but depends on the font, so it needs this port's text state on the
  // parent too.
  return Replay([&](GraphicsPort* p) { return p->StringWidth(text, multiLine); });
}
int32_t ClippedGraphicsPort::FontDirection() {
  return Replay([](GraphicsPort* p) { return p->FontDirection(); });
}
int32_t ClippedGraphicsPort::StringDirection(MORVstring text) {
  return Replay([&](GraphicsPort* p) { return p->StringDirection(text); });
}
int32_t ClippedGraphicsPort::TextAscent() {
  return Replay([](GraphicsPort* p) { return p->TextAscent(); });
}
int32_t ClippedGraphicsPort::TextDescent() {
  return Replay([](GraphicsPort* p) { return p->TextDescent(); });
}
int32_t ClippedGraphicsPort::TextLeading() {
  return Replay([](GraphicsPort* p) { return p->TextLeading(); });
}
int32_t ClippedGraphicsPort::TextHeight() {
  return Replay([](GraphicsPort* p) { return p->TextHeight(); });
}
void ClippedGraphicsPort::DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source,
                                      int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, bool transparent) {
  // The destination is not cut to the rectangle here; the clip hides what lies outside, so the
  // scaling from source to destination stays the same.
  Replay([&](GraphicsPort* p) { p->DrawPicture(dstX, dstY, dstW, dstH, source, srcX, srcY, srcW, srcH, transparent); });
}
int32_t ClippedGraphicsPort::StringHeight(MORVstring text, int32_t width) {
  return Replay([&](GraphicsPort* p) { return p->StringHeight(text, width); });
}
void ClippedGraphicsPort::DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) {
  Replay([&](GraphicsPort* p) { p->DrawStringWrapped(text, rect, alignment); });
}
void ClippedGraphicsPort::DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) {
  Replay([&](GraphicsPort* p) { p->DrawIcon(kind, x, y, width, height); });
}
void ClippedGraphicsPort::SetPixel(int32_t x, int32_t y, PortColor color) {
  // The colour is an argument, but the replay is still needed for the clip.
  Replay([&](GraphicsPort* p) { p->SetPixel(x, y, color); });
}
void ClippedGraphicsPort::DrawFocusRing(const Rect16& rect) {
  Replay([&](GraphicsPort* p) { p->DrawFocusRing(rect); });
}
