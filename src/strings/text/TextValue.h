#pragma once
// The rest of the library uses Text values through this header, TextBuffer.h and TextConversion.h.
#include <cstdint>

#include "core/Export.h"
#include "strings/text/TextBuffer.h"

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

// UTF-8 decoded by ICU; invalid sequences become U+FFFD when lossy, else the
// result is the empty Text.
Text TextFromUtf8Bytes(const uint8_t* bytes, uint32_t length, bool lossy);
// UTF-8 from outside (messages, names).
inline Text TextFromUtf8Lossy(const uint8_t* bytes, uint32_t length) {
  return TextFromUtf8Bytes(bytes, length, true);
}

// a followed by b; an empty side gives the other side's buffer.
Text TextConcat(const Text& a, const Text& b);
inline Text operator+(const Text& a, const Text& b) { return TextConcat(a, b); }
// Comparison without a locale (TextCompareUnits).
inline int32_t TextCompareCore(const Text& a, const Text& b, bool caseSensitive) {
  return TextCompareUnits(a.Buffer(), b.Buffer(), caseSensitive);
}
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
