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
