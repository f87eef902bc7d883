/*
 * Reads the layout of a DIB from raw bytes and converts its rows to 24- or 32-bit pixels.
 * ReadDibLayout takes either a .bmp image or a packed DIB, and both go through the same steps:
 * read the header, check the shape, place the masks, and check that the rows fit. The resulting
 * layout holds offsets into the same bytes. ConvertDibRows trusts those offsets without checking
 * again, so it must get the bytes and layout of a successful read.
 */
#include "graphics/surfaces/DibReader.h"

#include <cstring>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kMaxTableEntries = 256;

// Assembled byte by byte, so neither alignment nor the machine's byte order matters.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The header fields that decide the layout, from a core or an info header.
struct DibHeader {
  uint32_t size;
  int64_t width, height;
  uint16_t planes, bits;
  uint32_t compression = kRgb, used = 0;
};

bool ReadHeader(const uint8_t* header, uint64_t available, DibHeader* out) {
  if (available < 4) return false;
  out->size = ReadU32(header);
  // The claimed size is checked against the available bytes before any later field is read.
  if (out->size > available) return false;
  if (out->size == kCoreHeaderSize) {
    out->width = ReadU16(header + 4);
    out->height = ReadU16(header + 6);
    out->planes = ReadU16(header + 8);
    out->bits = ReadU16(header + 10);
    return true;
  }
  // Sizes other than 12 that are below 40 are refused, since the fields below reach up to byte 36.
  if (out->size < kInfoHeaderSize) return false;
  // Going through int32_t keeps the sign, and a negative height later means top-down rows.
  out->width = static_cast<int32_t>(ReadU32(header + 4));
  out->height = static_cast<int32_t>(ReadU32(header + 8));
  out->planes = ReadU16(header + 12);
  out->bits = ReadU16(header + 14);
  out->compression = ReadU32(header + 16);
  out->used = ReadU32(header + 32);
  return true;
}

bool FillShape(const DibHeader& header, DibLayout* layout) {
  // The 64-bit height lets even the lowest 32-bit value be negated without overflow.
  int64_t rows = header.height < 0 ? -header.height : header.height;
  if (header.width <= 0 || rows <= 0 || header.width > kLargestSurfaceSide || rows > kLargestSurfaceSide ||
      header.planes != 1 || !IsDrawableDepth(header.bits))
    return false;
  // Bit fields count only at 16 and 32 bits; run-length and other compressed forms are refused
  // below.
  bool bitFields = header.compression == kBitFields && (header.bits == 16 || header.bits == 32);
  if (header.compression != kRgb && !bitFields) return false;
  layout->width = static_cast<int32_t>(header.width);
  layout->height = static_cast<int32_t>(rows);
  layout->topDown = header.height < 0;
  layout->bitCount = header.bits;
  layout->bitFields = bitFields;
  // Rows are padded to four bytes: 10 pixels at 4 bits are 40 bits, which take 8 bytes.
  layout->rowBytes = static_cast<uint32_t>((header.width * header.bits + 31) / 32 * 4);
  return true;
}

