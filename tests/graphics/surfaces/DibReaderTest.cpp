/*
 * Checks how a DIB's header is read, how large its colour table is taken to be and how its rows
 * become 32-bit pixels. Blocks come from two builders: InfoBlock writes a bare info header with a
 * tail of zeros, so a header can claim more than its bytes hold, while DibBytes writes a complete
 * image from a DibSpec. ReadDibLayout fills a DibLayout that ConvertDibRows then uses with the
 * same bytes, so the conversion tests assert that the read succeeded before they convert.
 */
#include "graphics/surfaces/DibReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "graphics/surfaces/DibBytes.h"
#include "support/CaseName.h"

namespace {

// The pointer looks into the string's own storage, so the string must outlive it and stay
// unchanged.
const uint8_t* At(const std::string& block) { return reinterpret_cast<const uint8_t*>(block.data()); }

// Copies the value's four bytes in memory order, which on Windows is the little-endian order of
// DIB fields: 40 becomes 28 00 00 00.
std::string Word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

struct LayoutCase {
  const char* name;
  int32_t width, height;
  uint16_t bits;
  uint32_t compression, colorsUsed;
  size_t tail;  // bytes after the header
  bool valid;
};

// Writes the 40 bytes of a BITMAPINFOHEADER field by field: three words, two 16-bit fields and six
// more words, 12 + 4 + 24. Negative sizes pass through the casts with their bits unchanged.
std::string InfoBlock(const LayoutCase& c) {
  std::string block = Word(40) + Word(static_cast<uint32_t>(c.width)) + Word(static_cast<uint32_t>(c.height));
  // The explicit length 2 keeps the zero byte, at which a plain C string would end.
  block += std::string("\1\0", 2) + std::string(reinterpret_cast<const char*>(&c.bits), 2);
  block += Word(c.compression) + Word(0) + Word(0) + Word(0) + Word(c.colorsUsed) + Word(0);
  return block + std::string(c.tail, '\0');
}

class PackedDibLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PackedDibLayout, IsTakenOnlyWhenItFitsItsBytes) {
  std::string block = InfoBlock(GetParam());
  DibLayout layout = {};
  ASSERT_EQ(ReadDibLayout(At(block), block.size(), false, &layout), GetParam().valid);
  // A rejected layout has nothing to compare. Leaving here also keeps the INT_MIN case away from
  // the negation below, which would overflow.
  if (!GetParam().valid) return;
  EXPECT_EQ(layout.width, GetParam().width);
  EXPECT_EQ(layout.height, GetParam().height < 0 ? -GetParam().height : GetParam().height);
  EXPECT_EQ(layout.topDown, GetParam().height < 0);
}

// Tails are table plus rows. Three 24-bit pixels take 9 bytes, padded to 12, so two rows need 24
// and 23 fail. Palette8 needs 256 four-byte entries and one 4-byte row; with two colours used, 8 +
// 4 are enough. At 1 bit, both 32767 and 32768 pixels take 4096 bytes a row, so those two cases
// have the bytes they need and differ only in the width limit.
INSTANTIATE_TEST_SUITE_P(
    Table, PackedDibLayout,
    testing::Values(LayoutCase{"BottomUp24", 3, 2, 24, 0, 0, 2 * 12, true},
                    LayoutCase{"TopDown24", 3, -2, 24, 0, 0, 2 * 12, true},
                    LayoutCase{"RowsShortByOne", 3, 2, 24, 0, 0, 2 * 12 - 1, false},
                    LayoutCase{"Palette8", 4, 1, 8, 0, 0, 256 * 4 + 4, true},
                    LayoutCase{"PaletteOfTwoUsed", 4, 1, 8, 0, 2, 2 * 4 + 4, true},
                    LayoutCase{"MoreColoursThanTheDepthHolds", 4, 1, 1, 0, 3, 64, false},
                    LayoutCase{"BitFields32", 1, 1, 32, 3, 0, 12 + 4, true},
                    LayoutCase{"BitFieldsWithoutMasks", 1, 1, 32, 3, 0, 4, false},
                    LayoutCase{"HeightIntMin", 1, INT_MIN, 24, 0, 0, 64, false},
                    LayoutCase{"ZeroWidth", 0, 1, 24, 0, 0, 64, false},
                    LayoutCase{"WiderThanACornerPoint", 32768, 1, 1, 0, 0, 8 + 4096, false},
                    LayoutCase{"WidestCornerPoint", 32767, 1, 1, 0, 0, 8 + 4096, true},
                    LayoutCase{"BitCountSeven", 1, 1, 7, 0, 0, 64, false},
                    LayoutCase{"Compressed", 1, 1, 8, 1, 0, 2048, false}),
    CaseName());

