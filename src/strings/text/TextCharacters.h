#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextValue.h"

struct UBreakIterator;

// A character break iterator over a text's units, closed with the holder.
// Boundaries are UTF-16 offsets; Next gives -1 past the last one.
class CharacterBreaks {
 public:
  // A null locale is ICU's default locale.
  CharacterBreaks(const Text& text, const char* icuLocale);
  ~CharacterBreaks();
  CharacterBreaks(const CharacterBreaks&) = delete;
  CharacterBreaks& operator=(const CharacterBreaks&) = delete;

  bool Ok() const { return iterator_ != nullptr; }
  int32_t First();
  int32_t Next();
  int32_t Current() const;
  // Steps over `count` characters from the current boundary; -1 when the end
  // comes first.
  int32_t Advance(int32_t count);

 private:
  UBreakIterator* iterator_ = nullptr;
};

// `count` characters from character `start` (a negative count: to the end);
// empty when start is at or past the end.
Text TextSubstring(const Text& text, int32_t start, int32_t count, const char* icuLocale);
Text TextLeftCharacters(const Text& text, int32_t n);
Text TextRightCharacters(const Text& text, int32_t n);
// Copies without the white space (the Unicode White_Space property) at the
// start, the end or both.
Text TextTrimStart(const Text& text);
Text TextTrimEnd(const Text& text);
inline Text TextTrimBoth(const Text& text) { return TextTrimEnd(TextTrimStart(text)); }

// Positions and counts are characters; out-of-range ones raise
// OutOfBoundsException and give the empty Text.
QV_EXPORT TextBuffer* RuntimeTextLeft(TextBuffer* text, int32_t count);
QV_EXPORT TextBuffer* RuntimeTextRight(TextBuffer* text, int32_t count);
QV_EXPORT TextBuffer* RuntimeTextMid2(TextBuffer* text, int32_t start);
QV_EXPORT TextBuffer* RuntimeTextMid3(TextBuffer* text, int32_t start, int32_t count);
QV_EXPORT TextBuffer* RuntimeTextLTrim(TextBuffer* text);
QV_EXPORT TextBuffer* RuntimeTextRTrim(TextBuffer* text);
QV_EXPORT TextBuffer* RuntimeTextTrim(TextBuffer* text);
// Empty for values that are no Unicode scalar value; U+0000 gives one unit.
QV_EXPORT TextBuffer* RuntimeTextFromUnicodePoint(uint32_t codePoint);
// The first code point, 0 for the empty Text.
QV_EXPORT uint32_t RuntimeGetUnicodePoint(TextBuffer* text);
