#pragma once
// Paint events, pictures and windows hand out Graphics objects through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class GraphicsPort;

// The fields of a Graphics object after its header.
struct GraphicsFields {
  GraphicsPort* port;  // one reference owned
  int32_t copies;
  int32_t firstPage;
  int32_t lastPage;
  RuntimeObject* parent;  // one reference owned
  int16_t clipTop, clipLeft, clipBottom, clipRight;
  int16_t requestedTop, requestedLeft, requestedBottom, requestedRight;
};
static_assert(offsetof(GraphicsFields, port) == 0);
static_assert(offsetof(GraphicsFields, copies) == 4);
static_assert(offsetof(GraphicsFields, firstPage) == 8);
static_assert(offsetof(GraphicsFields, lastPage) == 12);
static_assert(offsetof(GraphicsFields, parent) == 16);
static_assert(offsetof(GraphicsFields, clipTop) == 20);
static_assert(offsetof(GraphicsFields, requestedTop) == 28);
static_assert(sizeof(GraphicsFields) == 36);

ClassRef* GraphicsClassRef();
GraphicsFields* GraphicsFieldsOf(RuntimeObject* graphics);
// A new Graphics object that takes over the caller's reference to the port;
// nil (and the port released) when the class is missing.
RuntimeObject* NewGraphicsObject(GraphicsPort* port);
// The drawing origin: the port's surface position.
void GraphicsOriginOffset(RuntimeObject* graphics, int32_t* x, int32_t* y);

// Colour 0xAARRGGBB; an alpha component needs UseGDIPlus.
QV_EXPORT void graphicsForeColorSetter(RuntimeObject* graphics, uint32_t color);
QV_EXPORT uint32_t graphicsForeColorGetter(RuntimeObject* graphics);
QV_EXPORT void RuntimeGraphicsFillRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                       int32_t height);
QV_EXPORT void RuntimeGraphicsDrawRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width,
                                       int32_t height);
QV_EXPORT uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void graphicsPixelSetter(RuntimeObject* graphics, int32_t x, int32_t y, uint32_t color);
// Picture, destination rectangle, source rectangle; -10000 stands for the
// picture's own size.
QV_EXPORT void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x,
                                          int32_t y, int32_t width, int32_t height, int32_t sourceX,
                                          int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight);
QV_EXPORT void RuntimeGraphicsDestructor(RuntimeObject* graphics);
