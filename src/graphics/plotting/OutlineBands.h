#pragma once
// The shape plotter draws thick borders as bands between two outlines offset
// to either side of the shape's outline, through this header.
#include "graphics/plotting/ShapeOutlines.h"

// The outline moved by d to the right of its direction of travel: each
// output point is where the offset edges before and after it meet. The
// result has as many points as the outline.
void OffsetClosedOutline(const PointList& outline, double d, PointList* offset);
// An arc's outline ending with its centre: the two radii stay in place, so
// the band ends on them.
void OffsetArcOutline(const PointList& outline, double d, PointList* offset);
// A curve's outline ending with its closing midpoint, which stays; the
// curve's ends are offset square to their edges.
void OffsetOpenOutline(const PointList& outline, double d, PointList* offset);