// Masks of a 16- or 32-bit image: those the header or its tail gives with bit
// fields, else 5-5-5 and 8-8-8.
void FillMasks(const uint8_t* masks, DibLayout* layout) {
  static const uint32_t kFive[3] = {0x7C00, 0x03E0, 0x001F};
  static const uint32_t kEight[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  // The masks are kept in the order red, green, blue, which ConvertMaskedRow relies on.
  for (int i = 0; i < 3; ++i)
    layout->masks[i] = masks ? ReadU32(masks + 4 * i) : layout->bitCount == 16 ? kFive[i] : kEight[i];
}

bool RowsFit(uint64_t size, DibLayout* layout, uint64_t bitsOffset) {
  uint64_t rowsBytes = uint64_t{layout->rowBytes} * static_cast<uint64_t>(layout->height);
  // Testing the offset first keeps the subtraction from wrapping below zero.
  if (bitsOffset > size || rowsBytes > size - bitsOffset) return false;
  layout->bitsOffset = static_cast<uint32_t>(bitsOffset);
  return true;
}

// Info headers of 40 bytes keep their bit-field masks after the header;
// longer ones inside it.
bool PlaceMasks(const uint8_t* bytes, uint64_t size, uint64_t headerAt, const DibHeader& header,
                DibLayout* layout, uint64_t* tableAt) {
  *tableAt = headerAt + header.size;
  if (!layout->bitFields) {
    FillMasks(nullptr, layout);
    return true;
  }
  // In a .bmp image with a 40-byte header the masks start at 14 + 40 = 54 and the table moves to
  // 66. A longer header holds them at its own byte 40, so it must be at least 52 bytes long and
  // the table stays right behind it.
  uint64_t masksAt = header.size == kInfoHeaderSize ? *tableAt : headerAt + kInfoHeaderSize;
  if (masksAt + 12 > size || (header.size > kInfoHeaderSize && header.size < kInfoHeaderSize + 12)) return false;
  FillMasks(bytes + masksAt, layout);
  if (header.size == kInfoHeaderSize) *tableAt += 12;
  return true;
}

bool ReadPacked(const uint8_t* bytes, uint64_t size, DibLayout* layout) {
  DibHeader header;
  uint64_t tableAt;
  // The order matters: FillShape sets the bitFields flag and depth that PlaceMasks reads.
  if (!ReadHeader(bytes, size, &header) || !FillShape(header, layout) ||
      !PlaceMasks(bytes, size, 0, header, layout, &tableAt))
    return false;
  bool core = header.size == kCoreHeaderSize;
  uint64_t entries = 0;
  if (header.bits <= 8) {
    uint64_t full = uint64_t{1} << header.bits;
    // A count of 0 means a full table, and core headers have no count. A 4-bit image that claims
    // 20 entries is refused, as its pixels can name only 16.
    entries = core || header.used == 0 ? full : header.used;
    if (entries > full) return false;
  } else if (!core) {
    entries = header.used;  // an optional palette for palette devices
  }
  uint32_t entrySize = core ? 3 : 4;
  layout->tableOffset = static_cast<uint32_t>(tableAt);
  layout->tableEntrySize = entrySize;
  // Deeper images report no table, but the bytes of their optional palette are still skipped to
  // reach the pixels. An 8-bit info-header DIB with a count of 0 has its rows at 40 + 256 * 4 =
  // 1064.
  layout->tableEntries = header.bits <= 8 ? static_cast<uint32_t>(entries) : 0;
  return RowsFit(size, layout, tableAt + entries * entrySize);
}

// A .bmp image: its colour table is what lies between the header and the
// pixels its file header points at.
bool ReadFile(const uint8_t* bytes, uint64_t size, DibLayout* layout) {
  if (size < kFileHeaderSize) return false;
  uint64_t bitsOffset = ReadU32(bytes + 10);
  DibHeader header;
  uint64_t tableAt;
  // An offset below tableAt is refused, which also keeps the subtraction for the entry count from
  // wrapping.
  if (!ReadHeader(bytes + kFileHeaderSize, size - kFileHeaderSize, &header) || !FillShape(header, layout) ||
      !PlaceMasks(bytes, size, kFileHeaderSize, header, layout, &tableAt) || bitsOffset < tableAt)
    return false;
  uint32_t entrySize = header.size == kCoreHeaderSize ? 3 : 4;
  // The header's own count is not used here: a 4-bit image with its table at 54 and pixels at 118
  // has (118 - 54) / 4 = 16 entries.
  uint64_t entries = header.bits <= 8 ? (bitsOffset - tableAt) / entrySize : 0;
  layout->tableOffset = static_cast<uint32_t>(tableAt);
  layout->tableEntrySize = entrySize;
  layout->tableEntries = static_cast<uint32_t>(entries < kMaxTableEntries ? entries : kMaxTableEntries);
  return RowsFit(size, layout, bitsOffset);
}

// Blue, green, red of a table entry; black past the table.
uint32_t TableColor(const uint8_t* bytes, const DibLayout& layout, uint32_t index) {
  // Pixels can name entries that a short table lacks, so this check bounds the read for each
  // pixel.
  if (index >= layout.tableEntries) return 0;
  const uint8_t* entry = bytes + layout.tableOffset + index * layout.tableEntrySize;
  return uint32_t{entry[0]} | uint32_t{entry[1]} << 8 | uint32_t{entry[2]} << 16;
}

// One channel of a masked pixel, widened to eight bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t top = 0;  // the largest value the mask holds, after the shift

  explicit Channel(uint32_t m) : mask(m) {
    // A mask of 0 has no lowest set bit, and the loop below would never end. For 0x03E0 the loop
    // gives shift 5 and top 31.
    if (!m) return;
    while (!(m & 1)) {
      m >>= 1;
      ++shift;
    }
    top = m;
  }
  uint32_t Of(uint32_t pixel) const {
    if (!top) return 0;
    // The masked value never exceeds top, so the result stays within 0 to 255 and callers can join
    // channels by shifting. With mask 0x03E0, pixel 0x0200 gives 16, and 16 * 255 / 31 = 131. The
    // 64-bit product leaves room for masks up to 32 bits wide.
    uint64_t value = (pixel & mask) >> shift;
    return static_cast<uint32_t>(value * 255 / top);
  }
};

