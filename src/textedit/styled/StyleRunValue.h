#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// What one style run holds, as the in-memory styled text keeps it: plain
// values, so that a run stored or handed out is always a copy.
struct StyleRunValue {
  uint8_t bold = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint32_t color = 0;  // 0x00RRGGBB
  float size = 0;
  MORVstring font;  // empty: no font
  MORVstring text;
};

// Bold, italic, underline, size (as stored), colour and font (ASCII case
// ignored) all equal: neighbouring runs that are merged.
bool SameStyle(const StyleRunValue& a, const StyleRunValue& b);
bool SameFont(const MORVstring& a, const MORVstring& b);

// The attributes a range can be given, by their fixed identifiers.
enum StyleAttribute : int32_t {
  kAttributeBold = 0,
  kAttributeItalic = 1,
  kAttributeUnderline = 2,
  kAttributeColor = 3,
  kAttributeFont = 4,
  kAttributeSize = 5,
};

// One attribute and the value a range is given; only the field of the
// attribute is read.
struct StyleChange {
  explicit StyleChange(int32_t which) : attribute(which) {}
  int32_t attribute;
  uint8_t flag = 0;
  uint32_t color = 0;
  float size = 0;
  MORVstring font;
};

bool IsKnownAttribute(int32_t attribute);
bool RunHasValue(const StyleRunValue& run, const StyleChange& change);
void ApplyChange(StyleRunValue& run, const StyleChange& change);
// The run's bold, italic or underline flag; 0 for any other attribute.
uint8_t RunFlag(const StyleRunValue& run, int32_t attribute);
