#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/ReferenceImage.h"

// A memory device context over a top-down 32-bit DIB section, filled with a
// colour the drawings under test never use, read back through its bits.
class DibCanvas {
 public:
  static constexpr COLORREF kBackground = RGB(0x12, 0x34, 0x56);

  DibCanvas(int32_t width, int32_t height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(kBackground);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  ~DibCanvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  // As a COLORREF, for comparison with GetSysColor.
  COLORREF At(int32_t x, int32_t y) const {
    GdiFlush();
    uint32_t pixel = bits_[y * width_ + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }
  PixelImage Image() const {
    GdiFlush();
    PixelImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.assign(bits_, bits_ + width_ * height_);
    return image;
  }
  // The area as one line per row, each pixel a letter of the legend
  // ({letter, colour}) or '?' for any other colour.
  std::string Map(const RECT& area, const std::vector<std::pair<char, COLORREF>>& legend) const {
    std::string map;
    for (int32_t y = area.top; y < area.bottom; ++y) {
      for (int32_t x = area.left; x < area.right; ++x) {
        char letter = '?';
        for (const auto& [key, color] : legend)
          if (At(x, y) == color) {
            letter = key;
            break;
          }
        map += letter;
      }
      map += '\n';
    }
    return map;
  }

 private:
  int32_t width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  uint32_t* bits_ = nullptr;
};
