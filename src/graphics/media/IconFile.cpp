/*
 * Reads an icon or cursor file from the outside in, checking each length before anything relies on
 * it. The header gives the entry count, the directory gives each image's size and place, and
 * ReadImage copies one image into its own buffer for FixUp to check and divide up. One bad image
 * fails the whole read. The caller's IconFile is filled in at the very end, so a failure leaves it
 * as it was.
 */
#include "graphics/media/IconFile.h"

#include <cstring>
#include <new>

namespace {

constexpr uint32_t kHeaderBytes = 6;
constexpr uint32_t kEntryBytes = 16;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr int64_t kLargestSide = 32767;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Rows are padded to whole 32-bit words: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8 bytes, 32
// pixels take 4.
uint64_t RowBytes(int64_t width, int64_t bits) { return uint64_t((width * bits + 31) / 32 * 4); }

// The colour table's bytes: the colours-used count, else every entry of a
// palette depth; the three masks after a 40-byte header with bit fields.
uint64_t ColorTableBytes(uint32_t headerSize, uint16_t bits, uint32_t compression, uint32_t used) {
  bool palette = bits <= 8;
  uint64_t table = used ? uint64_t(used) * 4 : palette ? 4ull << bits : 0;
  // Longer headers carry the masks inside themselves, so the 12 bytes are added after a 40-byte
  // one alone.
  if (compression == 3 && headerSize == kInfoHeaderBytes) table += 12;
  return table;
}

// Points the image's parts into its bytes; false when any part leaves them.
bool FixUp(IconImage* image) {
  const uint8_t* bytes = image->bytes.get();
  uint64_t available = image->byteCount;
  if (available >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
    image->png = true;
    return true;
  }
  if (available < kInfoHeaderBytes) return false;
  uint32_t headerSize = U32(bytes);
  int64_t width = static_cast<int32_t>(U32(bytes + 4)), rows = static_cast<int32_t>(U32(bytes + 8));
  uint16_t planes = U16(bytes + 12), bits = U16(bytes + 14);
  uint32_t compression = U32(bytes + 16), used = U32(bytes + 32);
  // The header counts colour rows and AND rows together, so 64 means an icon 32 high; 1, 0 and -1
  // all give 0 here and are refused below.
  int64_t height = rows / 2;
  bool depth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  bool bitFields = compression == 3 && (bits == 16 || bits == 32);
  if (headerSize < kInfoHeaderBytes || headerSize > available || width < 1 || width > kLargestSide ||
      height < 1 || height > kLargestSide || planes != 1 || !depth || (compression != 0 && !bitFields))
    return false;
  // A 32 by 32 image at 32 bits with a 40-byte header and no table has its colours at 40, its AND
  // rows at 40 + 128 * 32 = 4136 and its end at 4136 + 4 * 32 = 4264. The sums are 64 bits wide
  // because the colours-used count alone can push them past 32.
  uint64_t colorAt = headerSize + ColorTableBytes(headerSize, bits, compression, used);
  uint64_t andAt = colorAt + RowBytes(width, bits) * uint64_t(height);
  uint64_t end = andAt + RowBytes(width, 1) * uint64_t(height);
  if (end > available) return false;
  image->width = static_cast<int32_t>(width);
  image->height = static_cast<int32_t>(height);
  image->bitsPerPixel = planes * bits;
  image->header = bytes;
  image->colorBits = bytes + colorAt;
  image->andBits = bytes + andAt;
  return true;
}

bool ReadImage(IconFileSource* source, const uint8_t* entry, IconImage* image) {
  uint32_t count = U32(entry + 8), offset = U32(entry + 12);
  uint64_t size = source->Size();
  // Testing the offset first keeps size - offset from wrapping below zero.
  if (offset > size || count > size - offset) return false;
  image->bytes.reset(new (std::nothrow) uint8_t[count ? count : 1]);
  image->byteCount = count;
  return image->bytes && source->ReadAt(offset, image->bytes.get(), count) && FixUp(image);
}

}  // namespace

bool ReadIconFile(IconFileSource* source, IconFile* file, bool cursors) {
  uint8_t header[kHeaderBytes];
  if (!source || !source->ReadAt(0, header, kHeaderBytes) || U16(header) != 0) return false;
  uint16_t type = U16(header + 2);
  if (type != 1 && !(cursors && type == 2)) return false;
  uint32_t count = U16(header + 4);
  uint64_t directoryBytes = uint64_t(count) * kEntryBytes;
  // The header was read in full, so the size is at least 6 and the subtraction does not wrap.
  if (directoryBytes > source->Size() - kHeaderBytes) return false;
  std::unique_ptr<uint8_t[]> directory(new (std::nothrow) uint8_t[directoryBytes + 1]);
  std::unique_ptr<IconImage[]> images(new (std::nothrow) IconImage[count + 1]);
  if (!directory || !images || !source->ReadAt(kHeaderBytes, directory.get(), uint32_t(directoryBytes)))
    return false;
  // Each image is read into bytes of its own, so entries naming the same
  // bytes over and over would make a small file take any amount of memory:
  // together they may hold no more than the file after its directory.
  uint64_t imageBytes = 0;
  for (uint32_t i = 0; i < count; ++i) imageBytes += U32(directory.get() + i * kEntryBytes + 8);
  if (imageBytes > source->Size() - kHeaderBytes - directoryBytes) return false;
  for (uint32_t i = 0; i < count; ++i)
    if (!ReadImage(source, directory.get() + i * kEntryBytes, &images[i])) return false;
  file->count = count;
  file->images = std::move(images);
  return true;
}
