#pragma once
// GIF saving hands its encoder 8-bit indexed pixels made through this header:
// plain C++, no Windows calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Straight-alpha 32-bit pixels (0xAARRGGBB words, rows top-down) as palette
// indices: the palette holds the pixels' own colours when at most 256 fit
// (255 beside a transparent entry), else as many colours cut from their
// colour cube by the medians of their counts, each pixel taking the
// nearest. Pixels below half alpha take the transparent entry, the last,
// whose colour is 0 with alpha 0.
class IndexedPixels {
 public:
  // `stride` in 32-bit words. An empty palette when there is no pixel or no
  // memory for the indices.
  IndexedPixels(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride);

  const std::vector<uint32_t>& Palette() const { return palette_; }  // 0xAARRGGBB, alpha 255 or 0
  // Rows of `RowBytes` bytes, top-down; null with an empty palette.
  uint8_t* Indices() const { return indices_.get(); }
  int32_t RowBytes() const { return rowBytes_; }
  int32_t TransparentIndex() const { return transparent_; }  // -1 when no pixel is transparent

 private:
  std::vector<uint32_t> palette_;
  std::unique_ptr<uint8_t[]> indices_;
  int32_t rowBytes_ = 0;
  int32_t transparent_ = -1;
};
