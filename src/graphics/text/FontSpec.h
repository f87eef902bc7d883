#pragma once
// Ports take the font of the text they measure and draw through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// A font by name: "System" and "SmallSystem" are the system's message and
// small fonts. Size 0 is the font's default size; others are points.
struct FontSpec {
  MORVstring name;
  uint8_t bold = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t reserved = 0;
  float size = 0;
};

// The system icons of DrawIcon.
enum class SystemIcon : int32_t { kHand = 0, kInformation = 1, kExclamation = 2, kQuestion = 3 };
