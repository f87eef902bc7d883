#include <cmath>
#include <cstdint>

#include "controls/plugins/services/ControlPluginServices.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/port/GraphicsPort.h"

namespace {

constexpr uint8_t kBoldBit = 1, kItalicBit = 2, kUnderlineBit = 4;

// Truncated toward zero; sizes no int holds (or NaN) read 0.
int32_t TruncatedSize(float size) {
  if (!(std::fabs(size) < 2147483520.0f)) return 0;
  return static_cast<int32_t>(size);
}

}  // namespace

QV_EXPORT HDC MORVGraphicsDC(RuntimeObject* graphics) {
  return static_cast<HDC>(RuntimeGraphicsHandleGetter(graphics, kHandleDC));
}

QV_EXPORT void MORVGetGraphicsOrigin(RuntimeObject* graphics, int32_t* x, int32_t* y) {
  GraphicsPort* port = DrawingPort(graphics);
  if (x) *x = port ? port->OriginX() : 0;
  if (y) *y = port ? port->OriginY() : 0;
}

QV_EXPORT void MORVSetGraphicsOrigin(RuntimeObject* graphics, int32_t x, int32_t y) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  port->SetOrigin(x, y);
  port->AlignPattern();
}

QV_EXPORT void MORVGetGraphicsFontStyle(RuntimeObject* graphics, PluginTextStyle* style) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port || !style) return;
  StringRelease(style->fontName);
  style->fontName = port->TextFont().RetainGet();
  style->textSize = TruncatedSize(port->TextSize());
  style->color = graphicsForeColorGetter(graphics);
  uint8_t bits = port->StyleBits();
  style->bold = (bits & kBoldBit) ? 1 : 0;
  style->italic = (bits & kItalicBit) ? 1 : 0;
  style->underline = (bits & kUnderlineBit) ? 1 : 0;
  style->textUnit = port->TextUnit();
}

QV_EXPORT void MORVSetGraphicsStyle(RuntimeObject* graphics, const PluginTextStyle* style) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port || !style) return;
  if (style->fontName) port->SetTextFont(MORVstring(style->fontName));
  port->SetTextSize(static_cast<float>(style->textSize));
  port->SetTextUnit(style->textUnit);
  graphicsForeColorSetter(graphics, style->color);
  port->SetStyleBits((style->bold ? kBoldBit : 0) | (style->italic ? kItalicBit : 0) |
                     (style->underline ? kUnderlineBit : 0));
}
