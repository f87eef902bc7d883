// Masked pictures on printers that cannot blend: drawn over white paper
// inside a clip of their visible pixels, through the target's mapping.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "graphics/surfaces/PaperCopy.h"
#include "support/ReferenceImage.h"

namespace {

// A 32-bit DIB section, bottom-up unless asked, and where its bits are.
HBITMAP Dib(int32_t width, int32_t height, uint32_t** bits) {
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB};
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
}

TEST(PaperCopy, DrawsOverWhiteOnlyWhereThePictureIsVisible) {
  // One row, premultiplied 0xAARRGGBB: opaque red, blue at half alpha,
  // wholly transparent (colour bits that must not show), opaque black.
  uint32_t* source = nullptr;
  HBITMAP picture = Dib(4, 1, &source);
  ASSERT_NE(picture, nullptr);
  const uint32_t row[4] = {0xFFFF0000, 0x80000080, 0x00123456, 0xFF000000};
  for (int i = 0; i < 4; ++i) source[i] = row[i];

  uint32_t* page = nullptr;
  HBITMAP target = Dib(12, 4, &page);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, target);
  for (int i = 0; i < 48; ++i) page[i] = 0x00A000;
  // Two device pixels a unit, the origin one unit in, as a printer page maps.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, 2, 2, nullptr);
  SetViewportOrgEx(dc, 2, 0, nullptr);
  // The target's own clip stays: nothing below the first device row.
  HRGN clip = CreateRectRgn(0, 0, 12, 1);
  SelectClipRgn(dc, clip);
  DeleteObject(clip);

  EXPECT_TRUE(CopyOverPaper(dc, picture, {0, 0, 1, 4}, {0, 0, 1, 4}));
  GdiFlush();
  PixelImage drawn = ImageOfDib(target);
  const uint32_t kGreen = 0x00A000;
  const uint32_t expected[6] = {kGreen, 0xFF0000, 0x7F7FFF, kGreen, 0x000000, kGreen};
  for (int32_t x = 0; x < 12; ++x)
    for (int32_t y = 0; y < 4; ++y)
      EXPECT_EQ(drawn.At(x, y), y == 0 ? expected[x / 2] : kGreen) << x << ", " << y;

  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(target);
  DeleteObject(picture);
}

TEST(PaperCopy, RefusesWhatIsNoPremultipliedDibOrLiesOutsideIt) {
  uint32_t* bits = nullptr;
  HBITMAP picture = Dib(4, 4, &bits);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP device = CreateCompatibleBitmap(dc, 4, 4);
  EXPECT_FALSE(CopyOverPaper(dc, device, {0, 0, 4, 4}, {0, 0, 4, 4}));
  EXPECT_FALSE(CopyOverPaper(dc, picture, {0, 0, 5, 4}, {0, 0, 4, 4}));
  EXPECT_FALSE(CopyOverPaper(dc, picture, {0, 0, 0, 4}, {0, 0, 4, 4}));
  EXPECT_FALSE(CopyOverPaper(nullptr, picture, {0, 0, 4, 4}, {0, 0, 4, 4}));
  DeleteObject(device);
  DeleteDC(dc);
  DeleteObject(picture);
}

}  // namespace
