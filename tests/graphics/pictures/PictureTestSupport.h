#pragma once
// Pictures made, filled and read back through the exports, as compiled code does.
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/GraphicsTestClasses.h"
#include "support/ReferenceImage.h"

// The picture classes and those that picture data pass through: folder
// items for the temporary files, MemoryBlock for the bytes.
inline void EnsurePictureTestClasses() {
  EnsureGraphicsClasses();
  TestFolderItemClasses();
}

inline void FillPicture(RuntimeObject* picture, uint32_t color, int32_t x, int32_t y, int32_t width,
                        int32_t height) {
  ObjectRef g(pictureGraphicsGetter(picture));
  graphicsForeColorSetter(g.get(), color);
  RuntimeGraphicsFillRect(g.get(), x, y, width, height);
}

// A picture of the depth filled with one colour (0x00RRGGBB).
inline ObjectRef FilledPicture(int32_t width, int32_t height, int32_t depth, uint32_t color) {
  EnsurePictureTestClasses();
  ObjectRef picture(newPicture(width, height, depth));
  if (picture) FillPicture(picture.get(), color, 0, 0, width, height);
  return picture;
}

// A pixel as an RGBSurface reads it (pictures of 16 bits or more).
inline uint32_t SurfacePixel(RuntimeObject* picture, int32_t x, int32_t y) {
  ObjectRef surface(pictureRGBSurfaceGetter(picture, 0));
  return rgbSurfaceGetPixel(surface.get(), x, y);
}

inline void DrawWhole(RuntimeObject* target, RuntimeObject* picture, int32_t x = 0, int32_t y = 0) {
  ObjectRef g(pictureGraphicsGetter(target));
  RuntimeGraphicsDrawPicture(g.get(), picture, x, y, -10000, -10000, 0, 0, -10000, -10000);
}

// A picture of 16 bits or more as a reference image takes it, read through
// its RGBSurface.
inline PixelImage PicturePixels(RuntimeObject* picture) {
  PixelImage image{pictureWidthGetter(picture), pictureHeightGetter(picture), {}};
  ObjectRef surface(pictureRGBSurfaceGetter(picture, 0));
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x) image.pixels.push_back(rgbSurfaceGetPixel(surface.get(), x, y));
  return image;
}
