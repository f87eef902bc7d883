#include "strings/text/TextBuffer.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <cstring>

#include "core/memory/SmallBlocks.h"

namespace {

bool IsEmptyBuffer(const TextBuffer* text) { return !text || !text->data || text->length == 0; }

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }

}  // namespace

uint16_t* NewZeroedUChars(uint32_t length) {
  if (length >= UINT32_MAX / sizeof(uint16_t)) return nullptr;
  return static_cast<uint16_t*>(SmallBlockAllocZeroed((size_t(length) + 1) * sizeof(uint16_t)));
}

void FreeUChars(uint16_t* units) { SmallBlockFree(units); }

uint16_t* ShrinkUChars(uint16_t* units, uint32_t length) {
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

TextBuffer* TextFromUtf16(const uint16_t* units, uint32_t count) {
  if (!units || count == 0) return nullptr;
  uint16_t* copy = NewZeroedUChars(count);
  if (!copy) return nullptr;
  std::memcpy(copy, units, size_t(count) * sizeof(uint16_t));
  return TextAdoptUtf16(copy, count, 0);
}

TextBuffer* TextRetainGet(TextBuffer* text) {
  if (text) ++text->count;
  return text;
}

void TextRelease(TextBuffer* text) {
  if (!text || --text->count != 0) return;
  FreeUChars(text->data);
  std::free(text->auxiliary);
  SmallBlockFree(text);
}

int32_t TextCompareUnits(const TextBuffer* a, const TextBuffer* b, bool caseSensitive) {
  if (a == b) return 0;
  if (IsEmptyBuffer(a)) return IsEmptyBuffer(b) ? 0 : -1;
  if (IsEmptyBuffer(b)) return 1;
  if (caseSensitive) return u_strcmp(AsUChars(a->data), AsUChars(b->data));
  return u_strcasecmp(AsUChars(a->data), AsUChars(b->data), U_FOLD_CASE_DEFAULT);
}
