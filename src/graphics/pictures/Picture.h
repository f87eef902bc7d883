#pragma once
// Windows, canvases and Graphics draw and make pictures through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class Drawable;

// The fields of a Picture object after its header.
struct PictureFields {
  int32_t transparent;  // 1: pure white is transparent
  Drawable* image;      // one use owned; nil for a vector picture
  RuntimeObject* graphics;
  RuntimeObject* mask;
  int32_t width;  // of a vector picture
  int32_t height;
  RuntimeObject* objects;
};
static_assert(offsetof(PictureFields, transparent) == 0);
static_assert(offsetof(PictureFields, image) == 4);
static_assert(offsetof(PictureFields, graphics) == 8);
static_assert(offsetof(PictureFields, mask) == 12);
static_assert(offsetof(PictureFields, width) == 16);
static_assert(offsetof(PictureFields, height) == 20);
static_assert(offsetof(PictureFields, objects) == 24);
static_assert(sizeof(PictureFields) == 28);

ClassRef* PictureClassRef();
PictureFields* PictureFieldsOf(RuntimeObject* picture);

// Depth 0 makes a vector picture (size only); any other depth a pixel
// picture, OutOfMemoryException when its surface cannot be made.
QV_EXPORT void PictureConstructor(RuntimeObject* picture, int32_t width, int32_t height, int32_t depth);
QV_EXPORT RuntimeObject* newPicture(int32_t width, int32_t height, int32_t depth);
QV_EXPORT void RuntimePictureDestructor(RuntimeObject* picture);
QV_EXPORT int32_t pictureWidthGetter(RuntimeObject* picture);
QV_EXPORT int32_t pictureHeightGetter(RuntimeObject* picture);
QV_EXPORT void pictureTransparentSetter(RuntimeObject* picture, int32_t unused, int32_t value);
// The cached Graphics, with a reference.
QV_EXPORT RuntimeObject* pictureGraphicsGetter(RuntimeObject* picture);
// The mask picture, with a reference; made when `create` is set.
QV_EXPORT RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
