// The property exports of Graphics: getters read the port's state, setters
// call its setters.
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "graphics/gdiplus/UseGDIPlus.h"
#include "graphics/port/GraphicsPort.h"

namespace {

// The same bits are handed to GDI+ as its font style when GDIPlusGraphicsPort creates a font, so
// these values must stay equal to GDI+'s bold, italic and underline flags.
constexpr uint8_t kBold = 1, kItalic = 2, kUnderline = 4;

// Without a port each style reads as false, the same answer as a port whose bit is clear.
bool StyleBit(RuntimeObject* graphics, uint8_t bit) {
  GraphicsPort* port = DrawingPort(graphics);
  return port && (port->StyleBits() & bit) != 0;
}

// Reads the port's bits, changes one and writes them all back, so the other styles survive. With
// bold and underline set (5), clearing bold gives 5 & ~1 = 4, underline alone.
void SetStyleBit(RuntimeObject* graphics, uint8_t bit, bool value) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  uint8_t bits = port->StyleBits();
  port->SetStyleBits(value ? bits | bit : bits & ~bit);
}

// Each caller returns right after this call, so a refused value never reaches the port.
void RaiseNotSupported(const char* message) { RaiseExceptionNamed("PlatformNotSupportedException", 0, message); }

}  // namespace

// The record is retained for the caller, who receives a reference of its own; nil means that there
// is no port to ask.
QV_EXPORT StringRecord* graphicsTextFontGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? StringRetain(port->TextFont().Record()) : nullptr;
}

// The unnamed int32_t is not read but is part of the signature. The setters for text unit, fore
// colour, transparency and anti-aliasing have no such argument, so the two shapes are not
// interchangeable.
QV_EXPORT void graphicsTextFontSetter(RuntimeObject* graphics, int32_t, StringRecord* name) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetTextFont(MORVstring(name));
}

QV_EXPORT float graphicsTextSizeGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->TextSize() : 0.0f;
}

QV_EXPORT void graphicsTextSizeSetter(RuntimeObject* graphics, int32_t, float size) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetTextSize(size);
}

QV_EXPORT uint8_t GraphicsTextUnitGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->TextUnit() : 0;
}

QV_EXPORT void GraphicsTextUnitSetter(RuntimeObject* graphics, uint8_t unit) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetTextUnit(unit);
}

QV_EXPORT bool graphicsBoldGetter(RuntimeObject* graphics) { return StyleBit(graphics, kBold); }
QV_EXPORT bool graphicsItalicGetter(RuntimeObject* graphics) { return StyleBit(graphics, kItalic); }
QV_EXPORT bool graphicsUnderlineGetter(RuntimeObject* graphics) { return StyleBit(graphics, kUnderline); }

QV_EXPORT void graphicsBoldSetter(RuntimeObject* graphics, int32_t, bool value) {
  SetStyleBit(graphics, kBold, value);
}

QV_EXPORT void graphicsItalicSetter(RuntimeObject* graphics, int32_t, bool value) {
  SetStyleBit(graphics, kItalic, value);
}

QV_EXPORT void graphicsUnderlineSetter(RuntimeObject* graphics, int32_t, bool value) {
  SetStyleBit(graphics, kUnderline, value);
}

QV_EXPORT int32_t graphicsPenWidthGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->PenWidth() : 0;
}

QV_EXPORT int32_t graphicsPenHeightGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? port->PenHeight() : 0;
}

// The port takes both pen dimensions at once, so the current height is read back and passed along
// unchanged.
QV_EXPORT void graphicsPenWidthSetter(RuntimeObject* graphics, int32_t, int32_t width) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetPenSize(width, port->PenHeight());
}

QV_EXPORT void graphicsPenHeightSetter(RuntimeObject* graphics, int32_t, int32_t height) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetPenSize(port->PenWidth(), height);
}

// The port keeps its own colour layout, converted here and back in the setter. The 0 returned
// without a port cannot be told from black with a zero top byte.
QV_EXPORT uint32_t graphicsForeColorGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? RGBAFromPortColor(port->ForeColor()) : 0;
}

QV_EXPORT void graphicsForeColorSetter(RuntimeObject* graphics, uint32_t color) {
  GraphicsPort* port = DrawingPort(graphics);
  if (!port) return;
  // A non-zero top byte counts as an alpha component: 0x80FF0000 is refused without GDI+, while
  // 0x00FF0000 is accepted. On a cancelled printer page the method has already returned, so
  // nothing is raised there.
  if ((color >> 24) != 0 && !ApplicationUsesGDIPlus()) {
    RaiseNotSupported("Setting a ForeColor with an alpha component requires App.UseGDIPlus to be enabled");
    return;
  }
  port->SetForeColor(PortColorFromRGBA(color));
}

// Turns opacity from 0 to 1 into a percentage of transparency: 0.75 reads as 25. The setter
// narrows to float, so a value such as 30 may come back slightly off.
QV_EXPORT double GraphicsTransparencyGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port ? (1.0 - port->Opacity()) * 100.0 : 0.0;
}

// The refusals come before the printing guard, and 0 is taken on every port.
QV_EXPORT void GraphicsTransparencySetter(RuntimeObject* graphics, double percent) {
  // The port is taken from the fields because DrawingPort gives nil for a cancelled page, which
  // would skip the refusals below.
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  if (!fields || !fields->port) return;
  // Written as a negated equality so that NaN, which equals nothing, also goes through the
  // refusals.
  if (!(percent == 0.0)) {
    if (!ApplicationUsesGDIPlus()) {
      RaiseNotSupported("Graphics Transparency only works if App.UseGDIPlus is enabled");
      return;
    }
    if (fields->port->IsPrinter()) {
      RaiseNotSupported("Graphics Transparency does not work on a Printer Graphics");
      return;
    }
  }
  // Only now does the printing guard apply: a cancelled page ignores the value. 25 percent is
  // stored as opacity 0.75.
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetOpacity(static_cast<float>(1.0 - percent / 100.0));
}

QV_EXPORT bool GraphicsAntiAliasGetter(RuntimeObject* graphics) {
  GraphicsPort* port = DrawingPort(graphics);
  return port && port->AntiAlias();
}

QV_EXPORT void GraphicsAntiAliasSetter(RuntimeObject* graphics, bool value) {
  if (GraphicsPort* port = DrawingPort(graphics)) port->SetAntiAlias(value);
}

// A constant: the value given to the setter is not stored anywhere, so it cannot be read back
// here.
QV_EXPORT bool graphicsUseOldRendererGetter(RuntimeObject*) { return false; }

QV_EXPORT void graphicsUseOldRendererSetter(RuntimeObject* graphics, int32_t, bool) { DrawingPort(graphics); }
