#include "app/dragdrop/foreign/ForeignData.h"

#include <cstring>

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kDropFilesHeaderSize = 20;

bool DrawableDepth(uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Colour-table (or mask) bytes that follow the header.
uint64_t TableBytes(bool core, uint32_t headerSize, uint16_t bits, uint32_t compression,
                    uint32_t used) {
  if (core) return bits <= 8 ? (uint64_t{1} << bits) * 3 : 0;
  uint64_t masks = compression == kBitFields && headerSize == kInfoHeaderSize ? 12 : 0;
  if (bits > 8) return masks + uint64_t{used} * 4;
  uint64_t entries = used ? used : uint64_t{1} << bits;
  if (entries > (uint64_t{1} << bits)) return UINT64_MAX;
  return entries * 4;
}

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

bool CheckPackedDib(const uint8_t* block, size_t size, PackedDibLayout* layout) {
  if (!block || size < kCoreHeaderSize) return false;
  uint32_t headerSize = ReadU32(block);
  bool core = headerSize == kCoreHeaderSize;
  if (!core && (headerSize < kInfoHeaderSize || headerSize > size)) return false;
  int64_t width, height;
  uint16_t planes, bits;
  uint32_t compression = kRgb, used = 0;
  if (core) {
    width = ReadU16(block + 4);
    height = ReadU16(block + 6);
    planes = ReadU16(block + 8);
    bits = ReadU16(block + 10);
  } else {
    width = static_cast<int32_t>(ReadU32(block + 4));
    int32_t signedHeight = static_cast<int32_t>(ReadU32(block + 8));
    if (signedHeight == INT32_MIN) return false;
    height = signedHeight < 0 ? -int64_t{signedHeight} : signedHeight;
    planes = ReadU16(block + 12);
    bits = ReadU16(block + 14);
    compression = ReadU32(block + 16);
    used = ReadU32(block + 32);
  }
  if (width <= 0 || height <= 0 || planes != 1 || !DrawableDepth(bits)) return false;
  if (compression != kRgb && !(compression == kBitFields && (bits == 16 || bits == 32))) return false;
  uint64_t table = TableBytes(core, headerSize, bits, compression, used);
  if (table == UINT64_MAX) return false;
  uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  uint64_t offset = uint64_t{headerSize} + table;
  if (offset > size || stride * static_cast<uint64_t>(height) > size - offset) return false;
  if (layout) *layout = {static_cast<int32_t>(width), static_cast<int32_t>(height), bits,
                         static_cast<uint32_t>(offset)};
  return true;
}

DroppedFiles ParseDroppedFiles(const uint8_t* block, size_t size) {
  DroppedFiles files;
  if (!block || size < kDropFilesHeaderSize) return files;
  uint32_t start = ReadU32(block);
  files.wide = ReadU32(block + 16) != 0;
  if (start < kDropFilesHeaderSize || start >= size) return files;
  size_t unitSize = files.wide ? 2 : 1;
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
