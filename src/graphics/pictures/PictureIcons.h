#pragma once
// Cursors and tray icons are made from pictures through this header.
#include <windows.h>

#include <cstdint>

#include "core/objects/RuntimeObject.h"

// An icon or cursor (isIcon false: with the hot spot) of the bitmap's size:
// where the bitmap has 32 bits per pixel and a pixel's alpha is 0 the shape
// is transparent, everywhere else it shows the pixel. Null when it cannot be
// made; the bitmap stays the caller's.
HICON IconFromBitmap(HBITMAP bitmap, bool isIcon, int32_t hotX, int32_t hotY);
// The picture's surface with its mask (or its Transparent flag) for the
// caller to delete; null for nil, a vector picture or an invalid surface.
HBITMAP PictureToBitmap(RuntimeObject* picture);
// An icon of the picture and its mask; null when none can be made.
HICON PictureToIcon(RuntimeObject* picture);
