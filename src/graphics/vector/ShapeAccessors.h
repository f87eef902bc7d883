/*
 * Turns one table into the exported property functions of the vector shapes. QV_SHAPE_ACCESSORS
 * applies whatever macro it is given to each row: here that produces the declarations, and the
 * implementation expands the same rows into function bodies chosen by the last two columns. Name
 * and type therefore come from a single place, and a declaration cannot drift away from its
 * definition. A property that behaves like an existing kind takes just a new row, while a new kind
 * of behaviour also needs its own macro in the implementation.
 */
#pragma once
// Compiled code and the tests reach the shapes' properties through these
// exports, all made from one table.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/vector/ShapeFields.h"

// One row per property export: the export, the fields and the member it
// reaches, the value's type, whether it gets or sets (setters take the
// object, an unread word and the value), and how. Plain rows read and write the field; Percent shows a fraction as a
// percentage; Counted fields hold a reference; Shared getters are the
// integer getter that every field at their offset shares; the other setters
// move, scale, rotate, normalise or check what they store.
#define QV_SHAPE_ACCESSORS(X)                                                                       \
  X(Object2DXGetter, Object2DFields, x, double, Get, Plain)                                         \
  X(Object2DXSetter, Object2DFields, x, double, Set, MovesX)                                        \
  X(Object2DYGetter, Object2DFields, y, double, Get, Plain)                                         \
  X(Object2DYSetter, Object2DFields, y, double, Set, MovesY)                                        \
  X(Object2DRotationGetter, Object2DFields, rotation, double, Get, Plain)                           \
  X(Object2DRotationSetter, Object2DFields, rotation, double, Set, Rotates)                         \
  X(Object2DScaleGetter, Object2DFields, scale, double, Get, Plain)                                 \
  X(Object2DScaleSetter, Object2DFields, scale, double, Set, Scales)                                \
  X(Object2DFillGetter, Object2DFields, fillOpacity, double, Get, Percent)                          \
  X(Object2DFillSetter, Object2DFields, fillOpacity, double, Set, Percent)                          \
  X(Object2DBorderGetter, Object2DFields, borderOpacity, double, Get, Percent)                      \
  X(Object2DBorderSetter, Object2DFields, borderOpacity, double, Set, Percent)                      \
  X(Object2DBorderWidthGetter, Object2DFields, borderWidth, double, Get, Plain)                     \
  X(Object2DBorderWidthSetter, Object2DFields, borderWidth, double, Set, Plain)                     \
  X(Object2DFillColorGetter, Object2DFields, fillColor, uint32_t, Get, Shared)                      \
  X(Object2DFillColorSetter, Object2DFields, fillColor, uint32_t, Set, Plain)                       \
  X(Object2DBorderColorGetter, Object2DFields, borderColor, uint32_t, Get, Shared)                  \
  X(Object2DBorderColorSetter, Object2DFields, borderColor, uint32_t, Set, Plain)                   \
  X(RectShapeWidthGetter, RectShapeFields, width, double, Get, Plain)                               \
  X(RectShapeWidthSetter, RectShapeFields, width, double, Set, Plain)                               \
  X(RectShapeHeightGetter, RectShapeFields, height, double, Get, Plain)                             \
  X(RectShapeHeightSetter, RectShapeFields, height, double, Set, Plain)                             \
  X(RoundRectShapeCornerWidthGetter, RoundRectShapeFields, cornerWidth, double, Get, Plain)         \
  X(RoundRectShapeCornerWidthSetter, RoundRectShapeFields, cornerWidth, double, Set, Plain)         \
  X(RoundRectShapeCornerHeightGetter, RoundRectShapeFields, cornerHeight, double, Get, Plain)       \
  X(RoundRectShapeCornerHeightSetter, RoundRectShapeFields, cornerHeight, double, Set, Plain)       \
  X(RoundRectShapeSegmentsGetter, RoundRectShapeFields, segments, int32_t, Get, Plain)              \
  X(RoundRectShapeSegmentsSetter, RoundRectShapeFields, segments, int32_t, Set, Plain)              \
  X(OvalShapeSegmentsGetter, OvalShapeFields, segments, int32_t, Get, Shared)                       \
  X(OvalShapeSegmentsSetter, OvalShapeFields, segments, int32_t, Set, Plain)                        \
  X(ArcShapeStartAngleGetter, ArcShapeFields, startAngle, double, Get, Plain)                       \
  X(ArcStartAngleSetter, ArcShapeFields, startAngle, double, Set, Normalised)                       \
  X(ArcShapeArcAngleGetter, ArcShapeFields, arcAngle, double, Get, Plain)                           \
  X(ArcShapeArcAngleSetter, ArcShapeFields, arcAngle, double, Set, Plain)                           \
  X(PixmapShapeImageGetter, PixmapShapeFields, image, RuntimeObject*, Get, Counted)                 \
  X(PixmapShapeImageSetter, PixmapShapeFields, image, RuntimeObject*, Set, Counted)                 \
  X(PixmapShapeSourceLeftGetter, PixmapShapeFields, sourceLeft, int32_t, Get, Plain)                \
  X(PixmapShapeSourceLeftSetter, PixmapShapeFields, sourceLeft, int32_t, Set, Plain)                \
  X(PixmapShapeSourceTopGetter, PixmapShapeFields, sourceTop, int32_t, Get, Shared)                 \
  X(PixmapShapeSourceTopSetter, PixmapShapeFields, sourceTop, int32_t, Set, Plain)                  \
  X(PixmapShapeSourceWidthGetter, PixmapShapeFields, sourceWidth, int32_t, Get, Shared)             \
  X(PixmapShapeSourceWidthSetter, PixmapShapeFields, sourceWidth, int32_t, Set, Plain)              \
  X(PixmapShapeSourceHeightGetter, PixmapShapeFields, sourceHeight, int32_t, Get, Plain)            \
  X(PixmapShapeSourceHeightSetter, PixmapShapeFields, sourceHeight, int32_t, Set, Plain)            \
  X(StringShapeTextGetter, StringShapeFields, text, StringRecord*, Get, Counted)                    \
  X(StringShapeTextSetter, StringShapeFields, text, StringRecord*, Set, Counted)                    \
  X(StringShapeTextFontGetter, StringShapeFields, textFont, StringRecord*, Get, Counted)            \
  X(StringShapeTextFontSetter, StringShapeFields, textFont, StringRecord*, Set, Counted)            \
  X(StringShapeTextSizeGetter, StringShapeFields, textSize, double, Get, Plain)                     \
  X(StringShapeTextSizeSetter, StringShapeFields, textSize, double, Set, Plain)                     \
  X(StringShapeBoldGetter, StringShapeFields, bold, uint8_t, Get, Plain)                            \
  X(StringShapeBoldSetter, StringShapeFields, bold, uint8_t, Set, Plain)                            \
  X(StringShapeItalicGetter, StringShapeFields, italic, uint8_t, Get, Plain)                        \
  X(StringShapeItalicSetter, StringShapeFields, italic, uint8_t, Set, Plain)                        \
  X(StringShapeUnderlineGetter, StringShapeFields, underline, uint8_t, Get, Plain)                  \
  X(StringShapeUnderlineSetter, StringShapeFields, underline, uint8_t, Set, Plain)                  \
  X(StringShapeTextUnitGetter, StringShapeFields, textUnit, uint8_t, Get, Plain)                    \
  X(StringShapeTextUnitSetter, StringShapeFields, textUnit, uint8_t, Set, Plain)                    \
  X(StringShapeHorizontalAlignmentSetter, StringShapeFields, horizontalAlignment, int32_t, Set, Plain) \
  X(StringShapeVerticalAlignmentGetter, StringShapeFields, verticalAlignment, int32_t, Get, Plain)  \
  X(StringShapeVerticalAlignmentSetter, StringShapeFields, verticalAlignment, int32_t, Set, Plain)  \
  X(CurveShapeX2Getter, CurveShapeFields, x2, double, Get, Plain)                                   \
  X(CurveShapeX2Setter, CurveShapeFields, x2, double, Set, Plain)                                   \
  X(CurveShapeY2Getter, CurveShapeFields, y2, double, Get, Plain)                                   \
  X(CurveShapeY2Setter, CurveShapeFields, y2, double, Set, Plain)                                   \
  X(CurveShapeOrderGetter, CurveShapeFields, order, int32_t, Get, Plain)                            \
  X(CurveOrderSetter, CurveShapeFields, order, int32_t, Set, Bounded)                               \
  X(CurveShapeSegmentsGetter, CurveShapeFields, segments, int32_t, Get, Plain)                      \
  X(CurveShapeSegmentsSetter, CurveShapeFields, segments, int32_t, Set, Plain)
