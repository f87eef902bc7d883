#pragma once
// The fields of every vector shape after its object header, each class's
// after its base's; the plotter, the metafile importer and the shape exports
// read them through this header.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// What a shape is, whatever its class record says: four characters, the
// first in the top byte.
constexpr uint32_t kObject2DKind = 0x6F623244;        // 'ob2D'
constexpr uint32_t kRectShapeKind = 0x72656374;       // 'rect'
constexpr uint32_t kRoundRectShapeKind = 0x726F756E;  // 'roun'
constexpr uint32_t kOvalShapeKind = 0x6F76616C;       // 'oval'
constexpr uint32_t kArcShapeKind = 0x61726320;        // 'arc '
constexpr uint32_t kPixmapShapeKind = 0x70697820;     // 'pix '
constexpr uint32_t kStringShapeKind = 0x7374726E;     // 'strn'
constexpr uint32_t kCurveShapeKind = 0x63757276;      // 'curv'
constexpr uint32_t kGroup2DKind = 0x67727570;         // 'grup'
constexpr uint32_t kFigureShapeKind = 0x66696772;     // 'figr'

// The fields every vector shape has. Fill and border opacities are
// fractions (the properties show percentages).
struct Object2DFields {
  uint32_t kind;
  uint32_t fillColor;
  uint32_t borderColor;
  uint32_t reserved;  // the doubles start on an eight-byte boundary
  double x;
  double y;
  double rotation;  // radians
  double scale;
  double fillOpacity;
  double borderOpacity;
  double borderWidth;
};
static_assert(offsetof(Object2DFields, kind) == 0);
static_assert(offsetof(Object2DFields, fillColor) == 4);
static_assert(offsetof(Object2DFields, borderColor) == 8);
static_assert(offsetof(Object2DFields, x) == 16);
static_assert(offsetof(Object2DFields, y) == 24);
static_assert(offsetof(Object2DFields, rotation) == 32);
static_assert(offsetof(Object2DFields, scale) == 40);
static_assert(offsetof(Object2DFields, fillOpacity) == 48);
static_assert(offsetof(Object2DFields, borderOpacity) == 56);
static_assert(offsetof(Object2DFields, borderWidth) == 64);
static_assert(sizeof(Object2DFields) == 72);

// Rectangles, and the base of round rectangles, ovals, arcs and pixmaps;
// X and Y are the centre.
struct RectShapeFields {
  Object2DFields shape;
  double width;
  double height;
};
static_assert(offsetof(RectShapeFields, width) == 72);
static_assert(offsetof(RectShapeFields, height) == 80);
static_assert(sizeof(RectShapeFields) == 88);

struct RoundRectShapeFields {
  RectShapeFields rect;
  double cornerWidth;
  double cornerHeight;
  int32_t segments;  // below 4: the plotter chooses
};
static_assert(offsetof(RoundRectShapeFields, cornerWidth) == 88);
static_assert(offsetof(RoundRectShapeFields, cornerHeight) == 96);
static_assert(offsetof(RoundRectShapeFields, segments) == 104);
static_assert(sizeof(RoundRectShapeFields) == 112);

struct OvalShapeFields {
  RectShapeFields rect;
  int32_t segments;  // below 3: the plotter chooses
};
static_assert(offsetof(OvalShapeFields, segments) == 88);
static_assert(sizeof(OvalShapeFields) == 96);

struct ArcShapeFields {
  OvalShapeFields oval;
  double startAngle;  // radians, in [0, 2 pi)
  double arcAngle;    // the signed sweep
};
static_assert(offsetof(ArcShapeFields, startAngle) == 96);
static_assert(offsetof(ArcShapeFields, arcAngle) == 104);
static_assert(sizeof(ArcShapeFields) == 112);

struct PixmapShapeFields {
  RectShapeFields rect;
  RuntimeObject* image;  // a Picture, one reference
  int32_t sourceLeft;    // the source rectangle in the picture's pixels
  int32_t sourceTop;
  int32_t sourceWidth;
  int32_t sourceHeight;
};
static_assert(offsetof(PixmapShapeFields, image) == 88);
static_assert(offsetof(PixmapShapeFields, sourceLeft) == 92);
static_assert(offsetof(PixmapShapeFields, sourceTop) == 96);
static_assert(offsetof(PixmapShapeFields, sourceWidth) == 100);
static_assert(offsetof(PixmapShapeFields, sourceHeight) == 104);
static_assert(sizeof(PixmapShapeFields) == 112);

// Text anchored at X, Y by its alignments.
struct StringShapeFields {
  Object2DFields shape;
  double textSize;         // 0 or less draws at 12
  StringRecord* text;      // one reference
  StringRecord* textFont;  // one reference
  int32_t horizontalAlignment;
  int32_t verticalAlignment;
  uint8_t bold;
  uint8_t italic;
  uint8_t underline;
  uint8_t textUnit;
};
static_assert(offsetof(StringShapeFields, textSize) == 72);
static_assert(offsetof(StringShapeFields, text) == 80);
static_assert(offsetof(StringShapeFields, textFont) == 84);
static_assert(offsetof(StringShapeFields, horizontalAlignment) == 88);
static_assert(offsetof(StringShapeFields, verticalAlignment) == 92);
static_assert(offsetof(StringShapeFields, bold) == 96);
static_assert(offsetof(StringShapeFields, italic) == 97);
static_assert(offsetof(StringShapeFields, underline) == 98);
static_assert(offsetof(StringShapeFields, textUnit) == 99);
static_assert(sizeof(StringShapeFields) == 104);

struct ShapePoint {
  double x;
  double y;
};
static_assert(sizeof(ShapePoint) == 16);

// A line or Bézier curve from X, Y to X2, Y2, in the drawing's coordinates.
struct CurveShapeFields {
  Object2DFields shape;
  double x2;
  double y2;
  ShapePoint control[2];
  int32_t order;  // 0 straight, 1 quadratic (control 0), 2 cubic
  int32_t segments;
};
static_assert(offsetof(CurveShapeFields, x2) == 72);
static_assert(offsetof(CurveShapeFields, y2) == 80);
static_assert(offsetof(CurveShapeFields, control) == 88);
static_assert(offsetof(CurveShapeFields, order) == 120);
static_assert(offsetof(CurveShapeFields, segments) == 124);
static_assert(sizeof(CurveShapeFields) == 128);

// Groups and figures (whose items are curves): each item is held with one
// reference; nil items are held as nil.
struct Group2DFields {
  Object2DFields shape;
  SimpleVector<RuntimeObject*> items;
};
static_assert(offsetof(Group2DFields, items) == 72);
static_assert(sizeof(Group2DFields) == 88);

// Which kinds carry a class's fields.
inline bool IsRectBasedKind(uint32_t kind) {
  return kind == kRectShapeKind || kind == kRoundRectShapeKind || kind == kOvalShapeKind ||
         kind == kArcShapeKind || kind == kPixmapShapeKind;
}
inline bool IsOvalBasedKind(uint32_t kind) { return kind == kOvalShapeKind || kind == kArcShapeKind; }
inline bool IsGroupKind(uint32_t kind) { return kind == kGroup2DKind || kind == kFigureShapeKind; }
