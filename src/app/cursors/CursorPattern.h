#pragma once
// Bit-pattern cursors: the 68-byte record of the library's patterns and of the
// application's cursor resources, and the 32 x 32 planes made from it. Plain
// C++, so the record's decoder also builds natively for fuzzing.
#include <cstdint>

constexpr uint32_t kCursorRecordSize = 68;
constexpr uint32_t kCursorSide = 32;
constexpr uint32_t kCursorPlaneBytes = kCursorSide * kCursorSide / 8;

// 16 rows of 16 pixels, the leftmost pixel in the high bit of each word.
struct CursorPattern {
  uint16_t image[16];
  uint16_t mask[16];
  uint16_t hotV;
  uint16_t hotH;
};

enum class HotSpotOrder { kLittleEndian, kBigEndian };

// The pattern of a record; false, reading nothing, for a null record or one
// shorter than 68 bytes. Nothing past the 68th byte is read.
bool DecodeCursorRecord(const uint8_t* record, uint32_t size, HotSpotOrder order,
                        CursorPattern* pattern);

// The AND and XOR planes of a 32 x 32 cursor (rows of four bytes): the
// pattern in the top-left corner, everything else transparent. Mask 1 with
// image 1 is black, with image 0 white; mask 0 is transparent (image 1 there
// inverts the screen).
struct CursorPlanes {
  uint8_t andPlane[kCursorPlaneBytes];
  uint8_t xorPlane[kCursorPlaneBytes];
};
CursorPlanes MakeCursorPlanes(const CursorPattern& pattern);
