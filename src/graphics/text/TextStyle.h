#pragma once
// Ports, panes, controls and the font cache describe text through this header.
#include <cstddef>
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Units of a text size, shared by ports, panes, shapes and controls.
enum TextUnit : uint8_t {
  kTextUnitDefault = 0,  // pixels, with 0 the default size
  kTextUnitPixels = 1,
  kTextUnitPoints = 2,
  kTextUnitInches = 3,
  kTextUnitMillimetres = 4,
};

// Style bits as ports keep them.
enum : uint8_t { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4 };

// A text style as controls, panes, ports and plugins hand it over; it holds
// one reference to its font name (nil counts as empty).
struct TextStyle {
  MORVstring fontName;
  uint8_t bold = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t unit = kTextUnitDefault;
  float size = 0;  // in the unit; 0 asks for the default size

  uint8_t StyleBits() const {
    return (bold ? kStyleBold : 0) | (italic ? kStyleItalic : 0) | (underline ? kStyleUnderline : 0);
  }
};
static_assert(offsetof(TextStyle, fontName) == 0);
static_assert(offsetof(TextStyle, bold) == 4);
static_assert(offsetof(TextStyle, italic) == 5);
static_assert(offsetof(TextStyle, underline) == 6);
static_assert(offsetof(TextStyle, unit) == 7);
static_assert(offsetof(TextStyle, size) == 8);
static_assert(sizeof(TextStyle) == 12);

// A style from a name in ASCII, a size and a unit, without bold, italic or underline.
TextStyle PlainTextStyle(const char* fontName, float size, uint8_t unit);
// Copies the source unless the font names are equal byte for byte and the
// size and style bytes match; true when it copied.
bool TextStyleAssignIfChanged(TextStyle* target, const TextStyle& source);
// Assignment of one record to another: the font name is taken over unless
// both already hold the same String, then the style bytes and the size.
TextStyle* CopyTextStyle(TextStyle* target, const TextStyle* source);

// The process's default text style: "System", 10, plain, default unit; the
// list box takes it for its cells.
const TextStyle& DefaultTextStyle();
// The start-up step: sets the default text style.
void InitDefaultTextStyle();
