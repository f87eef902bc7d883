#pragma once
// Plugins hand pixel buffers of their own to the picture services through
// this header: bounds only, no Windows calls, so it also builds natively for
// fuzzing.
#include <cstddef>
#include <cstdint>

// Source layouts: 1 red, green, blue; 2 blue, green, red; 3 an ignored byte,
// red, green, blue (these three in packed rows, one right after the other);
// 4 blue, green, red and a fourth byte, rows rowBytes apart.
enum PluginPixelFormat : int32_t {
  kPluginPixelsRGB = 1,
  kPluginPixelsBGR = 2,
  kPluginPixelsXRGB = 3,
  kPluginPixelsBGRX = 4,
};

// Sides above it do not fit a surface's 16-bit corner points.
constexpr int32_t kLargestPluginPictureSide = 32767;

// The bytes of one packed source row; 0 for an unknown format or a width below 1.
uint64_t PluginPixelRowBytes(int32_t format, int32_t width);
// How many bytes the conversion reads from the source: the rows of the
// packed width, or for format 4 rowBytes per row but the last, which is read
// only as far as its pixels go. 0 when the buffer is refused: a side below 1
// or above kLargestPluginPictureSide, an unknown format, rowBytes below the
// packed row, or more bytes than an address can reach.
uint64_t PluginPixelSourceBytes(int32_t width, int32_t height, int32_t format, int32_t rowBytes);
// Writes width blue, green, red, fourth-byte pixels to each of the height
// destination rows (destinationRowBytes apart) from an accepted source;
// formats 1 to 3 leave each fourth byte as it was.
void ConvertPluginPixels(const uint8_t* source, int32_t width, int32_t height, int32_t format, int32_t rowBytes,
                         uint8_t* destination, size_t destinationRowBytes);
