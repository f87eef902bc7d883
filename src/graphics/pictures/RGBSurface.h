#pragma once
// Compiled code edits a picture's pixels through the RGBSurface exports of
// this header; the debugger's picture reader reads them through it too.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/pictures/SurfaceBits.h"

struct ArrayObject;

// The fields of an RGBSurface object after its header.
struct RGBSurfaceFields {
  RuntimeObject* picture;  // one reference held
  int32_t width;
  int32_t height;
  uint8_t* bits;  // the top row
  int32_t rowBytes;
  int32_t depth;  // 16, 24 or 32
};
static_assert(offsetof(RGBSurfaceFields, picture) == 0);
static_assert(offsetof(RGBSurfaceFields, width) == 4);
static_assert(offsetof(RGBSurfaceFields, height) == 8);
static_assert(offsetof(RGBSurfaceFields, bits) == 12);
static_assert(offsetof(RGBSurfaceFields, rowBytes) == 16);
static_assert(offsetof(RGBSurfaceFields, depth) == 20);
static_assert(sizeof(RGBSurfaceFields) == 24);

ClassRef* RGBSurfaceClassRef();
// The rows of a picture of 16 bits or more; false for others and for nil.
bool PictureSurfaceBits(RuntimeObject* picture, SurfaceBits* bits);

// A new RGBSurface over the picture's pixels, or nil below 16 bits.
QV_EXPORT RuntimeObject* pictureRGBSurfaceGetter(RuntimeObject* picture, int32_t unused);
QV_EXPORT uint32_t rgbSurfaceGetPixel(RuntimeObject* surface, int32_t x, int32_t y);
QV_EXPORT void rgbSurfaceSetPixel(RuntimeObject* surface, int32_t x, int32_t y, uint32_t color);
// OutOfBoundsException for a seed outside the surface.
QV_EXPORT void rgbSurfaceSeedFill(RuntimeObject* surface, int32_t x, int32_t y, uint32_t color);
// Maps of 256 Integers each (upper bound 255); UnsupportedFormatException
// for another bound or a depth below 24.
QV_EXPORT void rgbSurfaceTransformRGB(RuntimeObject* surface, ArrayObject* redMap, ArrayObject* greenMap,
                                      ArrayObject* blueMap);
QV_EXPORT void rgbSurfaceTransform(RuntimeObject* surface, ArrayObject* map);
QV_EXPORT void RGBSurfaceDestructor(RuntimeObject* surface);
