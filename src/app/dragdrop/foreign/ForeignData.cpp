/*
 * Finds text lengths, file paths and the Mac type prefix in raw blocks. Sizes bound every read,
 * and results are lengths or offsets into the caller's block, so nothing is copied.
 */
#include "app/dragdrop/foreign/ForeignData.h"

#include <cstring>

namespace {

// Assembled byte by byte as little-endian, so p needs no alignment.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

constexpr uint32_t kDropFilesHeaderSize = 20;

}  // namespace

size_t NarrowTextLength(const uint8_t* block, size_t size) {
  if (!block) return 0;
  const void* zero = std::memchr(block, 0, size);
  return zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - block) : size;
}

size_t WideTextUnits(const uint8_t* block, size_t size) {
  if (!block) return 0;
  size_t units = size / 2;
  for (size_t i = 0; i < units; ++i)
    if (block[2 * i] == 0 && block[2 * i + 1] == 0) return i;
  return units;
}

DroppedFiles ParseDroppedFiles(const uint8_t* block, size_t size) {
  DroppedFiles files;
  if (!block || size < kDropFilesHeaderSize) return files;
  uint32_t start = ReadU32(block);
  files.wide = ReadU32(block + 16) != 0;
  // The first path may neither overlap the header nor begin at or past the block's end.
  if (start < kDropFilesHeaderSize || start >= size) return files;
  size_t unitSize = files.wide ? 2 : 1;
  // A narrow block of 26 bytes with "ab", "c" and the empty path from offset 20 yields {20, 2} and
  // {23, 1}, then stops at 25.
  for (size_t at = start; at + unitSize <= size;) {
    size_t units = files.wide ? WideTextUnits(block + at, size - at) : NarrowTextLength(block + at, size - at);
    if (at + (units + 1) * unitSize > size) break;  // not terminated inside the block
    if (units == 0) break;                           // the empty path that ends the list
    files.paths.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(units)});
    at += (units + 1) * unitSize;
  }
  return files;
}

bool SplitMacDragData(const uint8_t* block, size_t size, uint32_t* dataOffset) {
  if (!block || size < 4) return false;
  if (dataOffset) *dataOffset = 4;
  return true;
}
