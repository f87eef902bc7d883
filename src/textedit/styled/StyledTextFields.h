#pragma once
// The fields of the styled-text objects after the object header, as the
// compiled classes lay them out: every other folder reaches them through here.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class StyledTextInterface;

struct StyledTextFields {
  StyledTextInterface* imp;
  uint8_t owns;  // the object made the imp and destroys it
};
static_assert(offsetof(StyledTextFields, imp) == 0);
static_assert(offsetof(StyledTextFields, owns) == 4);
static_assert(sizeof(StyledTextFields) == 8);

// A run's font and text, both counted; the record belongs to its StyleRun.
struct StyleRunData {
  StringRecord* font;  // nil: no font
  StringRecord* text;
};
static_assert(offsetof(StyleRunData, font) == 0);
static_assert(offsetof(StyleRunData, text) == 4);
static_assert(sizeof(StyleRunData) == 8);

struct StyleRunFields {
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
  uint32_t textColor;  // 0x00RRGGBB
  StyleRunData* data;
  float size;  // in the text unit of the control it comes from or goes to
};
static_assert(offsetof(StyleRunFields, bold) == 0);
static_assert(offsetof(StyleRunFields, italic) == 1);
static_assert(offsetof(StyleRunFields, underline) == 2);
static_assert(offsetof(StyleRunFields, textColor) == 4);
static_assert(offsetof(StyleRunFields, data) == 8);
static_assert(offsetof(StyleRunFields, size) == 12);
static_assert(sizeof(StyleRunFields) == 16);

struct RangeFields {
  int32_t startPos;
  int32_t endPos;  // StartPos + Length when made; not read afterwards
  int32_t length;
};
static_assert(offsetof(RangeFields, startPos) == 0);
static_assert(offsetof(RangeFields, endPos) == 4);
static_assert(offsetof(RangeFields, length) == 8);
static_assert(sizeof(RangeFields) == 12);

struct ParagraphFields {
  RangeFields range;
  int32_t alignment;  // 0 default, 1 left, 2 centre, 3 right
};
static_assert(offsetof(ParagraphFields, range) == 0);
static_assert(offsetof(ParagraphFields, alignment) == 12);
static_assert(sizeof(ParagraphFields) == 16);

class BlockFormatter;

struct StyledTextPrinterFields {
  RuntimeObject* dest;  // the Graphics drawn into, counted
  int32_t width;        // of a block, in the port's pixels
  uint8_t eof;
  BlockFormatter* editControl;  // the text's pane lays it out; not counted, nil once the pane is gone
  int32_t next;              // the first character not yet drawn
};
static_assert(offsetof(StyledTextPrinterFields, dest) == 0);
static_assert(offsetof(StyledTextPrinterFields, width) == 4);
static_assert(offsetof(StyledTextPrinterFields, eof) == 8);
static_assert(offsetof(StyledTextPrinterFields, editControl) == 12);
static_assert(offsetof(StyledTextPrinterFields, next) == 16);
static_assert(sizeof(StyledTextPrinterFields) == 20);

template <typename Fields>
Fields* StyledFieldsOf(RuntimeObject* object) {
  return object ? reinterpret_cast<Fields*>(object + 1) : nullptr;
}
