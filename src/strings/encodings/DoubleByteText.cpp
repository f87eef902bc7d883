/*
 * Steps through double-byte text from a character boundary, using the lead table to choose a
 * stride of one or two bytes.
 */
#include "strings/encodings/DoubleByteText.h"

size_t DbcsSkipChars(const uint8_t* text, size_t length, const uint8_t* leadTable, size_t offset,
                     int64_t n) {
  for (; n > 0 && offset < length; --n) offset += leadTable[text[offset]] ? 2 : 1;
  // A lead byte at offset 4 of a 5-byte text moves offset to 6; the result is then 5.
  return offset < length ? offset : length;
}

size_t DbcsCountChars(const uint8_t* text, size_t length, const uint8_t* leadTable) {
  size_t count = 0;
  for (size_t offset = 0; offset < length; ++count) offset += leadTable[text[offset]] ? 2 : 1;
  return count;
}