// Where a row's converted pixels go: blue, green, red and, at four bytes a
// pixel, a fourth byte of 0.
struct RowWriter {
  uint8_t* out;
  uint32_t pixelBytes;
  void Put(int32_t x, uint32_t bgr) const {
    uint8_t* p = out + size_t(x) * pixelBytes;
    p[0] = static_cast<uint8_t>(bgr);
    p[1] = static_cast<uint8_t>(bgr >> 8);
    p[2] = static_cast<uint8_t>(bgr >> 16);
    if (pixelBytes == 4) p[3] = 0;
  }
};

void ConvertIndexedRow(const uint8_t* bytes, const DibLayout& layout, const uint8_t* row, const RowWriter& out) {
  int bits = layout.bitCount;
  uint32_t perByte = 8 / bits, valueMask = (1u << bits) - 1;
  for (int32_t x = 0; x < layout.width; ++x) {
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0,
    // both from the same byte.
    uint32_t shift = 8 - bits * (x % perByte + 1);
    out.Put(x, TableColor(bytes, layout, (row[x / perByte] >> shift) & valueMask));
  }
}

void ConvertMaskedRow(const DibLayout& layout, const uint8_t* row, const RowWriter& out) {
  // Shift and top are worked out once a row rather than for each pixel.
  Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
  int bytesPerPixel = layout.bitCount / 8;
  for (int32_t x = 0; x < layout.width; ++x) {
    const uint8_t* p = row + x * bytesPerPixel;
    uint32_t pixel = bytesPerPixel == 2 ? ReadU16(p) : ReadU32(p);
    out.Put(x, blue.Of(pixel) | green.Of(pixel) << 8 | red.Of(pixel) << 16);
  }
}

void ConvertRow(const uint8_t* bytes, const DibLayout& layout, const uint8_t* row, const RowWriter& out) {
  if (layout.bitCount <= 8) {
    ConvertIndexedRow(bytes, layout, row, out);
  } else if (layout.bitCount == 24) {
    // The file already stores blue, green, red, so the bytes keep their order.
    for (int32_t x = 0; x < layout.width; ++x)
      out.Put(x, uint32_t{row[3 * x]} | uint32_t{row[3 * x + 1]} << 8 | uint32_t{row[3 * x + 2]} << 16);
  } else if (layout.bitCount == 32 && !layout.bitFields) {
    // Put drops the fourth source byte and writes 0 in its place when the output has four bytes a
    // pixel.
    for (int32_t x = 0; x < layout.width; ++x) out.Put(x, ReadU32(row + 4 * x));
  } else {
    // Reached by 16-bit images, with or without bit fields, and by 32-bit images with them.
    ConvertMaskedRow(layout, row, out);
  }
}

}  // namespace

// The layout is cleared first and filled step by step, so after false it may be partly filled and
// must not be used.
bool ReadDibLayout(const uint8_t* bytes, size_t size, bool fileHeader, DibLayout* layout) {
  if (!bytes || !layout) return false;
  *layout = {};
  return fileHeader ? ReadFile(bytes, size, layout) : ReadPacked(bytes, size, layout);
}

// Gives the table's size in bytes from the header alone; bit-field masks are not counted. An info
// header's count wins at any depth, otherwise a 4-bit image gives 4 << 4 = 64 bytes.
uint64_t DibColorTableSize(const uint8_t* header, size_t size) {
  DibHeader fields;
  if (!header || !ReadHeader(header, size, &fields)) return 0;
  bool palette = fields.bits == 1 || fields.bits == 4 || fields.bits == 8;
  if (fields.size == kCoreHeaderSize) return palette ? 3u << fields.bits : 0;
  if (fields.used) return uint64_t{fields.used} * 4;
  return palette ? 4u << fields.bits : 0;
}

void ConvertDibRows(const uint8_t* bytes, const DibLayout& layout, uint8_t* rows, size_t rowBytes,
                    uint32_t pixelBytes) {
  for (int32_t y = 0; y < layout.height; ++y) {
    // Output rows run top down, so a bottom-up source is read from its last stored row: with 3
    // rows, output row 0 comes from source row 2.
    int32_t sourceRow = layout.topDown ? y : layout.height - 1 - y;
    const uint8_t* row = bytes + layout.bitsOffset + size_t{layout.rowBytes} * sourceRow;
    // The parameter rowBytes is the stride of the output, while layout.rowBytes is that of the
    // source; the caller's buffer must hold rowBytes for each row of the layout's height.
    ConvertRow(bytes, layout, row, RowWriter{rows + rowBytes * y, pixelBytes});
  }
}
