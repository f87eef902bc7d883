#pragma once
// The clipboard and drop code read blocks written by other programs through this header:
// bounds only, no Windows calls, so it also builds natively for fuzzing.
#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes of narrow text in a block: up to the first zero byte, else the whole block.
size_t NarrowTextLength(const uint8_t* block, size_t size);
// UTF-16 units in a block: up to the first zero unit, else every whole unit
// (a trailing odd byte is ignored).
size_t WideTextUnits(const uint8_t* block, size_t size);

// Where a packed DIB keeps its parts, all inside its block.
struct PackedDibLayout {
  int32_t width;
  int32_t height;  // rows, whichever way they run
  uint16_t bitCount;
  uint32_t bitsOffset;  // from the start of the block
};
// Whether the block holds a whole uncompressed (or bit-field) packed DIB of a
// drawable depth: a core or info header, a positive width, a height that is
// neither 0 nor INT32_MIN, 1, 4, 8, 16, 24 or 32 bits, one plane, and the
// colour table, masks and rows inside the block.
bool CheckPackedDib(const uint8_t* block, size_t size, PackedDibLayout* layout);

// One path of a dropped-files block.
struct DroppedPath {
  uint32_t offset;  // bytes from the start of the block
  uint32_t units;   // characters (wide) or bytes (narrow), without the terminator
};
struct DroppedFiles {
  bool wide = false;
  std::vector<DroppedPath> paths;
};
// The paths of a DROPFILES block: its 20-byte header, `pFiles` inside the
// block, then terminated paths up to an empty one. A path that the block does
// not terminate is not taken, nor is anything after it; paths are read whole,
// whatever their length.
DroppedFiles ParseDroppedFiles(const uint8_t* block, size_t size);

// The private drag string of Mac data: a four-byte type, then the bytes.
// False for fewer than four bytes.
bool SplitMacDragData(const uint8_t* block, size_t size, uint32_t* dataOffset);
