// The debugger's picture reader: the pixels as compiled code would read them
// through an RGBSurface, of a copy drawn at 32 bits when the picture has a
// mask, shapes or fewer than 16 bits.
#include <cstring>

#include "core/exceptions/Assert.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/RGBSurface.h"
#include "graphics/vector/Group2D.h"

namespace {

constexpr int32_t kOwnSize = -10000;

// A 32-bit copy of the picture drawn whole over white, or nil.
RuntimeObject* DrawnCopy(RuntimeObject* picture, int32_t width, int32_t height) {
  RuntimeObject* copy = newPicture(width, height, 32);
  if (!QV_CHECK_TEXT(copy, "tempPicture")) return nullptr;
  RuntimeObject* graphics = pictureGraphicsGetter(copy);
  if (QV_CHECK_TEXT(graphics, "tempG"))
    RuntimeGraphicsDrawPicture(graphics, picture, 0, 0, kOwnSize, kOwnSize, 0, 0, kOwnSize, kOwnSize);
  RuntimeUnlockObject(graphics);
  return copy;
}

void WriteWord(uint8_t* at, uint32_t value) { std::memcpy(at, &value, 4); }

}  // namespace

QV_EXPORT StringRecord* PicturePacker(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return nullptr;
  int32_t width = pictureWidthGetter(picture), height = pictureHeightGetter(picture);
  uint64_t bytes = 8 + 4 * uint64_t(width < 0 ? 0 : width) * uint64_t(height < 0 ? 0 : height);
  if (bytes > INT32_MAX) return nullptr;
  StringRecord* packed = StringRecordAlloc(static_cast<uint32_t>(bytes));
  if (!packed) return nullptr;
  uint8_t* out = packed->Text();
  WriteWord(out, static_cast<uint32_t>(width));
  WriteWord(out + 4, static_cast<uint32_t>(height));
  bool plain = !fields->mask && Group2DItemCount(fields->objects) == 0;
  SurfaceBits bits = {};
  RuntimeObject* copy = nullptr;
  if (bytes > 8 && !(plain && PictureSurfaceBits(picture, &bits))) {
    copy = DrawnCopy(picture, width, height);
    PictureSurfaceBits(copy, &bits);
  }
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) WriteWord(out + 8 + 4 * (size_t(y) * width + x), SurfaceGetPixel(bits, x, y));
  RuntimeUnlockObject(copy);
  return packed;
}
