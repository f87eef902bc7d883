#pragma once
// OLE pictures and the clipboard move images as packed DIBs in global memory through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "graphics/port/Rect16.h"

class Drawable;

// The screen's system palette, made on first use and kept for the process:
// callers neither delete it nor hand it to an owner.
HPALETTE CreateSystemPalette();
// The bitmap as a packed DIB of 1, 4, 8 or 24 bits in a new movable global
// block owned by the caller, or 0.
HGLOBAL BitmapToPackedDib(HBITMAP bitmap, HPALETTE palette);
// A device-dependent bitmap made on the screen from a packed DIB whose block
// holds all of it, with the palette (or none) applied; 0 on failure. The
// block is not freed.
HBITMAP PackedDibToBitmap(HGLOBAL dib, HPALETTE palette);
// A 32-bit surface with the image of a packed DIB (`hasFileHeader`: a .bmp
// file image) of `size` bytes, made through top-down 24-bit rows; nil when
// the bytes do not hold a whole DIB of a drawable depth.
Drawable* DrawableFromDib(const uint8_t* data, size_t size, bool hasFileHeader);
// A 32-bit surface of the corner points' size drawn from top-down 24-bit
// rows `rowBytes` apart (a 24-bit surface of them drawn into it); nil when
// either surface cannot be made.
Drawable* DrawableFromBGR24(const uint8_t* bits, int32_t rowBytes, PackedPoint topLeft, PackedPoint bottomRight);
// A new movable bottom-up 24-bit packed DIB (2834 pixels per metre) of 5-5-5
// pixels whose rows hold ((width + 1) / 2) x 2 of them: bottom-up ones as
// they are, top-down ones (a negative height) reversed; each channel widened
// by c x 255 / 31. 0 for a side below 1 or without memory.
HGLOBAL Dib16ToPackedDib24(int32_t width, int32_t height, const uint8_t* bits);
// DrawableFromDib of the packed DIB in the block; the block is not freed.
Drawable* DrawableFromGlobalDib(HGLOBAL dib);
// The DIB-section surface's image as a packed DIB (BitmapToPackedDib), or 0.
HGLOBAL ExportPackedDib(Drawable* drawable);
