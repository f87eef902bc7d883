#pragma once
#include <cstddef>
#include <cstdint>

// The reference-counted UTF-16 buffer behind a Text value; the null pointer is
// the empty Text. Shared with compiled code (text constants live in its data
// section in this layout).
struct TextBuffer {
  uint32_t count;          // references; a new buffer starts at 1
  uint16_t* data;          // length + 1 units, the last one 0; owned
  uint32_t length;         // UTF-16 code units without the terminator
  int32_t characterCount;  // cached; 0 or less: not counted yet
  void* auxiliary;         // owned; freed with the buffer when non-null
};
static_assert(sizeof(TextBuffer) == 20, "five 32-bit words");
static_assert(offsetof(TextBuffer, count) == 0);
static_assert(offsetof(TextBuffer, data) == 4);
static_assert(offsetof(TextBuffer, length) == 8);
static_assert(offsetof(TextBuffer, characterCount) == 12);
static_assert(offsetof(TextBuffer, auxiliary) == 16);

// Every constructor gives null (the empty Text) for no units or no memory.
// A new buffer holding a copy of `count` units.
TextBuffer* TextFromUtf16(const uint16_t* units, uint32_t count);
// length + 1 zeroed units to fill and adopt; null when no memory can be had.
uint16_t* NewZeroedUChars(uint32_t length);
void FreeUChars(uint16_t* units);
// The same units cut to length + 1 (the last set to 0); unchanged when the
// storage cannot be given back.
uint16_t* ShrinkUChars(uint16_t* units, uint32_t length);
// A buffer owning `units` (from NewZeroedUChars, the last unit 0); the units
// are freed when no buffer can be made. characterCount 0: not counted.
TextBuffer* TextAdoptUtf16(uint16_t* units, uint32_t length, int32_t characterCount);
// A buffer whose length units (and a 0 after them) follow its header in the
// same block, for the caller to fill; null for no units or no memory.
TextBuffer* NewTextBuffer(uint32_t length, int32_t characterCount);

// The buffer with one more reference; null stays null.
TextBuffer* TextRetainGet(TextBuffer* text);
// Drops one reference; the last one frees the data, auxiliary and buffer.
void TextRelease(TextBuffer* text);

// Comparison without a locale: the same buffer gives 0, an empty side sorts
// first, else the sign of the first difference of the units up to the first
// U+0000, case-folded when case is ignored.
int32_t TextCompareUnits(const TextBuffer* a, const TextBuffer* b, bool caseSensitive);
inline int32_t TextCompareNoCase(const TextBuffer* a, const TextBuffer* b) {
  return TextCompareUnits(a, b, false);
}
inline bool TextEqualsNoCase(const TextBuffer* a, const TextBuffer* b) {
  return TextCompareNoCase(a, b) == 0;
}
