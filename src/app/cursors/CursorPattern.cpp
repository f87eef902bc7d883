/*
 * Turns a 68-byte cursor record into 16-bit rows, and those rows into the two bit planes of a 32 x
 * 32 cursor, keeping no state between calls.
 */
#include "app/cursors/CursorPattern.h"

namespace {

uint16_t BigEndianWord(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]); }
uint16_t LittleEndianWord(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[1] << 8 | bytes[0]); }

constexpr uint32_t kRowBytes = kCursorSide / 8;

}  // namespace

bool DecodeCursorRecord(const uint8_t* record, uint32_t size, HotSpotOrder order,
                        CursorPattern* pattern) {
  if (!record || size < kCursorRecordSize) return false;
  // The rows are bytes in screen order: the first byte holds the left pixels.
  for (uint32_t row = 0; row < 16; ++row) {
    pattern->image[row] = BigEndianWord(record + 2 * row);
    pattern->mask[row] = BigEndianWord(record + 32 + 2 * row);
  }
  // Only the hot spot follows the caller's order: the bytes 00 09 are 9 big-endian but 2304
  // little-endian.
  auto word = order == HotSpotOrder::kBigEndian ? BigEndianWord : LittleEndianWord;
  pattern->hotV = word(record + 64);
  pattern->hotH = word(record + 66);
  return true;
}

CursorPlanes MakeCursorPlanes(const CursorPattern& pattern) {
  CursorPlanes planes;
  // Start with AND 1 and XOR 0 everywhere, which leaves the screen as it is outside the pattern's
  // 16 x 16 corner.
  for (uint32_t i = 0; i < kCursorPlaneBytes; ++i) {
    planes.andPlane[i] = 0xFF;
    planes.xorPlane[i] = 0;
  }
  for (uint32_t row = 0; row < 16; ++row) {
    for (uint32_t half = 0; half < 2; ++half) {
      // The high byte holds the left eight pixels, so it goes first; row 3 fills bytes 12 and 13.
      uint32_t shift = half ? 0 : 8;
      auto image = static_cast<uint8_t>(pattern.image[row] >> shift);
      auto mask = static_cast<uint8_t>(pattern.mask[row] >> shift);
      planes.andPlane[row * kRowBytes + half] = static_cast<uint8_t>(~mask);
      planes.xorPlane[row * kRowBytes + half] = static_cast<uint8_t>(image ^ mask);
    }
  }
  return planes;
}
