/*
 * Gives compiled code direct access to the pixel rows of a picture. The getter obtains the rows
 * through PictureSurfaceBits and keeps them in a new object together with a reference to the
 * picture. Later calls rebuild a SurfaceBits from that object, let a Surface routine work on it
 * and, after a write, call Touch on the picture's image. The rows stay acquired between calls
 * until the destructor releases them.
 */
#include "graphics/pictures/RGBSurface.h"

#include <cstdio>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

RGBSurfaceFields* FieldsOf(RuntimeObject* surface) {
  return FieldOf<RGBSurfaceFields, FieldsAfterHeader, 0>(surface);
}

// False for a nil surface and for one whose rows the destructor has cleared. Size, depth and row
// length are those stored when the object was made; the alpha flag has no field and is asked of
// the image each time.
bool BitsOf(RuntimeObject* surface, SurfaceBits* bits) {
  RGBSurfaceFields* fields = FieldsOf(surface);
  if (!fields || !fields->bits) return false;
  Drawable* image = PictureImage(fields->picture);
  *bits = {fields->bits, fields->width, fields->height, fields->rowBytes, fields->depth, image && image->HasAlpha()};
  return true;
}

// Writes through the surface change the picture: its transparency bitmaps
// are made again before it is next drawn transparent.
void Touch(RuntimeObject* surface) {
  // The fields are used without a nil test, so callers must have passed BitsOf first. Surfaces of
  // another kind are left alone.
  Drawable* image = PictureImage(FieldsOf(surface)->picture);
  if (image && image->Kind() == kDrawableBitmapKind) static_cast<DrawableBitmap*>(image)->Touch();
}

void RaiseFormat(const char* text, int32_t value) {
  // Both texts passed here have 38 characters; with the 11 of -2147483648 and the terminator that
  // makes 50, which fits.
  char message[64];
  std::snprintf(message, sizeof message, "%s%ld", text, static_cast<long>(value));
  RaiseExceptionNamed("UnsupportedFormatException", 0, message);
}

// The map's 256 Integers, or nil after raising: nil, an upper bound other
// than 255, elements that are not 32-bit integers.
const int32_t* MapEntries(ArrayObject* map) {
  // A changed serial shows that RuntimeUBound has raised already, so no second exception is added
  // about the bound.
  uint32_t raised = RaiseSerial();
  int32_t bound = RuntimeUBound(map);
  if (RaiseSerial() != raised) return nullptr;
  if (bound != 255) {
    RaiseFormat("Transform map UBound must be 255, not ", bound);
    return nullptr;
  }
  // An array without an elementType operation gets -1, which ends in the type mismatch below.
  int32_t type = map->ops->elementType ? map->ops->elementType(map) : -1;
  if ((type != RuntimeArray::kInteger && type != RuntimeArray::kUInt32 && type != RuntimeArray::kColor) ||
      !map->data) {
    RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
    return nullptr;
  }
  return static_cast<const int32_t*>(map->data);
}

}  // namespace

ClassRef* RGBSurfaceClassRef() {
  static ClassRef ref = {MORVstring("RGBSurface", kEncodingASCII), nullptr};
  return &ref;
}

bool PictureSurfaceBits(RuntimeObject* picture, SurfaceBits* bits) {
  Drawable* image = PictureImage(picture);
  int32_t depth, rowBytes;
  uint8_t* rows;
  if (!image || !image->GetBits(&depth, &rows, &rowBytes)) return false;
  // GetBits has succeeded here, so the rows are released before refusing; a false result leaves
  // nothing acquired.
  if (depth < 16) {
    image->ReleaseBits();
    return false;
  }
  *bits = {rows, image->Width(), image->Height(), rowBytes, depth, image->HasAlpha()};
  return true;
}

QV_EXPORT RuntimeObject* pictureRGBSurfaceGetter(RuntimeObject* picture, int32_t) {
  SurfaceBits bits;
  if (!PictureSurfaceBits(picture, &bits)) return nullptr;
  RuntimeObject* surface = ClassRefNewObject(RGBSurfaceClassRef());
  RGBSurfaceFields* fields = FieldsOf(surface);
  if (!fields) return nullptr;
  // The object stores a bare pointer into the picture's rows, so it needs this reference to keep
  // the picture alive as long as itself.
  RuntimeLockObject(picture);
  *fields = {picture, bits.width, bits.height, bits.bits, bits.rowBytes, bits.depth};
  return surface;
}

QV_EXPORT uint32_t rgbSurfaceGetPixel(RuntimeObject* surface, int32_t x, int32_t y) {
  SurfaceBits bits;
  return BitsOf(surface, &bits) ? SurfaceGetPixel(bits, x, y) : 0;
}

QV_EXPORT void rgbSurfaceSetPixel(RuntimeObject* surface, int32_t x, int32_t y, uint32_t color) {
  SurfaceBits bits;
  if (!BitsOf(surface, &bits)) return;
  SurfaceSetPixel(bits, x, y, color);
  Touch(surface);
}

QV_EXPORT void rgbSurfaceSeedFill(RuntimeObject* surface, int32_t x, int32_t y, uint32_t color) {
  SurfaceBits bits;
  if (!BitsOf(surface, &bits)) return;
  // A refused seed raises and returns before Touch, so the transparency bitmaps are not made again
  // for nothing.
  if (!SurfaceSeedFill(bits, x, y, color)) {
    RaiseOutOfBoundsException();
    return;
  }
  Touch(surface);
}

QV_EXPORT void rgbSurfaceTransformRGB(RuntimeObject* surface, ArrayObject* redMap, ArrayObject* greenMap,
                                      ArrayObject* blueMap) {
  SurfaceBits bits;
  if (!BitsOf(surface, &bits)) return;
  // Each map is checked only if the one before it passed, so at most one of them raises, and
  // testing `blue` covers all three. No pixel changes before the maps and the depth are accepted.
  const int32_t* red = MapEntries(redMap);
  const int32_t* green = red ? MapEntries(greenMap) : nullptr;
  const int32_t* blue = green ? MapEntries(blueMap) : nullptr;
  if (!blue) return;
  // PictureSurfaceBits admits 16-bit pictures, so a surface can be readable and writable by pixel
  // and still be refused here.
  if (bits.depth < 24) {
    RaiseFormat("Transform depth must be 24 or 32, not ", bits.depth);
    return;
  }
  SurfaceTransformRGB(bits, red, green, blue);
  Touch(surface);
}

QV_EXPORT void rgbSurfaceTransform(RuntimeObject* surface, ArrayObject* map) {
  rgbSurfaceTransformRGB(surface, map, map, map);
}

QV_EXPORT void RGBSurfaceDestructor(RuntimeObject* surface) {
  RGBSurfaceFields* fields = FieldsOf(surface);
  if (!fields) return;
  // The rows go back while the reference is still held, because dropping it may destroy the
  // picture and its image. Clearing `bits` makes BitsOf refuse the object from then on.
  if (Drawable* image = PictureImage(fields->picture)) image->ReleaseBits();
  RuntimeObject* picture = fields->picture;
  fields->picture = nullptr;
  fields->bits = nullptr;
  RuntimeUnlockObject(picture);
}
