/*
 * Writes a Text as UTF-8 into a block sized for the worst case, converting a second time with
 * replacement when a surrogate is unpaired.
 */
#include "pelm/json/JsonUtf8.h"

#include <cstdint>

#include "strings/encodings/UnicodeForms.h"

bool JsonUtf8OfText(const Text& text, ByteBlock* bytes) {
  uint32_t length = text.Length();
  // Dividing first keeps length * 3 from overflowing.
  if (length > INT32_MAX / 3 || !bytes->Resize(length * 3)) return false;
  size_t written = Utf16ToUtf8Bytes(text.Units(), length, bytes->Data());
  if (written == kUnpairedSurrogate) written = Utf16ToUtf8BytesReplacing(text.Units(), length, bytes->Data());
  return bytes->Resize(uint32_t(written));
}
