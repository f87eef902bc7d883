#pragma once
// Paint events, pictures, windows and printing hand out Graphics objects through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class GraphicsPort;
struct ArrayObject;

// The fields of a Graphics object after its header.
struct GraphicsFields {
  GraphicsPort* port;  // one reference owned
  int32_t copies;      // of a print job
  int32_t firstPage;
  int32_t lastPage;
  RuntimeObject* parent;  // one reference owned: the Graphics a clip was made of
  // A clip's rectangle in the root surface's coordinates; left and top are
  // its drawing offset.
  int16_t clipTop, clipLeft, clipBottom, clipRight;
  // The rectangle the clip asked for, in its parent's coordinates.
  int16_t requestedTop, requestedLeft, requestedBottom, requestedRight;
};
static_assert(offsetof(GraphicsFields, port) == 0);
static_assert(offsetof(GraphicsFields, copies) == 4);
static_assert(offsetof(GraphicsFields, firstPage) == 8);
static_assert(offsetof(GraphicsFields, lastPage) == 12);
static_assert(offsetof(GraphicsFields, parent) == 16);
static_assert(offsetof(GraphicsFields, clipTop) == 20);
static_assert(offsetof(GraphicsFields, clipRight) == 26);
static_assert(offsetof(GraphicsFields, requestedTop) == 28);
static_assert(offsetof(GraphicsFields, requestedRight) == 34);
static_assert(sizeof(GraphicsFields) == 36);

ClassRef* GraphicsClassRef();
GraphicsFields* GraphicsFieldsOf(RuntimeObject* graphics);
// A new Graphics object that takes over the caller's reference to the port;
// nil (and the port released) when the class is missing.
RuntimeObject* NewGraphicsObject(GraphicsPort* port);
// The drawing origin: the port's surface position, and a clip's offset.
void GraphicsOriginOffset(RuntimeObject* graphics, int32_t* x, int32_t* y);

