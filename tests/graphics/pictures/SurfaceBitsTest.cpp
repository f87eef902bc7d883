/*
 * Tests the pixel routines that work directly on raw surface memory: get, set, seed fill and
 * channel transform. Rows supplies a zeroed buffer and the SurfaceBits that describes it, so a
 * test can check both the colours read back and the bytes stored. Comparing the whole buffer
 * before and after a call also shows stray writes into the spare bytes between rows. The seed fill
 * is checked against a separate breadth-first walk over a maze at depths 16, 24 and 32.
 */
#include "graphics/pictures/SurfaceBits.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.h"

namespace {

// Rows of a surface of the depth, with two spare bytes after each so that a
// row's end is not the next row's start.
struct Rows {
  // A row takes width * depth / 8 + 2 bytes, so 3 pixels at 32 bits take 14. Everything starts at
  // 0, which reads as black.
  Rows(int32_t width, int32_t height, int32_t depth, bool alpha = false)
      : bytes(size_t((width * (depth / 8) + 2) * height), 0) {
    surface = {bytes.data(), width, height, width * (depth / 8) + 2, depth, alpha};
  }
  std::vector<uint8_t> bytes;
  // Points into bytes, so a copied Rows would still describe the buffer of the one it was copied
  // from, and bytes must not be resized.
  SurfaceBits surface;
};

// One pixel value, what it reads back as, and its depth / 8 bytes in memory order.
struct PixelCase {
  const char* name;
  int32_t depth;
  bool alpha;
  uint32_t written, read;
  std::vector<uint8_t> stored;
};

class SurfacePixel : public testing::TestWithParam<PixelCase> {};

TEST_P(SurfacePixel, IsStoredInTheDepthsLayoutAndReadBack) {
  const PixelCase& c = GetParam();
  Rows rows(3, 2, c.depth, c.alpha);
  SurfaceSetPixel(rows.surface, 1, 1, c.written);
  EXPECT_EQ(SurfaceGetPixel(rows.surface, 1, 1), c.read);
  // Pixel (1,1) starts one row and one pixel in: at 24 bits a row is 3 * 3 + 2 = 11 bytes, so it
  // starts at byte 14.
  const uint8_t* p = rows.bytes.data() + rows.surface.rowBytes + c.depth / 8;
  EXPECT_EQ(std::vector<uint8_t>(p, p + c.depth / 8), c.stored);
  // Column 3 falls on the spare bytes and must count as outside, although the memory exists.
  EXPECT_EQ(SurfaceGetPixel(rows.surface, 3, 1), 0u);
}

// At 24 and 32 bits blue comes first. With an alpha channel the fourth byte is 255 minus the alpha
// component, so 0x80 is stored as 0x7F; without one it is 0xFF. At 16 bits red sits in bits 10 to
// 14, so full red is 0x7C00, stored low byte first.
INSTANTIATE_TEST_SUITE_P(
    Table, SurfacePixel,
    testing::Values(PixelCase{"Opaque32", 32, false, 0x00112233, 0x00112233, {0x33, 0x22, 0x11, 0xFF}},
                    PixelCase{"Opaque32DropsAlpha", 32, false, 0x80112233, 0x00112233, {0x33, 0x22, 0x11, 0xFF}},
                    PixelCase{"Alpha32", 32, true, 0x80112233, 0x80112233, {0x33, 0x22, 0x11, 0x7F}},
                    PixelCase{"Bits24", 24, false, 0x00A1B2C3, 0x00A1B2C3, {0xC3, 0xB2, 0xA1}},
                    PixelCase{"Bits16White", 16, false, 0x00FFFFFF, 0x00F8F8F8, {0xFF, 0x7F}},
                    PixelCase{"Bits16Red", 16, false, 0x00FF0000, 0x00F80000, {0x00, 0x7C}}),
    CaseName());

TEST(SurfacePixel, OutsideReadsZeroAndWritesNothing) {
  Rows rows(3, 2, 32);
  std::vector<uint8_t> before = rows.bytes;
  // One step past each edge of the 3 x 2 surface: left, right, top and bottom.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    SurfaceSetPixel(rows.surface, x, y, 0x00FFFFFF);
    EXPECT_EQ(SurfaceGetPixel(rows.surface, x, y), 0u);
  }
  EXPECT_EQ(rows.bytes, before);
}

// A maze drawn in text: '#' walls, '.' open; the fill from the seed must
// reach exactly what a breadth-first walk over open cells reaches.
const char* const kMaze[] = {
    "..#.........#.......",
    ".##.#######.#.#####.",
    ".#..#.....#.#.#...#.",
    ".#.##.###.#.#.#.#.#.",
    ".#....#...#...#.#...",
    ".######.###########.",
    "......#.#.....#.....",
    "#####.#.#.###.#.###.",
    "#.....#...#.#.#...#.",
    "#.#########.#.###.##",
    "#...........#.......",
};

// Neighbours are queued unchecked, and a cell is tested when it is taken out, which drops those
// outside, walls and cells already done. The '*' doubles as the visited mark, so the walk ends.
// The range tests must come before the cell is indexed.
std::vector<std::string> ReferenceFill(int x, int y) {
  std::vector<std::string> out(std::begin(kMaze), std::end(kMaze));
  std::deque<std::pair<int, int>> open = {{x, y}};
  while (!open.empty()) {
    auto [cx, cy] = open.front();
    open.pop_front();
    if (cy < 0 || cy >= int(out.size()) || cx < 0 || cx >= int(out[0].size()) || out[cy][cx] != '.') continue;
    out[cy][cx] = '*';
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back({cx + dx, cy + dy});
  }
  return out;
}

