#pragma once
// Cursors and tray icons are made from pictures through this header.
#include <windows.h>

#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// An icon or cursor (isIcon false: with the hot spot) of the bitmap's size:
// where the bitmap has 32 bits per pixel and a pixel's alpha is 0 the shape
// is transparent, everywhere else it shows the pixel. Null when it cannot be
// made; the bitmap stays the caller's.
HICON IconFromBitmap(HBITMAP bitmap, bool isIcon, int32_t hotX, int32_t hotY);
// A bottom-up 32-bit bitmap of the picture for the caller to delete, its
// alpha from the mask (255 minus its red), else pure white transparent when
// Transparent is set, else opaque; `premultiply` scales the colours by the
// alpha, `clearTransparent` makes fully transparent pixels 0. Null for nil,
// a vector picture or a surface whose bitmap cannot be had.
QV_EXPORT HBITMAP PictureToBitmap(RuntimeObject* picture, bool premultiply, bool clearTransparent);
// An icon (with its hot spot at 0, 0) of that bitmap; null when none can be made.
QV_EXPORT HICON PictureToIcon(RuntimeObject* picture, bool premultiply, bool clearTransparent);