// A .bmp image's pixels start where its file header says, inside the bytes
// and past the header.
TEST(DibFileLayout, TakesThePixelOffsetOnlyInsideTheBytes) {
  DibSpec spec;
  spec.fileHeader = true;
  spec.pixels.assign(6, 0x123456);
  // The default 3 x 2 image at 24 bits gives 14 + 40 + 2 * 12 = 78 bytes, with the pixels at 54.
  std::string file = DibBytes(spec);
  DibLayout layout = {};
  ASSERT_TRUE(ReadDibLayout(At(file), file.size(), true, &layout));
  EXPECT_EQ(layout.bitsOffset, 54u);
  EXPECT_FALSE(ReadDibLayout(At(file), file.size() - 1, true, &layout));
  // Offset 53 falls inside the header, and 55 needs 55 + 24 = 79 of the 78 bytes. 0xFFFFFFF0 + 24
  // wraps to 8 in 32 bits, so a check done in that width would take it.
  for (uint32_t offset : {53u, 55u, 0xFFFFFFF0u}) {
    std::string moved = file;
    // The pixel offset is at byte 10 of the file header, after the two-byte signature, the file
    // size and four reserved bytes.
    moved.replace(10, 4, Word(offset));
    EXPECT_FALSE(ReadDibLayout(At(moved), moved.size(), true, &layout)) << offset;
  }
  // Twenty bytes hold the file header and only 6 bytes of the info header.
  EXPECT_FALSE(ReadDibLayout(At(file), 20, true, &layout));
}

TEST(DibColorTableSize, CountsEntriesByHeaderKind) {
  DibSpec spec;
  spec.bits = 8;
  spec.core = true;
  spec.pixels.assign(6, 0);
  std::string core = DibBytes(spec);
  // The block has no table at all, just 12 header bytes and two 4-byte rows. The size follows from
  // the header: 256 entries of three bytes.
  EXPECT_EQ(DibColorTableSize(At(core), core.size()), 768);
  LayoutCase info = {"", 1, 1, 24, 0, 0, 0, true};
  std::string block = InfoBlock(info);
  EXPECT_EQ(DibColorTableSize(At(block), block.size()), 0);
  info.bits = 4;
  block = InfoBlock(info);
  EXPECT_EQ(DibColorTableSize(At(block), block.size()), 64);
  info.colorsUsed = 3;
  block = InfoBlock(info);
  EXPECT_EQ(DibColorTableSize(At(block), block.size()), 12);
  // Less than a whole header gives 0, although the same block has just given 12.
  EXPECT_EQ(DibColorTableSize(At(block), 20), 0);
  // A count in the header is used as it stands, even past the 16 colours of 4 bits. Times four,
  // these counts outgrow 16 bits, and the last one 32 bits, so the result must be 64 bits wide.
  for (uint32_t used : {16384u, 65536u, 0xFFFFFFFFu}) {
    info.colorsUsed = used;
    block = InfoBlock(info);
    EXPECT_EQ(DibColorTableSize(At(block), block.size()), uint64_t{used} * 4) << used;
  }
}

struct ConvertCase {
  const char* name;
  uint16_t bits;
  bool core, fileHeader, topDown;
};

// The multiplier is odd, so different indices below 2^24 give different colours and a wrong index
// shows up. Index 0 gives 0x102030 and index 1 gives 0x2F4F6F.
uint32_t TableEntry(uint32_t index) { return (index * 0x1F2F3Fu + 0x102030u) & 0xFFFFFF; }

// A 9 by 2 image, so that 1- and 4-bit rows cross a byte, with each pixel's
// expected colour.
DibSpec SpecFor(const ConvertCase& c, std::vector<uint32_t>* expected) {
  DibSpec spec;
  spec.width = 9;
  spec.bits = c.bits;
  spec.core = c.core;
  spec.fileHeader = c.fileHeader;
  spec.topDown = c.topDown;
  uint32_t entries = c.bits <= 8 ? 1u << c.bits : 0;
  for (uint32_t i = 0; i < entries; ++i) spec.table.push_back(TableEntry(i));
  for (uint32_t i = 0; i < 18; ++i) {
    uint32_t color = TableEntry(i * 7);
    if (entries) {
      // Steps of 5 reach each index of a 1- or 4-bit table within the 18 pixels, since 5 shares no
      // factor with 2 or 16.
      spec.pixels.push_back(i * 5 % entries);
      expected->push_back(TableEntry(i * 5 % entries));
    } else if (c.bits == 16) {
      uint32_t r = i % 32, g = (i * 3) % 32, b = 31 - i;
      spec.pixels.push_back(r << 10 | g << 5 | b);
      // Five bits widen by c * 255 / 31, rounded down: 5 becomes 41 and 31 becomes 255.
      expected->push_back((r * 255 / 31) << 16 | (g * 255 / 31) << 8 | (b * 255 / 31));
    } else {
      // The 0xAB in the fourth byte is not in the expected colour, so the conversion has to write
      // 0 there.
      spec.pixels.push_back(color | (c.bits == 32 ? 0xAB000000u : 0));
      expected->push_back(color);
    }
  }
  return spec;
}

