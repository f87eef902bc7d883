/*
 * Decodes the integers written by EncodeVarInt and the cells built on them, working on a local
 * index so that the caller's position moves only on success.
 */
#include "database/rowcache/RowCells.h"

// 0xE4 0x01 gives 0x24 + (1 << 6) = 100, negated. Magnitude 0x80000000 becomes INT32_MIN whatever
// the sign.
bool DecodeVarInt(const uint8_t* bytes, uint32_t size, uint32_t* at, int32_t* value) {
  uint32_t i = *at;
  if (i >= size) return false;
  uint8_t byte = bytes[i++];
  bool negative = byte & 0x40;
  uint32_t magnitude = byte & 0x3F;
  for (int shift = 6, count = 1; byte & 0x80; shift += 7, ++count) {
    if (count == 5 || i >= size) return false;
    byte = bytes[i++];
    magnitude |= uint32_t(byte & 0x7F) << shift;
  }
  *value = magnitude == 0x80000000u || !negative ? int32_t(magnitude) : -int32_t(magnitude);
  *at = i;
  return true;
}

bool DecodeRowCell(const uint8_t* bytes, uint32_t size, uint32_t* at, RowCell* cell) {
  uint32_t i = *at;
  int32_t length = 0, encoding = 0;
  if (!DecodeVarInt(bytes, size, &i, &length) || !DecodeVarInt(bytes, size, &i, &encoding) || length < 0 ||
      static_cast<uint32_t>(length) > size - i)
    return false;
  *cell = {static_cast<uint32_t>(encoding), static_cast<uint32_t>(length), bytes + i};
  *at = i + static_cast<uint32_t>(length);
  return true;
}
