#pragma once
// Packed DIBs in global memory and bitmap handles are blitted to device contexts through this header.
#include <windows.h>

#include <cstdint>

// Blits a packed DIB in global memory from the source rectangle to the
// destination rectangle, stretching when their sizes differ; the
// blit's result, or 0 when there was nothing to draw.
int32_t DrawPackedDIB(HDC dc, const RECT& destination, HGLOBAL dib, const RECT& source, HPALETTE palette);
// Blits a bitmap the same way through a memory DC of its own; 0 when there
// was nothing to draw.
int32_t DrawBitmapHandle(HDC dc, const RECT& destination, HBITMAP bitmap, const RECT& source, HPALETTE palette);
// The rows of a packed DIB (core or info header) when a block of that size
// holds its whole header, colour table and rows; null otherwise.
const uint8_t* DibBits(const BITMAPINFOHEADER* header, SIZE_T blockSize);
int32_t DibHeight(const BITMAPINFOHEADER* header);
