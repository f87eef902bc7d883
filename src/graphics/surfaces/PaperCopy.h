#pragma once
// Masked pictures reach printers that cannot blend through this header.
#include <windows.h>

#include "graphics/port/Rect16.h"

// Draws a premultiplied 32-bit bottom-up DIB section as if blended onto white
// paper: each pixel over white, and only where it is not wholly transparent
// (a clip of those pixels on top of the target's own). For printers whose
// pages cannot be read back, so that AlphaBlend fails on them. False when
// nothing could be drawn.
bool CopyOverPaper(HDC target, HBITMAP premultiplied, const Rect16& source, const Rect16& destination);
