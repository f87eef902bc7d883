/*
 * Keeps the port state that needs no drawing library: reference count, pen, pattern and text
 * style. Picture calls run from DrawPictureTransparent through DrawPictureAt to DrawPicture, where
 * the source copies itself to the port. CreateGraphicsPort picks the class that draws.
 */
#include "graphics/port/GraphicsPort.h"

#include <cstring>
#include <new>

#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/gdiplus/UseGDIPlus.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

// The two little-endian words of each kind's rows, the first word's low byte the top row.
uint32_t PatternWord(int32_t kind) {
  switch (kind) {
    // The low byte 0x55 is the top row, 01010101, and 0xAA below it is 10101010.
    case kPatternChecker: return 0xAA55AA55;
    case kPatternRows: return 0x00FF00FF;
    case kPatternColumns: return 0xAAAAAAAA;
    default: return 0xFFFFFFFF;
  }
}

}  // namespace

GraphicsPort::~GraphicsPort() {
  // The active port must not go on pointing at a deleted object.
  if (ActiveGraphicsPort() == this) SetActiveGraphicsPort(nullptr);
  if (state_.ownsSurface && state_.surface) delete state_.surface;
  state_.surface = nullptr;
}

void GraphicsPort::Release() {
  // The port may be gone after this, so neither this method nor its caller may touch it again.
  if (--state_.references <= 0) delete this;
}

void GraphicsPort::AlignPattern() {
  // The mask also wraps negative origins: -1 gives 7. With originY 2 the first row is pattern row
  // 2; with originX 3 each row turns left by three bits, so 0x81 becomes 0x0C.
  int32_t v = state_.originY & 7, h = state_.originX & 7;
  for (int32_t i = 0; i < 8; ++i) {
    uint32_t row = state_.penPattern[(i + v) & 7];
    if (h) row = ((row << h) | (row >> (8 - h))) & 0xFF;
    state_.alignedPattern[i] = static_cast<uint8_t>(row);
  }
}

void GraphicsPort::SetPenPattern(int32_t kind) {
  uint32_t word = PatternWord(kind);
  std::memcpy(state_.penPattern, &word, 4);
  // The four rows are repeated to fill eight. Aligning must follow, since fills read the aligned
  // copy.
  std::memcpy(state_.penPattern + 4, &word, 4);
  AlignPattern();
}

void GraphicsPort::SetPenSize(int32_t width, int32_t height) {
  state_.penWidth = width;
  state_.penHeight = height;
}

void GraphicsPort::MoveTo(int32_t x, int32_t y) {
  state_.penX = x;
  state_.penY = y;
}

void GraphicsPort::SetTextStyle(const TextStyle& style) {
  SetTextFont(style.fontName);
  SetTextSize(style.size);
  SetStyleBits(style.StyleBits());
  SetTextUnit(style.unit);
}

int32_t GraphicsPort::StringDirection(MORVstring text) { return text.IsEmpty() ? FontDirection() : -1; }

void GraphicsPort::DrawPictureAt(int32_t x, int32_t y, Drawable* source, int32_t srcX, int32_t srcY,
                                 int32_t width, int32_t height, bool transparent) {
  // One size serves source and destination, so nothing is scaled.
  DrawPicture(x, y, width, height, source, srcX, srcY, width, height, transparent);
}

void GraphicsPort::DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source,
                               int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, bool transparent) {
  if (!source) return;
  // The source rectangle is in the source's own coordinates, so only the destination is moved by
  // the origin.
  Rect16 from = MakeRect16(srcY, srcX, srcY + srcH, srcX + srcW);
  Rect16 to = MakeRect16(dstY - state_.originY, dstX - state_.originX, dstY + dstH - state_.originY,
                         dstX + dstW - state_.originX);
  BeginDrawing();
  PrepareToDraw();
  source->CopyToPort(this, from, to, transparent);
}

void GraphicsPort::DrawPictureTransparent(int32_t x, int32_t y, Drawable* source, int32_t srcX, int32_t srcY,
                                          int32_t width, int32_t height) {
  DrawPictureAt(x, y, source, srcX, srcY, width, height, true);
}

PortColor* GraphicsPort::GetPixel(PortColor* out, int32_t x, int32_t y) {
  if (out) *out = 0;
  return out;
}

GraphicsPort* CreateGraphicsPort(DrawablePane* surface) {
  // The setting is read at each call, so a port made earlier keeps its class when it changes.
  if (ApplicationUsesGDIPlus()) return new (std::nothrow) GDIPlusGraphicsPort(surface);
  return new (std::nothrow) GDIGraphicsPort(surface);
}
