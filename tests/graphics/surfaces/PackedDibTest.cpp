// 16-bit pixels widened into 24-bit packed DIBs, and 32-bit surfaces made
// from 24-bit rows.
#include "graphics/surfaces/PackedDib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/surfaces/Drawable.h"

namespace {

uint16_t Pixel555(uint32_t red, uint32_t green, uint32_t blue) {
  return static_cast<uint16_t>(red << 10 | green << 5 | blue);
}

// A locked packed DIB, freed when it goes.
struct LockedDib {
  explicit LockedDib(HGLOBAL block)
      : block(block), header(block ? static_cast<BITMAPINFOHEADER*>(GlobalLock(block)) : nullptr) {}
  ~LockedDib() {
    if (header) GlobalUnlock(block);
    if (block) GlobalFree(block);
  }
  // Blue, green, red of a pixel of a memory row (bottom row first).
  uint32_t Pixel(int32_t x, int32_t row) const {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(header + 1) + row * ((header->biWidth * 3 + 3) & ~3) + 3 * x;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  }
  HGLOBAL block;
  BITMAPINFOHEADER* header;
};

// Each five-bit channel c becomes c x 255 / 31, truncated; a row of an odd
// width is followed by one pixel of padding in the source.
TEST(Dib16ToPackedDib24, WidensEachChannelByItsShareOfThirtyOne) {
  const uint32_t levels[] = {0, 1, 16, 30, 31};
  std::vector<uint16_t> source;
  for (uint32_t v : levels) source.push_back(Pixel555(v, v, v));
  source.push_back(0xFFFF);  // padding, never read
  source.push_back(Pixel555(31, 0, 16));
  source.push_back(Pixel555(0, 8, 0));
  for (int i = 0; i < 4; ++i) source.push_back(0);
  LockedDib dib(Dib16ToPackedDib24(5, 2, reinterpret_cast<const uint8_t*>(source.data())));
  ASSERT_NE(dib.header, nullptr);
  EXPECT_EQ(dib.header->biSize, 40u);
  EXPECT_EQ(dib.header->biWidth, 5);
  EXPECT_EQ(dib.header->biHeight, 2);
  EXPECT_EQ(dib.header->biPlanes, 1);
  EXPECT_EQ(dib.header->biBitCount, 24);
  EXPECT_EQ(dib.header->biCompression, DWORD(BI_RGB));
  EXPECT_EQ(dib.header->biSizeImage, 16u * 2);
  EXPECT_EQ(dib.header->biXPelsPerMeter, 2834);
  EXPECT_EQ(dib.header->biYPelsPerMeter, 2834);
  EXPECT_EQ(GlobalSize(dib.block), 40u + 32);
  const uint32_t widened[] = {0x000000, 0x080808, 0x838383, 0xF6F6F6, 0xFFFFFF};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(dib.Pixel(x, 0), widened[x]) << x;
  EXPECT_EQ(dib.Pixel(0, 1), 0xFF0083u);
  EXPECT_EQ(dib.Pixel(1, 1), 0x004100u);
}

// The DIB is bottom-up: a bottom-up source (height above 0) keeps its rows,
// a top-down one (height below 0) is reversed.
TEST(Dib16ToPackedDib24, KeepsABottomUpSourceAndReversesATopDownOne) {
  const uint16_t source[] = {Pixel555(31, 0, 0), Pixel555(31, 0, 0), Pixel555(0, 0, 31), Pixel555(0, 0, 31)};
  const auto* bits = reinterpret_cast<const uint8_t*>(source);
  LockedDib bottomUp(Dib16ToPackedDib24(2, 2, bits)), topDown(Dib16ToPackedDib24(2, -2, bits));
  ASSERT_TRUE(bottomUp.header && topDown.header);
  EXPECT_EQ(topDown.header->biHeight, 2);
  EXPECT_EQ(bottomUp.Pixel(1, 0), 0xFF0000u);
  EXPECT_EQ(bottomUp.Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(topDown.Pixel(1, 0), 0x0000FFu);
  EXPECT_EQ(topDown.Pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(Dib16ToPackedDib24(0, 2, bits), nullptr);
  EXPECT_EQ(Dib16ToPackedDib24(2, 0, bits), nullptr);
  EXPECT_EQ(Dib16ToPackedDib24(2, 2, nullptr), nullptr);
}

// Rows run top-down and may lie further apart than their pixels need.
TEST(DrawableFromBGR24, MakesAThirtyTwoBitSurfaceOfTheRows) {
  const uint8_t rows[2][8] = {{0x10, 0x20, 0x30, 0x11, 0x21, 0x31, 0xEE, 0xEE},
                              {0x40, 0x50, 0x60, 0x41, 0x51, 0x61, 0xEE, 0xEE}};
  Drawable* surface = DrawableFromBGR24(&rows[0][0], 8, PackPoint(0, 0), PackPoint(2, 2));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Depth(), 32);
  EXPECT_EQ(surface->Width(), 2);
  EXPECT_EQ(surface->Height(), 2);
  int32_t depth, rowBytes;
  uint8_t* bits;
  ASSERT_TRUE(surface->GetBits(&depth, &bits, &rowBytes));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(std::memcmp(bits + y * rowBytes + 4 * x, rows[y] + 3 * x, 3), 0) << x << y;
  surface->DropUse();
  EXPECT_EQ(DrawableFromBGR24(nullptr, 8, PackPoint(0, 0), PackPoint(2, 2)), nullptr);
}

}  // namespace
