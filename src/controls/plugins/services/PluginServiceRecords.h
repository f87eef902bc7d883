#pragma once
// Plugins read and write text styles and picture descriptions through this header.
#include <cstddef>
#include <cstdint>

#include "strings/classic/StringRecord.h"

// A text style as plugins hold it; the record owns one reference to its font name.
struct PluginTextStyle {
  uint32_t reserved;  // not read or written
  StringRecord* fontName;
  int32_t textSize;
  uint32_t color;  // 0xAARRGGBB
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
  uint8_t textUnit;
};
static_assert(offsetof(PluginTextStyle, reserved) == 0);
static_assert(offsetof(PluginTextStyle, fontName) == 4);
static_assert(offsetof(PluginTextStyle, textSize) == 8);
static_assert(offsetof(PluginTextStyle, color) == 12);
static_assert(offsetof(PluginTextStyle, bold) == 16);
static_assert(offsetof(PluginTextStyle, italic) == 17);
static_assert(offsetof(PluginTextStyle, underline) == 18);
static_assert(offsetof(PluginTextStyle, textUnit) == 19);
static_assert(sizeof(PluginTextStyle) == 20);

// A picture's pixels as its surface lends them: the surface's native image
// (kind, handle, width, height), the surface's kind and the picture's
// Transparent value.
struct PluginPictureDescription {
  uint32_t imageKind;
  void* imageHandle;
  int32_t imageWidth;
  int32_t imageHeight;
  int32_t surfaceKind;
  int32_t transparent;
};
static_assert(offsetof(PluginPictureDescription, imageKind) == 0);
static_assert(offsetof(PluginPictureDescription, imageHandle) == 4);
static_assert(offsetof(PluginPictureDescription, imageWidth) == 8);
static_assert(offsetof(PluginPictureDescription, imageHeight) == 12);
static_assert(offsetof(PluginPictureDescription, surfaceKind) == 16);
static_assert(offsetof(PluginPictureDescription, transparent) == 20);
static_assert(sizeof(PluginPictureDescription) == 24);
