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

// A new buffer holding a copy of `count` units; null for none or no memory.
TextBuffer* TextFromUtf16(const uint16_t* units, uint32_t count);
// The buffer with one more reference; null stays null.
TextBuffer* TextRetainGet(TextBuffer* text);
// Drops one reference; the last one frees the data, auxiliary and buffer.
void TextRelease(TextBuffer* text);

// Case-insensitive comparison without a locale: negative, 0 or positive; the
// same buffer gives 0 and null (the empty Text) sorts first.
int32_t TextCompareNoCase(const TextBuffer* a, const TextBuffer* b);
inline bool TextEqualsNoCase(const TextBuffer* a, const TextBuffer* b) {
  return TextCompareNoCase(a, b) == 0;
}
