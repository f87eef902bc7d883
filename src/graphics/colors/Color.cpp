/*
 * Packs colour components into one 32-bit value and takes them out again, converting between RGB,
 * HSV and CMY. Integer components are clamped to 0 to 255, unit components are scaled by
 * UnitTo255, and both meet in Pack. The HSV readers go through RGBToHSV and ignore alpha. Nothing
 * here keeps state.
 */
#include "graphics/colors/Color.h"

#include <algorithm>

namespace {

uint32_t Clamp255(int64_t component) {
  return static_cast<uint32_t>(std::clamp<int64_t>(component, 0, 255));
}

// Truncates towards zero before clamping: 0.999 gives 254, only 1.0 gives 255.
uint32_t UnitTo255(double unit) {
  double scaled = unit * 255.0;
  if (!(scaled > 0.0)) return 0;  // also catches NaN
  // Compared while still a double, because converting a value too large for uint32_t would be
  // undefined.
  if (scaled >= 255.0) return 255;
  return static_cast<uint32_t>(scaled);
}

// Does no masking, so each component must already be at most 255 or it spills into its neighbour.
// Red 255, green 128, blue 0 with alpha 0 gives 0xFF8000.
Color Pack(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
  return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

HSV HSVOf(Color color) {
  return RGBToHSV(readColorRed(color) / 255.0, readColorGreen(color) / 255.0,
                  readColorBlue(color) / 255.0);
}

}  // namespace

// The scales differ: the colour components run from 0 to 1, alpha from 0 to 255.
Color ColorFromUnitRGB(double red, double green, double blue, int32_t alpha) {
  return Pack(Clamp255(alpha), UnitTo255(red), UnitTo255(green), UnitTo255(blue));
}

HSV RGBToHSV(double r, double g, double b) {
  double value = std::max({r, g, b});
  double delta = value - std::min({r, g, b});
  if (value == 0.0) return {0.0, 0.0, 0.0};
  double saturation = delta / value;
  if (saturation == 0.0) return {0.0, 0.0, value};
  double hue;
  if (r == value)
    hue = (g - b) / delta;
  else if (g == value)
    hue = (b - r) / delta + 2.0;
  else
    hue = (r - g) / delta + 4.0;
  // Six sextants become the range 0 to 1. For r 1, g 0, b 0.5 the red case gives -0.5, so -0.083
  // here, and adding 1 below makes it about 0.917.
  hue /= 6.0;
  if (hue < 0.0) hue += 1.0;
  return {hue, saturation, value};
}

// NaN counts as transparent.
float OpacityInRange(float opacity) { return opacity > 1.0f ? 1.0f : opacity >= 0.0f ? opacity : 0.0f; }

// A Transparency beyond 0 to 100 (or a shape's Fill beyond 0 to 100) would
// otherwise leave the low byte of an out-of-range product.
uint8_t EffectiveAlpha(uint8_t alpha, float opacity) {
  opacity = OpacityInRange(opacity);
  if (opacity == 1.0f) return static_cast<uint8_t>(255 - alpha);
  double base = alpha == 0 ? 255.0 : 255.0 - alpha;
  // The product is truncated: alpha 55 at opacity 0.5 gives 200 * 0.5 = 100, and alpha 0 gives
  // 127, not 128.
  return static_cast<uint8_t>(static_cast<int32_t>(opacity * base));
}

QV_EXPORT Color RuntimeRGB(int32_t red, int32_t green, int32_t blue) {
  return Pack(0, Clamp255(red), Clamp255(green), Clamp255(blue));
}

QV_EXPORT Color RuntimeRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return Pack(Clamp255(alpha), Clamp255(red), Clamp255(green), Clamp255(blue));
}

QV_EXPORT Color RuntimeHSV(double hue, double saturation, double value) {
  return RuntimeHSVA(hue, saturation, value, 0);
}

QV_EXPORT Color RuntimeHSVA(double h, double s, double v, int32_t alpha) {
  uint32_t a = Clamp255(alpha);
  if (s == 0.0) {
    int64_t grey = v * 255.0 >= 255.0 ? 255 : static_cast<int64_t>(std::max(v * 255.0, 0.0));
    uint32_t g = Clamp255(grey);
    return Pack(a, g, g, g);
  }
  if (!(h >= 0.0 && h < 1.0) && !(h != h)) h = 0.0;  // no wrap-around; NaN stays
  double x = 6.0 * h;
  // A NaN hue gets -1 and so reaches the default case, black with the given alpha. Otherwise the
  // sextant is 0 to 5: hue 0.25 at full saturation and value gives x 1.5, sextant 1, f 0.5, q 0.5,
  // p 0, hence red 127, green 255, blue 0.
  int sextant = x == x ? static_cast<int>(x) : -1;
  double f = x - sextant;
  double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
  switch (sextant) {
    case 0: return ColorFromUnitRGB(v, t, p, alpha);
    case 1: return ColorFromUnitRGB(q, v, p, alpha);
    case 2: return ColorFromUnitRGB(p, v, t, alpha);
    case 3: return ColorFromUnitRGB(p, q, v, alpha);
    case 4: return ColorFromUnitRGB(t, p, v, alpha);
    case 5: return ColorFromUnitRGB(v, p, q, alpha);
    default: return a << 24;
  }
}

QV_EXPORT Color RuntimeCMY(double cyan, double magenta, double yellow) {
  return ColorFromUnitRGB(1.0 - cyan, 1.0 - magenta, 1.0 - yellow, 0);
}

QV_EXPORT Color RuntimeCMYA(double cyan, double magenta, double yellow, int32_t alpha) {
  return ColorFromUnitRGB(1.0 - cyan, 1.0 - magenta, 1.0 - yellow, alpha);
}

QV_EXPORT uint8_t readColorRed(Color color) { return (color >> 16) & 0xFF; }
QV_EXPORT uint8_t readColorGreen(Color color) { return (color >> 8) & 0xFF; }
QV_EXPORT uint8_t readColorBlue(Color color) { return color & 0xFF; }
QV_EXPORT double readColorHue(Color color) { return HSVOf(color).hue; }
QV_EXPORT double readColorSaturation(Color color) { return HSVOf(color).saturation; }
QV_EXPORT double readColorValue(Color color) { return HSVOf(color).value; }
QV_EXPORT double readColorCyan(Color color) { return (255 - readColorRed(color)) / 255.0; }
QV_EXPORT double readColorMagenta(Color color) { return (255 - readColorGreen(color)) / 255.0; }
QV_EXPORT double readColorYellow(Color color) { return (255 - readColorBlue(color)) / 255.0; }
