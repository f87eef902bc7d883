#pragma once
#include <cstdint>

#include "core/Export.h"

// A colour is 0xAARRGGBB; alpha is a transparency (0 opaque, 255 transparent).
using Color = uint32_t;

struct HSV {
  double hue;
  double saturation;
  double value;
};

Color ColorFromUnitRGB(double red, double green, double blue, int32_t alpha);
HSV RGBToHSV(double red, double green, double blue);
// Platform opacity byte (255 opaque) for a colour's alpha drawn at a port
// opacity, which counts as 0 below 0 and as 1 above 1.
uint8_t EffectiveAlpha(uint8_t alpha, float opacity);
// The opacity within 0 to 1, as it scales alpha.
float OpacityInRange(float opacity);

QV_EXPORT Color RuntimeRGB(int32_t red, int32_t green, int32_t blue);
QV_EXPORT Color RuntimeRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
QV_EXPORT Color RuntimeHSV(double hue, double saturation, double value);
QV_EXPORT Color RuntimeHSVA(double hue, double saturation, double value, int32_t alpha);
QV_EXPORT Color RuntimeCMY(double cyan, double magenta, double yellow);
QV_EXPORT Color RuntimeCMYA(double cyan, double magenta, double yellow, int32_t alpha);
QV_EXPORT uint8_t readColorRed(Color color);
QV_EXPORT uint8_t readColorGreen(Color color);
QV_EXPORT uint8_t readColorBlue(Color color);
QV_EXPORT double readColorHue(Color color);
QV_EXPORT double readColorSaturation(Color color);
QV_EXPORT double readColorValue(Color color);
QV_EXPORT double readColorCyan(Color color);
QV_EXPORT double readColorMagenta(Color color);
QV_EXPORT double readColorYellow(Color color);
