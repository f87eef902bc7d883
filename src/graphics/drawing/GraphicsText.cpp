// The text exports of Graphics: y is the baseline of the first line.
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/port/GraphicsPort.h"

namespace {

// The far edges of unwrapped text: no line is wrapped, line ends still
// start new lines.
constexpr int32_t kUnwrappedRight = 30000;
constexpr int32_t kUnlimitedBottom = 32767;
constexpr int32_t kUnwrappedAlignment = 3;  // left in every port

}  // namespace

QV_EXPORT void RuntimeGraphicsDrawString(RuntimeObject* graphics, StringRecord* text, int32_t x, int32_t y,
                                         int32_t wrapWidth) {
  RuntimeGraphicsDrawStringCondensed(graphics, text, x, y, wrapWidth, false);
}

// Condensed with a width cuts the text to it with "..."; another non-zero
// width wraps at words, left aligned; width 0 draws each line unwrapped.
QV_EXPORT void RuntimeGraphicsDrawStringCondensed(RuntimeObject* graphics, StringRecord* text, int32_t x,
                                                  int32_t y, int32_t wrapWidth, bool condensed) {
  GraphicsPort* port = DrawingPort(graphics);
  MORVstring string(text);
  if (!port || string.IsEmpty()) return;
  PortPoint at = PortPointOf(graphics, x, y);
  if (condensed && wrapWidth > 0) {
    DrawStringWithEllipsis(port, string, at.x, at.y, wrapWidth, MORVstring("...", kEncodingASCII), 0);
  } else if (wrapWidth != 0) {
    port->DrawStringWrapped(string, MakeRect16(at.y - port->TextAscent(), at.x, kUnlimitedBottom, at.x + wrapWidth), 0);
  } else {
    Rect16 line = MakeRect16(at.y - port->TextAscent(), at.x, at.y + port->TextDescent(), kUnwrappedRight);
    port->DrawStringWrapped(string, line, kUnwrappedAlignment);
  }
}

QV_EXPORT int32_t RuntimeGraphicsStringWidth(RuntimeObject* graphics, StringRecord* text) {
  return static_cast<int32_t>(RuntimeGraphicsStringWidthPrecise(graphics, text));
}

QV_EXPORT double RuntimeGraphicsStringWidthPrecise(RuntimeObject* graphics, StringRecord* text) {
  GraphicsPort* port = DrawingPort(graphics);
  MORVstring string(text);
  return port && !string.IsEmpty() ? port->StringWidth(string, false) : 0.0;
}

QV_EXPORT int32_t RuntimeGraphicsStringHeight(RuntimeObject* graphics, StringRecord* text, int32_t wrapWidth) {
  GraphicsPort* port = DrawingPort(graphics);
  MORVstring string(text);
  return port && !string.IsEmpty() ? port->StringHeight(string, wrapWidth) : 0;
}

QV_EXPORT int32_t RuntimeGraphicsStringDirection(RuntimeObject* graphics, StringRecord* text) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return 0;
  return text ? port->StringDirection(MORVstring(text)) : port->FontDirection();
}

QV_EXPORT int32_t RuntimeGraphicsTextHeight(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->TextHeight() : 0;
}

QV_EXPORT int32_t RuntimeGraphicsTextAscent(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->TextAscent() : 0;
}
