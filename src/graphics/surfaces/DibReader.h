#pragma once
// Packed DIBs and .bmp file images from outside the library (resources, the
// clipboard, drops, metafile records) are read through this header: bounds
// only, no Windows calls, so it also builds natively for fuzzing.
#include <cstddef>
#include <cstdint>

// Sides of a surface are 16-bit corner points.
constexpr int32_t kLargestSurfaceSide = 32767;

// 1, 4, 8, 16, 24 and 32 bits per pixel.
inline bool IsDrawableDepth(int32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Where a DIB keeps its parts, all of them inside the bytes read.
struct DibLayout {
  int32_t width;
  int32_t height;  // rows, whichever way they run
  bool topDown;
  uint16_t bitCount;      // 1, 4, 8, 16, 24 or 32
  bool bitFields;         // 16 or 32 bits with channel masks
  uint32_t masks[3];      // red, green, blue; 5-5-5 or 8-8-8 without bit fields
  uint32_t tableOffset;   // first colour-table entry
  uint32_t tableEntries;  // at most 256, each tableEntrySize bytes
  uint32_t tableEntrySize;  // 4, or 3 after a core header
  uint32_t bitsOffset;      // first pixel row, from the start of the bytes
  uint32_t rowBytes;        // source rows are padded to four bytes
};

// Whether the bytes hold a whole uncompressed (or bit-field) DIB of a
// drawable depth: a packed DIB (core or info header, colour table, pixels) or,
// with `fileHeader`, a .bmp image whose 14-byte file header gives the offset
// of its pixels. Sides above kLargestSurfaceSide, a zero side, planes other
// than 1, other compressions and anything that does not fit give false.
bool ReadDibLayout(const uint8_t* bytes, size_t size, bool fileHeader, DibLayout* layout);

// Byte size of the colour table that follows a packed DIB header: a core
// header's three-byte entries at 1, 4 or 8 bits; for an info header its
// colours-used count, else the entries of 1, 4 or 8 bits (0 for other depths);
// 0 for a header shorter than its own size field claims. Wide enough for any
// colours-used count a header can hold.
uint64_t DibColorTableSize(const uint8_t* header, size_t size);

// Writes the DIB's pixels as top-down rows of blue, green, red (and, with
// `pixelBytes` 4, a fourth byte of 0) at `rows`, `rowBytes` apart; palette
// indices past the table give black.
void ConvertDibRows(const uint8_t* bytes, const DibLayout& layout, uint8_t* rows, size_t rowBytes,
                    uint32_t pixelBytes);
