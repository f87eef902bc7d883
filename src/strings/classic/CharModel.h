#pragma once
#include <cstddef>
#include <cstdint>

#include "strings/classic/StringRecord.h"

// How the characters of a string are read: what one character is in its
// encoding, and for double-byte code pages the lead-byte table.
enum class CharForm { Utf8, Utf16, Utf32, SingleByte, DoubleByte };

struct CharModel {
  CharForm form;
  const uint8_t* leadTable;  // DoubleByte only

  // Which bytes of a text of `length` bytes hold characters [first, first + n)
  // (0-based characters, byte offsets clamped to the text).
  size_t SkipChars(const uint8_t* text, size_t length, size_t offset, int64_t n) const;
  size_t CountChars(const uint8_t* text, size_t length) const;
};

// Undetermined text is read as bytes unless `undeterminedAsSystem`, which
// reads it in the system encoding's code page.
CharModel CharModelOf(TextEncodingCode encoding, bool undeterminedAsSystem);
