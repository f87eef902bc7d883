#pragma once
// Windows, canvases and Graphics draw and make pictures through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class Drawable;

// The fields of a Picture object after its header.
struct PictureFields {
  int32_t transparent;  // 1: pure white is transparent
  Drawable* image;      // one use owned; nil for a vector picture
  RuntimeObject* graphics;
  RuntimeObject* mask;  // the mask picture, sharing the image's mask surface
  int32_t width;        // of a vector picture
  int32_t height;
  RuntimeObject* objects;  // the Group2D of a vector picture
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
// A new Picture with one reference whose image is the surface, taking over
// the caller's use of it; nil (and the use dropped) when the object cannot
// be made. A nil surface gives nil.
RuntimeObject* NewPictureWithImage(Drawable* image);
// A new vector Picture of the group's shapes and that size, taking over the
// caller's reference to the group; nil (and the group dropped) when the
// object cannot be made.
RuntimeObject* NewVectorPicture(RuntimeObject* group, int32_t width, int32_t height);
// The picture's pixel surface, or nil.
Drawable* PictureImage(RuntimeObject* picture);
// A mask picture around the surface's mask, cached in the picture when it
// has one and none is cached yet.
void CachePictureMask(RuntimeObject* picture);

// Depth 0 makes a vector picture (size only); any other depth a pixel
// picture, OutOfMemoryException when its surface cannot be made.
QV_EXPORT void PictureConstructor(RuntimeObject* picture, int32_t width, int32_t height, int32_t depth);
// A picture whose transparency lives in its pixels, fully transparent when
// made; needs UseGDIPlus (PlatformNotSupportedException).
QV_EXPORT void PictureCreateWithAlpha(RuntimeObject* picture, int32_t width, int32_t height);
// Depth below 1 makes a vector picture; nil when the surface is not valid.
QV_EXPORT RuntimeObject* newPicture(int32_t width, int32_t height, int32_t depth);
QV_EXPORT void RuntimePictureDestructor(RuntimeObject* picture);
QV_EXPORT int32_t pictureWidthGetter(RuntimeObject* picture);
QV_EXPORT int32_t pictureHeightGetter(RuntimeObject* picture);
QV_EXPORT int32_t PictureDepthGetter(RuntimeObject* picture);
QV_EXPORT int32_t PictureHResGetter(RuntimeObject* picture);
QV_EXPORT int32_t PictureVResGetter(RuntimeObject* picture);
QV_EXPORT void PictureHResSetter(RuntimeObject* picture, int32_t unused, int32_t dpi);
QV_EXPORT void PictureVResSetter(RuntimeObject* picture, int32_t unused, int32_t dpi);
QV_EXPORT bool PictureHasAlphaChannel(RuntimeObject* picture);
QV_EXPORT int32_t pictureTransparentGetter(RuntimeObject* picture);
// 0 or 1; 1 is refused on a picture with alpha.
QV_EXPORT void pictureTransparentSetter(RuntimeObject* picture, int32_t unused, int32_t value);
// The cached Graphics, with a reference.
QV_EXPORT RuntimeObject* pictureGraphicsGetter(RuntimeObject* picture);
QV_EXPORT RuntimeObject* pictureGroup2DGetter(RuntimeObject* picture);
QV_EXPORT void pictureGroup2DSetter(RuntimeObject* picture, int32_t unused, RuntimeObject* group);
QV_EXPORT int32_t pictureImageCountGetter(RuntimeObject* picture);
QV_EXPORT RuntimeObject* pictureIndexedImage(RuntimeObject* picture, int32_t index);

// The mask picture, with a reference; made, opaque, when `create` is set.
QV_EXPORT RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
QV_EXPORT void PictureMaskSetter(RuntimeObject* picture, RuntimeObject* mask);
QV_EXPORT void PictureApplyMask(RuntimeObject* picture, RuntimeObject* mask);
QV_EXPORT RuntimeObject* PictureCopyMask(RuntimeObject* picture);

QV_EXPORT RuntimeObject* PictureFromMemoryBlock(RuntimeObject* block);
QV_EXPORT RuntimeObject* PictureExportToData(RuntimeObject* picture, StringRecord* typeIdentifier, int32_t quality);
QV_EXPORT bool PictureIsFormatSupported(StringRecord* typeIdentifier);
// The bytes of the picture saved as a JPEG file by the media service, in a
// new MemoryBlock; nil (after its exception) when it saves none.
RuntimeObject* PictureJpegData(RuntimeObject* picture);

// The debugger's picture reader: width, height and every pixel's colour.
QV_EXPORT StringRecord* PicturePacker(RuntimeObject* picture);
