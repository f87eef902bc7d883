#pragma once
// The shape plotter builds the outlines it draws through this header: lists
// of points in double precision, placed by the shape's position, rotation and
// scale (curves and figures are already in drawing coordinates).
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "graphics/vector/ShapeFields.h"

using PointList = SimpleVector<ShapePoint>;

// Segment counts never go beyond these.
constexpr int32_t kRoundSegmentLimit = 1024;
constexpr int32_t kCurveSegmentLimit = 512;

// Each point (x, y) around the origin becomes (Scale x' + X, Scale y' + Y),
// (x', y') the point turned by the shape's rotation.
void TransformOutline(const Object2DFields& shape, PointList* points);

// Each builder empties the list first.
// The four corners from (W/2, H/2) round to (W/2, -H/2).
void RectCorners(const RectShapeFields& rect, PointList* points);
void OvalOutline(const OvalShapeFields& oval, PointList* points);
// The arc's points from its start angle over its sweep, then its centre.
void ArcOutline(const ArcShapeFields& arc, PointList* points);
void RoundRectOutline(const RoundRectShapeFields& round, PointList* points);
// The curve's points from start to end, then the midpoint of the two.
void CurveOutline(const CurveShapeFields& curve, PointList* points);
// The figure's curves joined into one closed outline.
void FigureOutline(const Group2DFields& figure, PointList* points);
