#include "graphics/surfaces/DibDrawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/CaseName.h"

namespace {

struct BitsCase {
  const char* name;
  uint16_t bits;
  uint32_t colorsUsed;
  uint32_t compression;
  size_t extra;       // bytes after the header and the rows of a 2 x 2 image
  int64_t expected;   // offset of the rows, -1 for none
};

class PackedDibBits : public testing::TestWithParam<BitsCase> {};

// A 2 x 2 image: rows are four bytes apart at up to 16 bits, eight at 24.
TEST_P(PackedDibBits, LieAfterTheHeaderAndTableWhenTheBlockHoldsThem) {
  const BitsCase& c = GetParam();
  BITMAPINFOHEADER header = {sizeof header, 2, 2, 1, c.bits, c.compression};
  header.biClrUsed = c.colorsUsed;
  size_t rows = c.bits > 16 ? 16 : 8;
  std::vector<uint8_t> block(sizeof header + rows + c.extra);
  std::memcpy(block.data(), &header, sizeof header);
  auto* start = reinterpret_cast<const BITMAPINFOHEADER*>(block.data());
  const uint8_t* found = DibBits(start, block.size());
  if (c.expected < 0)
    EXPECT_EQ(found, nullptr);
  else
    EXPECT_EQ(found - block.data(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PackedDibBits,
    testing::Values(BitsCase{"TrueColourHasNoTable", 24, 0, BI_RGB, 0, 40},
                    BitsCase{"TwoColoursTakeEightBytes", 1, 0, BI_RGB, 8, 48},
                    BitsCase{"BitFieldsTakeTheirThreeMasks", 16, 0, BI_BITFIELDS, 12, 52},
                    BitsCase{"ATableTheBlockLacksGivesNone", 8, 0, BI_RGB, 1023, -1},
                    BitsCase{"AColourCountPastFourGigabytesOfTableGivesNone", 24, 0x40000000, BI_RGB, 0, -1}),
    CaseName());

}  // namespace
