#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "support/ReferenceImage.h"

namespace {

constexpr int32_t kSide = 24;

// The dark pixels of a drawing that are not dark in another one, cut to
// the box around them.
struct Ink {
  int32_t width = 0, height = 0;
  std::vector<bool> dark;
  bool operator==(const Ink&) const = default;
  bool MirrorsLeftToRight() const {
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (dark[y * width + x] != dark[y * width + width - 1 - x]) return false;
    return true;
  }
};

bool IsDark(const PixelImage& image, int32_t x, int32_t y) {
  uint32_t p = image.At(x, y);
  return ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) / 3 < 128;
}

Ink InkOf(const PixelImage& image, const PixelImage& under) {
  auto ink = [&](int32_t x, int32_t y) { return IsDark(image, x, y) && !IsDark(under, x, y); };
  int32_t left = image.width, top = image.height, right = -1, bottom = -1;
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x)
      if (ink(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  Ink result;
  if (right < 0) return result;
  result.width = right - left + 1, result.height = bottom - top + 1;
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) result.dark.push_back(ink(x, y));
  return result;
}

// A drawing on white in a 32-bit DIB.
template <typename Draw>
PixelImage DrawnBy(Draw draw) {
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, dib);
  RECT all = {0, 0, kSide, kSide};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(dc, all);
  SelectObject(dc, old);
  PixelImage image = ImageOfDib(dib);
  DeleteObject(dib);
  DeleteDC(dc);
  return image;
}

// An "r" in the face that a missing name gets.
Ink FallbackR(int32_t height) {
  PixelImage blank = DrawnBy([](HDC, RECT) {});
  PixelImage letter = DrawnBy([&](HDC dc, RECT area) {
    HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"No Such Face 9");
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, L"r", 1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, previous);
    DeleteObject(font);
  });
  return InkOf(letter, blank);
}

// The close box's glyph (what it draws over a bare button frame) is
// Marlett's cross, the same mirrored: without Marlett the system draws an
// "r" of whatever face stands in, which is not.
TEST(CaptionGlyphs, TheCloseBoxIsACrossNotALetterOfTheFallbackFace) {
  PixelImage frame = DrawnBy([](HDC dc, RECT area) { DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH); });
  PixelImage close = DrawnBy([](HDC dc, RECT area) { DrawFrameControl(dc, &area, DFC_CAPTION, DFCS_CAPTIONCLOSE); });
  Ink glyph = InkOf(close, frame);
  ASSERT_GT(glyph.width, 2);
  EXPECT_TRUE(glyph.MirrorsLeftToRight());
  for (int32_t height = 4; height <= kSide; ++height)
    EXPECT_FALSE(FallbackR(height) == glyph) << "an \"r\" " << height << " pixels high";
}

}  // namespace
