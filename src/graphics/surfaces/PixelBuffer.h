#pragma once
// Code that reads or writes a bitmap's pixels through GetDIBits and SetDIBits
// describes them through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// The header of a top-down DIB of the depth and size, with no colour table
// (a negative height gives a bottom-up one).
inline BITMAPINFO TopDownBitmapInfo(int32_t depth, int32_t width, int32_t height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(depth);
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
// The pixels of a 32-bit image of the size, for GetDIBits and SetDIBits; no
// words when there is no memory for them (image files may claim any size).
struct PixelBuffer {
  PixelBuffer(size_t width, size_t height) : count(width * height), words(new (std::nothrow) uint32_t[count]) {}
  size_t Bytes() const { return count * 4; }
  size_t count;
  std::unique_ptr<uint32_t[]> words;
};