// StringShapeHorizontalAlignmentGetter reads the field at the offset of the
// oval's Segments, so it is that getter under a second name (Shapes.def).

#define QV_SHAPE_DECLARE_Get(name, T) QV_EXPORT T name(RuntimeObject* shape);
// The middle parameter is ignored by the definitions, but it has to stay, since it keeps the value
// in third place where callers pass it. The row for Object2DXSetter becomes void
// Object2DXSetter(RuntimeObject* shape, int32_t unread, double value). Nothing is returned, so a
// caller learns of a refused value in another way: CurveOrderSetter given 3 raises an
// out-of-bounds exception. The type is pasted in as written, so a pointer such as StringRecord*
// works, but a type containing a bare comma would be split into two macro arguments.
#define QV_SHAPE_DECLARE_Set(name, T) QV_EXPORT void name(RuntimeObject* shape, int32_t unread, T value);
// Accepts the six columns because the table passes six arguments, yet uses only the name, the type
// and the role. The role is joined to the macro name as it is spelled, so it must be the bare word
// Get or Set; another word would form the name of a macro that does not exist, and the row would
// not compile. Since the last column plays no part here, changing a row from Plain to Percent
// alters the values that go in and out but not the signature, and the compiler will not point out
// the callers affected.
#define QV_SHAPE_DECLARE(name, F, m, T, role, how) QV_SHAPE_DECLARE_##role(name, T)
// Expands the table into declarations. The row for ArcStartAngleSetter, for instance, goes through
// QV_SHAPE_DECLARE to QV_SHAPE_DECLARE_Set with the type double, and its Normalised column is
// dropped on the way. No semicolon follows because each declaration brings its own. A row entered
// twice would pass here, as C++ allows a function to be declared again, but the implementation
// would then define it twice and fail to compile. The table macro itself has to stay defined after
// this point, because the implementation expands it once more with a macro of its own.
QV_SHAPE_ACCESSORS(QV_SHAPE_DECLARE)
#undef QV_SHAPE_DECLARE
