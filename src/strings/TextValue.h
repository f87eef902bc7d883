#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/TextBuffer.h"

// A counted handle on a TextBuffer for library code; the null buffer is the
// empty Text. Copies share the buffer, which no holder ever changes.
class Text {
 public:
  Text() = default;
  Text(const Text& other) : buffer_(TextRetainGet(other.buffer_)) {}
  Text(Text&& other) noexcept : buffer_(other.buffer_) { other.buffer_ = nullptr; }
  // Shares the buffer (one more reference).
  explicit Text(TextBuffer* buffer) : buffer_(TextRetainGet(buffer)) {}
  ~Text() { TextRelease(buffer_); }
  Text& operator=(const Text& other);
  Text& operator=(Text&& other) noexcept;

  // Takes over a reference the caller owns.
  static Text Adopt(TextBuffer* buffer);
  // A NUL-terminated UTF-8 text, decoded lossily.
  static Text FromUtf8(const char* text);

  TextBuffer* Buffer() const { return buffer_; }
  TextBuffer* RetainGet() const { return TextRetainGet(buffer_); }
  // Gives the handle's reference away; the handle becomes empty.
  TextBuffer* Detach();

  bool IsEmpty() const { return !buffer_ || !buffer_->data || buffer_->length == 0; }
  uint32_t Length() const { return IsEmpty() ? 0 : buffer_->length; }
  // NUL-terminated units; a static empty text for the empty Text.
  const uint16_t* Units() const;

 private:
  TextBuffer* buffer_ = nullptr;
};

// Makes a buffer owning `units` (from NewZeroedUChars, length + 1 units with
// the last 0); the empty Text for none. characterCount 0 means not counted.
TextBuffer* TextAdoptUtf16(uint16_t* units, uint32_t length, int32_t characterCount);
// length + 1 zeroed units to fill and adopt; null when no memory can be had.
uint16_t* NewZeroedUChars(uint32_t length);
void FreeUChars(uint16_t* units);

// UTF-8 from outside (messages, names): invalid sequences become U+FFFD.
Text TextFromUtf8Lossy(const uint8_t* bytes, uint32_t length);

// a followed by b; an empty side gives the other side's buffer.
Text TextConcat(const Text& a, const Text& b);
inline Text operator+(const Text& a, const Text& b) { return TextConcat(a, b); }
// Comparison without a locale: the same buffer gives 0, an empty side sorts
// first, else the sign of the first difference of the NUL-terminated units,
// case-folded when case is ignored.
int32_t TextCompareCore(const Text& a, const Text& b, bool caseSensitive);
inline bool TextEqualsIgnoringCase(const Text& a, const Text& b) {
  return TextCompareCore(a, b, false) == 0;
}
// User-perceived characters, counted once and cached in the buffer.
int32_t TextCharacterCount(TextBuffer* text);

QV_EXPORT TextBuffer* RuntimeLockText(TextBuffer* text);
QV_EXPORT void RuntimeUnlockText(TextBuffer* text);
QV_EXPORT void RuntimeLockUnlockText(TextBuffer* toLock, TextBuffer* toUnlock);
QV_EXPORT TextBuffer* RuntimeConcatText(TextBuffer* a, TextBuffer* b);
QV_EXPORT int32_t RuntimeTextLen(TextBuffer* text);
QV_EXPORT bool RuntimeTextEmpty(TextBuffer* text);
QV_EXPORT bool RuntimeTextEquals(TextBuffer* a, TextBuffer* b);
QV_EXPORT int32_t RuntimeCompareText(TextBuffer* a, TextBuffer* b);
