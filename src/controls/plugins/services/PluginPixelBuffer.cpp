/*
 * Checks the size of a plugin's pixel buffer and turns its pixels into four-byte rows of blue,
 * green and red. PluginPixelSourceBytes validates the shape first; ConvertPluginPixels repeats
 * none of those checks and derives the same row stride, so it must be given only a shape that was
 * accepted.
 */
#include "controls/plugins/services/PluginPixelBuffer.h"

#include <cstring>

namespace {

void ConvertRow(const uint8_t* in, int32_t width, int32_t format, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x, out += 4) {
    switch (format) {
      case kPluginPixelsRGB:
        out[0] = in[2], out[1] = in[1], out[2] = in[0];
        in += 3;
        break;
      case kPluginPixelsBGR:
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
        in += 3;
        break;
      default:  // xRGB
        out[0] = in[3], out[1] = in[2], out[2] = in[1];
        in += 4;
        break;
    }
  }
}

}  // namespace

uint64_t PluginPixelRowBytes(int32_t format, int32_t width) {
  if (width < 1) return 0;
  switch (format) {
    case kPluginPixelsRGB:
    case kPluginPixelsBGR: return 3 * uint64_t(width);
    case kPluginPixelsXRGB:
    case kPluginPixelsBGRX: return 4 * uint64_t(width);
    default: return 0;
  }
}

uint64_t PluginPixelSourceBytes(int32_t width, int32_t height, int32_t format, int32_t rowBytes) {
  // A width below 1 is not tested here: PluginPixelRowBytes gives 0 for it, which the next check
  // refuses.
  if (width > kLargestPluginPictureSide || height < 1 || height > kLargestPluginPictureSide) return 0;
  uint64_t packed = PluginPixelRowBytes(format, width);
  if (packed == 0 || rowBytes < 0 || uint64_t(rowBytes) < packed) return 0;
  // Only format 4 honours rowBytes. Width 2, height 3 and rowBytes 12 give 12 * 2 + 8 = 32 bytes
  // for format 4, but 8 * 2 + 8 = 24 for format 3.
  uint64_t stride = format == kPluginPixelsBGRX ? uint64_t(rowBytes) : packed;
  uint64_t total = stride * uint64_t(height - 1) + packed;
  return total <= uint64_t(PTRDIFF_MAX) ? total : 0;
}

void ConvertPluginPixels(const uint8_t* source, int32_t width, int32_t height, int32_t format, int32_t rowBytes,
                         uint8_t* destination, size_t destinationRowBytes) {
  size_t packed = size_t(PluginPixelRowBytes(format, width));
  size_t stride = format == kPluginPixelsBGRX ? size_t(rowBytes) : packed;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* in = source + size_t(y) * stride;
    uint8_t* out = destination + size_t(y) * destinationRowBytes;
    if (format == kPluginPixelsBGRX)
      std::memcpy(out, in, packed);
    else
      ConvertRow(in, width, format, out);
  }
}
