#include "textedit/printing/BlockGeometry.h"

namespace {

constexpr int32_t kTwipsPerInch = 1440;

int32_t Clamped(int64_t value) {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

// One axis: the start moved onto the pane's near edge when before it, the
// extent cut at the far edge.
void ClampAxis(int64_t offset, int64_t extent, LONG nearEdge, LONG farEdge, LONG* start, LONG* end) {
  int64_t from = offset + nearEdge;
  if (from < nearEdge) from = nearEdge;
  if (from + extent > farEdge) extent = farEdge - from;
  *start = Clamped(from);
  *end = Clamped(from + extent);
}

}  // namespace

BlockGeometry ComputeBlockGeometry(const BlockSurface& surface, int32_t x, int32_t y, int32_t width,
                                   int32_t height) {
  BlockGeometry g;
  ClampAxis(x, width, surface.pane.left, surface.pane.right, &g.pixels.left, &g.pixels.right);
  ClampAxis(y, height, surface.pane.top, surface.pane.bottom, &g.pixels.top, &g.pixels.bottom);
  g.empty = g.pixels.right <= g.pixels.left || g.pixels.bottom <= g.pixels.top;
  g.page = {0, 0, MulDiv(surface.horzRes, kTwipsPerInch, surface.logPixelsX),
            MulDiv(surface.vertRes, kTwipsPerInch, surface.logPixelsY)};
  g.twips.left = MulDiv(g.pixels.left, kTwipsPerInch, surface.blockDpiX);
  g.twips.right = g.twips.left + MulDiv(g.pixels.right - g.pixels.left, kTwipsPerInch, surface.blockDpiX);
  g.twips.top = MulDiv(g.pixels.top, kTwipsPerInch, surface.blockDpiY);
  g.twips.bottom = g.twips.top + MulDiv(g.pixels.bottom - g.pixels.top, kTwipsPerInch, surface.blockDpiY);
  return g;
}
