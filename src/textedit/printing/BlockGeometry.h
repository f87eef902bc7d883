#pragma once
#include <windows.h>

#include <cstdint>

// Where blocks are drawn: the pane's edges in the port's pixels, the device
// context's size in pixels and its pixels per inch, and the resolution a
// block is measured in (the printer's for a printer port).
struct BlockSurface {
  RECT pane;
  int32_t horzRes, vertRes;
  int32_t logPixelsX, logPixelsY;
  int32_t blockDpiX, blockDpiY;
};

struct BlockGeometry {
  RECT pixels;  // clamped to the pane
  RECT twips;
  RECT page;    // the device context's whole area, in twips
  bool empty;   // nothing of the block lies in the pane
};

// The block at (x, y) of the pane, `width` by `height` pixels, cut at the
// pane's edges.
BlockGeometry ComputeBlockGeometry(const BlockSurface& surface, int32_t x, int32_t y, int32_t width,
                                   int32_t height);
