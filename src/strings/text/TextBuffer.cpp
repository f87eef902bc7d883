/*
 * Makes, shares and frees counted UTF-16 buffers whose units lie either right after the header in
 * one block or in a separate block that the buffer adopts. TextRelease tells the two apart only by
 * comparing data with the inline position, so the pointer must stay as its constructor set it. No
 * constructor makes a buffer of length zero; null stands for that value everywhere.
 */
#include "strings/text/TextBuffer.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <cstring>

#include "core/memory/SmallBlocks.h"

namespace {

bool IsEmptyBuffer(const TextBuffer* text) { return !text || !text->data || text->length == 0; }

uint16_t* InlineUnits(TextBuffer* text) { return reinterpret_cast<uint16_t*>(text + 1); }

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }

}  // namespace

uint16_t* NewZeroedUChars(uint32_t length) {
  // Keeps the byte count below 2^32: the largest length let through is 2147483646.
  if (length >= UINT32_MAX / sizeof(uint16_t)) return nullptr;
  return static_cast<uint16_t*>(SmallBlockAllocZeroed((size_t(length) + 1) * sizeof(uint16_t)));
}

void FreeUChars(uint16_t* units) { SmallBlockFree(units); }

uint16_t* ShrinkUChars(uint16_t* units, uint32_t length) {
  // length must lie within the units already allocated, since the terminator is written before the
  // block shrinks.
  units[length] = 0;
  void* shrunk = SmallBlockRealloc(units, (size_t(length) + 1) * sizeof(uint16_t));
  return shrunk ? static_cast<uint16_t*>(shrunk) : units;
}

TextBuffer* TextAdoptUtf16(uint16_t* units, uint32_t length, int32_t characterCount) {
  auto* text = units && length ? static_cast<TextBuffer*>(SmallBlockAlloc(sizeof(TextBuffer)))
                               : nullptr;
  if (!text) {
    FreeUChars(units);
    return nullptr;
  }
  *text = TextBuffer{1, units, length, characterCount, nullptr};
  return text;
}

TextBuffer* NewTextBuffer(uint32_t length, int32_t characterCount) {
  if (length == 0 || length >= (UINT32_MAX - sizeof(TextBuffer)) / sizeof(uint16_t)) return nullptr;
  size_t bytes = sizeof(TextBuffer) + (size_t(length) + 1) * sizeof(uint16_t);
  auto* text = static_cast<TextBuffer*>(SmallBlockAlloc(bytes));
  if (!text) return nullptr;
  *text = TextBuffer{1, InlineUnits(text), length, characterCount, nullptr};
  text->data[length] = 0;
  return text;
}

TextBuffer* TextFromUtf16(const uint16_t* units, uint32_t count) {
  if (!units || count == 0) return nullptr;
  // A character count of 0 leaves the counting to the first caller that needs it.
  TextBuffer* text = NewTextBuffer(count, 0);
  if (text) std::memcpy(text->data, units, size_t(count) * sizeof(uint16_t));
  return text;
}

TextBuffer* TextRetainGet(TextBuffer* text) {
  if (text) ++text->count;
  return text;
}

void TextRelease(TextBuffer* text) {
  if (!text || --text->count != 0) return;
  // Inline units go with the header's block, so only adopted ones are freed by themselves.
  if (text->data != InlineUnits(text)) FreeUChars(text->data);
  // Most buffers have none; free(nullptr) is a call into the C library.
  if (text->auxiliary) std::free(text->auxiliary);
  SmallBlockFree(text);
}

int32_t TextCompareUnits(const TextBuffer* a, const TextBuffer* b, bool caseSensitive) {
  if (a == b) return 0;
  if (IsEmptyBuffer(a)) return IsEmptyBuffer(b) ? 0 : -1;
  if (IsEmptyBuffer(b)) return 1;
  // Neither side is empty here. ICU gets no lengths and stops at a zero unit, so it depends on the
  // terminator.
  if (caseSensitive) return u_strcmp(AsUChars(a->data), AsUChars(b->data));
  return u_strcasecmp(AsUChars(a->data), AsUChars(b->data), U_FOLD_CASE_DEFAULT);
}