class SeedFillDepth : public testing::TestWithParam<int32_t> {};

TEST_P(SeedFillDepth, FillsTheMazeAsABreadthFirstWalkDoes) {
  int32_t width = 20, height = 11;
  Rows rows(width, height, GetParam());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SurfaceSetPixel(rows.surface, x, y, kMaze[y][x] == '#' ? 0 : 0x00FFFFFF);
  // The seed is the open bottom right corner. The open cells down the left edge, such as (0,0),
  // are walled off from it and must stay white.
  ASSERT_TRUE(SurfaceSeedFill(rows.surface, 19, 10, 0x00FF0000));
  std::vector<std::string> expected = ReferenceFill(19, 10);
  // At 16 bits the low three bits of each channel are lost, so the colours to look for are the
  // rounded ones.
  uint32_t red = GetParam() == 16 ? 0x00F80000 : 0x00FF0000;
  uint32_t white = GetParam() == 16 ? 0x00F8F8F8 : 0x00FFFFFF;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = SurfaceGetPixel(rows.surface, x, y);
      // A '?' marks a colour that is none of the three, so a failed row shows where the fill went
      // wrong.
      row += pixel == red ? '*' : pixel == white ? '.' : pixel == 0 ? '#' : '?';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, SeedFillDepth, testing::Values(16, 24, 32));

// Old and new colour are equal here, a case in which a fill that knows its finished pixels by
// colour alone could go on for ever. A filled pixel would show in the bytes, as its fourth would
// turn from 0xFF to 0x80.
TEST(SeedFill, OfTheSeedsOwnColourChangesNothing) {
  Rows rows(4, 4, 32);
  for (int i = 0; i < 16; ++i) SurfaceSetPixel(rows.surface, i % 4, i / 4, 0x00102030);
  std::vector<uint8_t> before = rows.bytes;
  EXPECT_TRUE(SurfaceSeedFill(rows.surface, 1, 1, 0x80102030));  // the alpha component is left out
  EXPECT_EQ(rows.bytes, before);
}

TEST(SeedFill, FromACornerFillsASingleColourSurfaceWholeAndRefusesASeedOutside) {
  Rows rows(64, 48, 24);
  ASSERT_TRUE(SurfaceSeedFill(rows.surface, 0, 0, 0x00ABCDEF));
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(SurfaceGetPixel(rows.surface, x, y), 0x00ABCDEFu) << x << "," << y;
  std::vector<uint8_t> before = rows.bytes;
  // These seeds lie one step past the right edge and one above the top. Black is used so that a
  // fill that ran would change the buffer.
  EXPECT_FALSE(SurfaceSeedFill(rows.surface, 64, 0, 0));
  EXPECT_FALSE(SurfaceSeedFill(rows.surface, 0, -1, 0));
  EXPECT_EQ(rows.bytes, before);
}

// Without the alpha channel a fill stores the colour's four bytes; with it,
// the fourth byte is 255 minus the alpha component.
TEST(SeedFill, WritesTheFourthByteAsItsPictureKeepsIt) {
  for (bool alpha : {false, true}) {
    Rows rows(2, 1, 32, alpha);
    ASSERT_TRUE(SurfaceSeedFill(rows.surface, 0, 0, 0x40112233));
    EXPECT_EQ(rows.bytes[3], alpha ? 0xBF : 0x40);
    // Byte 6 is the red of the second pixel, which shows that the fill went past its seed.
    EXPECT_EQ(rows.bytes[4 + 2], 0x11);
  }
}

TEST(SurfaceTransform, LooksUpEachChannelAndKeepsTheFourthByte) {
  int32_t invert[256], identity[256], halve[256];
  // The invert entries carry 0x77 above their low byte, so the results hold only if a lookup keeps
  // just the low byte.
  for (int i = 0; i < 256; ++i) invert[i] = 0x7700 + 255 - i, identity[i] = i, halve[i] = i / 2;
  Rows rows(2, 2, 32);
  SurfaceSetPixel(rows.surface, 1, 1, 0x00102030);
  SurfaceTransformRGB(rows.surface, invert, identity, halve);
  // Each channel goes through its own map: red 0x10 becomes 0xEF, green 0x20 stays, and blue 0x30
  // is halved to 0x18.
  EXPECT_EQ(SurfaceGetPixel(rows.surface, 1, 1), 0x00EF2018u);
  EXPECT_EQ(SurfaceGetPixel(rows.surface, 0, 0), 0x00FF0000u);
  // Byte 7 of the second row is the fourth byte of pixel (1,1), set to 0xFF by the pixel write and
  // not passed through a map.
  EXPECT_EQ(rows.bytes[rows.surface.rowBytes + 7], 0xFF);

  Rows rgb(3, 1, 24);
  SurfaceSetPixel(rgb.surface, 2, 0, 0x00405060);
  std::vector<uint8_t> before = rgb.bytes;
  SurfaceTransformRGB(rgb.surface, identity, identity, identity);
  EXPECT_EQ(rgb.bytes, before);
  SurfaceTransformRGB(rgb.surface, invert, invert, invert);
  EXPECT_EQ(SurfaceGetPixel(rgb.surface, 2, 0), 0x00BFAF9Fu);
  EXPECT_EQ(rgb.bytes[9], 0);  // the spare bytes after the row stay
}

}  // namespace