class DibConversion : public testing::TestWithParam<ConvertCase> {};

TEST_P(DibConversion, GivesTopDownRowsOfThePixelsColours) {
  std::vector<uint32_t> expected;
  std::string bytes = DibBytes(SpecFor(GetParam(), &expected));
  DibLayout layout = {};
  ASSERT_TRUE(ReadDibLayout(At(bytes), bytes.size(), GetParam().fileHeader, &layout));
  ASSERT_EQ(layout.width, 9);
  ASSERT_EQ(layout.height, 2);
  std::vector<uint32_t> rows(2 * 12, 0xEEEEEEEE);  // rows wider than the image
  ConvertDibRows(At(bytes), layout, reinterpret_cast<uint8_t*>(rows.data()), 12 * 4, 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(rows[y * 12 + x], expected[y * 9 + x]) << x << "," << y;
  // The first pixel past the image in the top row keeps its filler, so a row is written to its
  // width and not to its pitch.
  EXPECT_EQ(rows[9], 0xEEEEEEEEu);
}

// The core cases stay bottom-up: DibBytes records the direction only in the sign of an info
// header's height, so a top-down core image would be read upside down.
INSTANTIATE_TEST_SUITE_P(Table, DibConversion,
                         testing::Values(ConvertCase{"Packed1", 1, false, false, false},
                                         ConvertCase{"Packed4", 4, false, false, false},
                                         ConvertCase{"Packed8", 8, false, false, false},
                                         ConvertCase{"Packed16", 16, false, false, false},
                                         ConvertCase{"Packed24", 24, false, false, false},
                                         ConvertCase{"Packed32TopDown", 32, false, false, true},
                                         ConvertCase{"File1", 1, false, true, false},
                                         ConvertCase{"File4", 4, false, true, false},
                                         ConvertCase{"File8TopDown", 8, false, true, true},
                                         ConvertCase{"File24", 24, false, true, false},
                                         ConvertCase{"File32", 32, false, true, false},
                                         ConvertCase{"CorePacked8", 8, true, false, false},
                                         ConvertCase{"CoreFile4", 4, true, true, false}),
                         CaseName());

// A file's table is what lies between its header and its pixels: indices
// past a short table are black, and a 16-entry core table maps index 0 to
// the file's first three-byte entry.
TEST(DibConversion, ReadsAShortFileTableAndNoFurther) {
  DibSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bits = 4;
  spec.core = true;
  spec.fileHeader = true;
  spec.table = {0x00A1B2C3};
  spec.pixels = {0, 5};
  std::string bytes = DibBytes(spec);
  DibLayout layout = {};
  ASSERT_TRUE(ReadDibLayout(At(bytes), bytes.size(), true, &layout));
  // The pixels start at 14 + 12 + 3 = 29 and the header ends at 26, which leaves three bytes, one
  // core entry, although 4 bits could index sixteen.
  EXPECT_EQ(layout.tableEntries, 1u);
  uint32_t row[2] = {};
  ConvertDibRows(At(bytes), layout, reinterpret_cast<uint8_t*>(row), 8, 4);
  EXPECT_EQ(row[0], 0x00A1B2C3u);
  EXPECT_EQ(row[1], 0u);
}

TEST(DibConversion, ReadsBitFieldMasks) {
  std::string block = Word(40) + Word(2) + Word(1) + std::string("\1\0\x10\0", 4) + Word(3) + Word(0) + Word(0) +
                      Word(0) + Word(0) + Word(0);
  block += Word(0xF800) + Word(0x07E0) + Word(0x001F);  // 5-6-5
  // Each pair is a little-endian word, 0xF800 and 0x07E0, so one channel is full and the others
  // are empty. Full five- and six-bit channels must both widen to 255. The two pixels fill the
  // 4-byte row without padding.
  block += std::string("\x00\xF8\xE0\x07", 4);          // pure red, pure green
  DibLayout layout = {};
  ASSERT_TRUE(ReadDibLayout(At(block), block.size(), false, &layout));
  uint32_t row[2] = {};
  ConvertDibRows(At(block), layout, reinterpret_cast<uint8_t*>(row), 8, 4);
  EXPECT_EQ(row[0], 0x00FF0000u);
  EXPECT_EQ(row[1], 0x0000FF00u);
}

}  // namespace
