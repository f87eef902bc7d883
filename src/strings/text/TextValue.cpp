/*
 * Implements the ownership rules of the Text handle, UTF-8 decoding, concatenation and the cached
 * character count, and exports thin wrappers over them. A non-null handle accounts for one
 * reference; Adopt and Detach move a reference in or out without touching the count, while the
 * other ways of sharing a buffer retain it. Failed allocations and failed decoding both end as the
 * empty Text.
 */
#include "strings/text/TextValue.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include <cstring>

namespace {

const uint16_t kNoUnits[1] = {0};

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }

// Counts the boundaries after the first, so a letter with a combining accent is two units but one
// character. If ICU cannot open the iterator, the unit count stands in.
int32_t CountCharacters(const TextBuffer* text) {
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* it =
      ubrk_open(UBRK_CHARACTER, "en_US", AsUChars(text->data), int32_t(text->length), &status);
  if (U_FAILURE(status)) {
    ubrk_close(it);
    return int32_t(text->length);
  }
  int32_t count = 0;
  for (ubrk_first(it); ubrk_next(it) != UBRK_DONE;) ++count;
  ubrk_close(it);
  return count;
}

}  // namespace

Text& Text::operator=(const Text& other) {
  // Handles on the same buffer need no change, which also covers self-assignment.
  if (buffer_ != other.buffer_) {
    TextBuffer* old = buffer_;
    buffer_ = TextRetainGet(other.buffer_);
    TextRelease(old);
  }
  return *this;
}

Text& Text::operator=(Text&& other) noexcept {
  // Without this test, moving a handle onto itself would release its buffer and leave it empty.
  if (this != &other) {
    TextRelease(buffer_);
    buffer_ = other.buffer_;
    other.buffer_ = nullptr;
  }
  return *this;
}

// Sets the pointer without retaining; the constructor from a buffer would add a second reference
// and leak the caller's.
Text Text::Adopt(TextBuffer* buffer) {
  Text text;
  text.buffer_ = buffer;
  return text;
}

TextBuffer* Text::Detach() {
  TextBuffer* buffer = buffer_;
  buffer_ = nullptr;
  return buffer;
}

Text Text::FromUtf8(const char* text) {
  return text ? TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>(text), std::strlen(text)) : Text();
}

const uint16_t* Text::Units() const { return IsEmpty() ? kNoUnits : buffer_->data; }

Text TextFromUtf8Bytes(const uint8_t* bytes, uint32_t length, bool lossy) {
  if (!bytes || length == 0 || length > INT32_MAX) return Text();
  // UTF-8 never needs more UTF-16 units than it has bytes, so one pass into a
  // buffer of that size does, and the buffer is then cut to what was written.
  uint16_t* buffer = NewZeroedUChars(length);
  if (!buffer) return Text();
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  // In strict mode U_SENTINEL makes ICU fail on an invalid sequence, which leads to the empty Text
  // below. The capacity includes the closing NUL.
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(buffer), int32_t(length) + 1, &units,
                       reinterpret_cast<const char*>(bytes), int32_t(length),
                       lossy ? 0xFFFD : U_SENTINEL, nullptr, &status);
  if (U_FAILURE(status) || units <= 0) {
    FreeUChars(buffer);
    return Text();
  }
  // A euro sign is three bytes but one unit, so its buffer is cut from 3 to 1.
  if (uint32_t(units) < length) buffer = ShrinkUChars(buffer, uint32_t(units));
  return Text::Adopt(TextAdoptUtf16(buffer, uint32_t(units), 0));
}

Text TextConcat(const Text& a, const Text& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  // Summed in 64 bits, since two 32-bit lengths can wrap.
  uint64_t length = uint64_t(a.Length()) + b.Length();
  TextBuffer* joined = length < UINT32_MAX ? NewTextBuffer(uint32_t(length), 0) : nullptr;
  if (!joined) return Text();
  std::memcpy(joined->data, a.Units(), a.Length() * sizeof(uint16_t));
  std::memcpy(joined->data + a.Length(), b.Units(), b.Length() * sizeof(uint16_t));
  return Text::Adopt(joined);
}

int32_t TextCharacterCount(TextBuffer* text) {
  if (!text || !text->data || text->length == 0) return 0;
  if (text->characterCount <= 0) text->characterCount = CountCharacters(text);
  return text->characterCount;
}

QV_EXPORT TextBuffer* RuntimeLockText(TextBuffer* text) { return TextRetainGet(text); }

QV_EXPORT void RuntimeUnlockText(TextBuffer* text) { TextRelease(text); }

// Retaining comes first: if both arguments are the same buffer with one reference left, releasing
// first would free it.
QV_EXPORT void RuntimeLockUnlockText(TextBuffer* toLock, TextBuffer* toUnlock) {
  TextRetainGet(toLock);
  TextRelease(toUnlock);
}

// When one side is empty, the result is the other side's buffer with one more reference, not a
// copy.
QV_EXPORT TextBuffer* RuntimeConcatText(TextBuffer* a, TextBuffer* b) {
  return TextConcat(Text(a), Text(b)).Detach();
}

QV_EXPORT int32_t RuntimeTextLen(TextBuffer* text) { return TextCharacterCount(text); }

QV_EXPORT bool RuntimeTextEmpty(TextBuffer* text) { return TextCharacterCount(text) == 0; }

QV_EXPORT bool RuntimeTextEquals(TextBuffer* a, TextBuffer* b) {
  return a == b || TextEqualsIgnoringCase(Text(a), Text(b));
}

QV_EXPORT int32_t RuntimeCompareText(TextBuffer* a, TextBuffer* b) {
  return TextCompareCore(Text(a), Text(b), false);
}
