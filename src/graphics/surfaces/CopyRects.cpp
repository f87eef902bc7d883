/*
 * Cuts the x axis, then the y axis. If y fails, the x fields are already cut, so the rectangles
 * are not usable after false.
 */
#include "graphics/surfaces/CopyRects.h"

namespace {

bool Fits(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// One axis: the source span (start, length) of a surface of `size`, and the
// destination span that shows it.
bool ClipAxis(int32_t* destination, int32_t* destinationLength, int32_t* start, int32_t* length, int32_t size) {
  int64_t at = *destination, span = *destinationLength, from = *start, count = *length;
  if (from < 0) {
    if (count == 0) return false;
    // The cut is negative here, so the destination start moves forward and its span shrinks.
    // Source -10 with length 50 shown on 0 with length 100 cuts -20, leaving destination 20 with
    // length 80 and source 0 with length 40.
    int64_t cut = span * from / count;
    at -= cut;
    span += cut;
    count += from;
    from = 0;
  }
  if (from + count > size) {
    if (count == 0) return false;
    span = (size - from) * span / count;
    count = size - from;
  }
  if (count <= 0 || span <= 0 || !Fits(at) || !Fits(span)) return false;
  *destination = static_cast<int32_t>(at);
  *destinationLength = static_cast<int32_t>(span);
  *start = static_cast<int32_t>(from);
  *length = static_cast<int32_t>(count);
  return true;
}

}  // namespace

bool ClipCopyToSurface(CopyRects* r, int32_t surfaceWidth, int32_t surfaceHeight) {
  return ClipAxis(&r->x, &r->width, &r->sx, &r->sw, surfaceWidth) &&
         ClipAxis(&r->y, &r->height, &r->sy, &r->sh, surfaceHeight);
}