// Drawing; coordinates are the caller's, the origin is added.
QV_EXPORT void RuntimeGraphicsDrawLine(RuntimeObject* graphics, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
QV_EXPORT void RuntimeGraphicsDrawRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
QV_EXPORT void RuntimeGraphicsFillRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
QV_EXPORT void RuntimeGraphicsClearRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
QV_EXPORT void RuntimeGraphicsDrawOval(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
QV_EXPORT void RuntimeGraphicsFillOval(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
QV_EXPORT void RuntimeGraphicsDrawRoundRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height, int32_t ovalWidth, int32_t ovalHeight);
QV_EXPORT void RuntimeGraphicsFillRoundRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height, int32_t ovalWidth, int32_t ovalHeight);
QV_EXPORT void RuntimeGraphicsDrawFocusRing(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                            int32_t height);
// Int32 points, x in elements 1, 3, 5 ..., y in 2, 4, 6 ...; an array whose
// upper bound is below 1 draws nothing.
QV_EXPORT void graphicsDrawPolygon(RuntimeObject* graphics, ArrayObject* points);
QV_EXPORT void graphicsFillPolygon(RuntimeObject* graphics, ArrayObject* points);
QV_EXPORT void graphicsDrawStopIcon(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void graphicsDrawNoteIcon(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void graphicsDrawCautionIcon(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void graphicsPixelSetter(RuntimeObject* graphics, int32_t x, int32_t y, uint32_t color);
// Picture, destination rectangle, source rectangle; -10000 stands for the
// default size.
QV_EXPORT void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x,
                                          int32_t y, int32_t width, int32_t height, int32_t sourceX,
                                          int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight);
// A shape drawn where it is, or moved by (x, y) for the call.
QV_EXPORT void RuntimeGraphicsDrawObject(RuntimeObject* graphics, RuntimeObject* object);
QV_EXPORT void RuntimeGraphicsDrawObjectXY(RuntimeObject* graphics, RuntimeObject* object, int32_t x, int32_t y);

// Text; y is the first line's baseline.
QV_EXPORT void RuntimeGraphicsDrawString(RuntimeObject* graphics, StringRecord* text, int32_t x, int32_t y,
                                         int32_t wrapWidth);
QV_EXPORT void RuntimeGraphicsDrawStringCondensed(RuntimeObject* graphics, StringRecord* text, int32_t x,
                                                  int32_t y, int32_t wrapWidth, bool condensed);
QV_EXPORT int32_t RuntimeGraphicsStringWidth(RuntimeObject* graphics, StringRecord* text);
QV_EXPORT double RuntimeGraphicsStringWidthPrecise(RuntimeObject* graphics, StringRecord* text);
QV_EXPORT int32_t RuntimeGraphicsStringHeight(RuntimeObject* graphics, StringRecord* text, int32_t wrapWidth);
QV_EXPORT int32_t RuntimeGraphicsStringDirection(RuntimeObject* graphics, StringRecord* text);
QV_EXPORT int32_t RuntimeGraphicsTextHeight(RuntimeObject* graphics);
QV_EXPORT int32_t RuntimeGraphicsTextAscent(RuntimeObject* graphics);

// Properties of the port.
QV_EXPORT StringRecord* graphicsTextFontGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsTextFontSetter(RuntimeObject* graphics, int32_t unused, StringRecord* name);
QV_EXPORT float graphicsTextSizeGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsTextSizeSetter(RuntimeObject* graphics, int32_t unused, float size);
QV_EXPORT uint8_t GraphicsTextUnitGetter(RuntimeObject* graphics);
QV_EXPORT void GraphicsTextUnitSetter(RuntimeObject* graphics, uint8_t unit);
QV_EXPORT bool graphicsBoldGetter(RuntimeObject* graphics);
QV_EXPORT bool graphicsItalicGetter(RuntimeObject* graphics);
QV_EXPORT bool graphicsUnderlineGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsBoldSetter(RuntimeObject* graphics, int32_t unused, bool value);
QV_EXPORT void graphicsItalicSetter(RuntimeObject* graphics, int32_t unused, bool value);
QV_EXPORT void graphicsUnderlineSetter(RuntimeObject* graphics, int32_t unused, bool value);
QV_EXPORT int32_t graphicsPenWidthGetter(RuntimeObject* graphics);
QV_EXPORT int32_t graphicsPenHeightGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsPenWidthSetter(RuntimeObject* graphics, int32_t unused, int32_t width);
QV_EXPORT void graphicsPenHeightSetter(RuntimeObject* graphics, int32_t unused, int32_t height);
// Colour 0xAARRGGBB; an alpha component needs UseGDIPlus.
QV_EXPORT uint32_t graphicsForeColorGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsForeColorSetter(RuntimeObject* graphics, uint32_t color);
// Percent: 0 opaque, 100 invisible; anything but 0 needs UseGDIPlus and a
// port that is not a printer's.
QV_EXPORT double GraphicsTransparencyGetter(RuntimeObject* graphics);
QV_EXPORT void GraphicsTransparencySetter(RuntimeObject* graphics, double percent);
QV_EXPORT bool GraphicsAntiAliasGetter(RuntimeObject* graphics);
QV_EXPORT void GraphicsAntiAliasSetter(RuntimeObject* graphics, bool value);
QV_EXPORT bool graphicsUseOldRendererGetter(RuntimeObject* graphics);
QV_EXPORT void graphicsUseOldRendererSetter(RuntimeObject* graphics, int32_t unused, bool value);

// The surface, printing and the clips.
QV_EXPORT int32_t graphicsWidthGetter(RuntimeObject* graphics);
QV_EXPORT int32_t graphicsHeightGetter(RuntimeObject* graphics);
// A print job's copies and page range (0 on other Graphics).
QV_EXPORT int32_t graphicsCopiesGetter(RuntimeObject* graphics);
QV_EXPORT int32_t graphicsFirstPageGetter(RuntimeObject* graphics);
QV_EXPORT int32_t graphicsLastPageGetter(RuntimeObject* graphics);
QV_EXPORT bool RuntimeGraphicsPrintingCancelled(RuntimeObject* graphics);
QV_EXPORT void RuntimeGraphicsNextPage(RuntimeObject* graphics);
// Kind 1 the device context, 6 the GDI+ graphics.
QV_EXPORT void* RuntimeGraphicsHandleGetter(RuntimeObject* graphics, int32_t kind);
// A Graphics for the rectangle of this one, with one reference for the
// caller; it keeps this one alive.
QV_EXPORT RuntimeObject* RuntimeGraphicsClip(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                             int32_t height);
QV_EXPORT void RuntimeGraphicsDestructor(RuntimeObject* graphics);
