/*
 * Turns bitmaps and pictures into Windows icons and cursors by two separate routes. IconFromBitmap
 * reads the pixels into 32-bit words, MakePair splits them into a colour and a mask bitmap, and
 * the icon made from the pair has pixels that are either shown or transparent. PictureToIcon
 * instead takes the bitmap from PictureToBitmap and leaves the transparency in its alpha. Both
 * delete their working bitmaps afterwards, since CreateIconIndirect copies what it is given.
 */
#include "graphics/pictures/PictureIcons.h"

#include "core/exceptions/Assert.h"
#include "graphics/gdiplus/DrawableGDIPlus.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PixelBuffer.h"

namespace {

// Holds the screen's device context for one scope, so that each early return of IconFromBitmap
// gives it back.
struct ScreenDC {
  HDC dc = GetDC(nullptr);
  ~ScreenDC() { ReleaseDC(nullptr, dc); }
};

// Colour and mask bitmaps, compatible with the screen, of the pixels.
struct ShapePair {
  HBITMAP colour = nullptr;
  HBITMAP mask = nullptr;
  ~ShapePair() {
    if (colour) DeleteObject(colour);
    if (mask) DeleteObject(mask);
  }
};

// Rewrites the words of `image` in place. Windows ANDs the screen with the mask, then XORs the
// colour, so a clear pixel needs a white mask and a black colour. With alpha, 0x00123456 becomes
// mask 0xFFFFFF and colour 0, while 0x80123456 becomes mask 0 and colour 0x123456, fully opaque.
bool MakePair(HDC screen, PixelBuffer& image, bool hasAlpha, int32_t width, int32_t height,
              ShapePair* pair) {
  PixelBuffer maskImage(width, height);
  uint32_t *pixels = image.words.get(), *mask = maskImage.words.get();
  if (!mask) return false;
  for (size_t i = 0; i < image.count; ++i) {
    bool clear = hasAlpha && (pixels[i] >> 24) == 0;
    mask[i] = clear ? 0xFFFFFF : 0;
    pixels[i] = clear ? 0 : pixels[i] & 0xFFFFFF;
  }
  BITMAPINFO info = TopDownBitmapInfo(32, width, height);
  pair->colour = CreateCompatibleBitmap(screen, width, height);
  pair->mask = CreateCompatibleBitmap(screen, width, height);
  return pair->colour && pair->mask &&
         SetDIBits(screen, pair->colour, 0, height, pixels, &info, DIB_RGB_COLORS) &&
         SetDIBits(screen, pair->mask, 0, height, mask, &info, DIB_RGB_COLORS);
}

}  // namespace

HICON IconFromBitmap(HBITMAP bitmap, bool isIcon, int32_t hotX, int32_t hotY) {
  BITMAP shape;
  if (!bitmap || !GetObjectW(bitmap, sizeof shape, &shape) || shape.bmWidth <= 0 ||
      shape.bmHeight <= 0)
    return nullptr;
  int32_t width = shape.bmWidth, height = shape.bmHeight;
  ScreenDC screen;
  PixelBuffer pixels(width, height);
  BITMAPINFO info = TopDownBitmapInfo(32, width, height);
  if (!pixels.words || !GetDIBits(screen.dc, bitmap, 0, height, pixels.words.get(), &info, DIB_RGB_COLORS))
    return nullptr;
  ShapePair pair;
  // GetDIBits delivers 32-bit words whatever the bitmap's depth, but the top byte is alpha only
  // when the bitmap itself has 32 bits. Taken as alpha for a 24-bit bitmap, a top byte of 0 would
  // make the pixel vanish.
  if (!MakePair(screen.dc, pixels, shape.bmBitsPixel == 32, width, height, &pair)) return nullptr;
  ICONINFO icon = {isIcon, static_cast<DWORD>(hotX), static_cast<DWORD>(hotY), pair.mask, pair.colour};
  return CreateIconIndirect(&icon);
}

QV_EXPORT HBITMAP PictureToBitmap(RuntimeObject* picture, bool premultiply, bool clearTransparent) {
  PictureFields* fields = PictureFieldsOf(picture);
  Drawable* image = fields ? fields->image : nullptr;
  if (!image) return nullptr;
  // A surface with alpha carries its transparency in its pixels.
  if (DrawableGDIPlus* alpha = AsGDIPlusSurface(image)) return alpha->MakeHBITMAP();
  // The cast below is valid for this kind of surface alone.
  if (!QV_CHECK_TEXT(image->Kind() == kDrawableBitmapKind, "0")) return nullptr;
  return static_cast<DrawableBitmap*>(image)->MakeAlphaBitmap(image->Mask(), fields->transparent != 0, premultiply,
                                                              clearTransparent);
}

// The colours carry the alpha; the mask bitmap is only there because an icon
// must have one.
QV_EXPORT HICON PictureToIcon(RuntimeObject* picture, bool premultiply, bool clearTransparent) {
  HBITMAP colour = PictureToBitmap(picture, premultiply, clearTransparent);
  BITMAP shape = {};
  if (!colour || !GetObject(colour, sizeof shape, &shape)) {
    if (colour) DeleteObject(colour);
    return nullptr;
  }
  // The mask must have the colour bitmap's size, which is why the shape is read first.
  HBITMAP mask = CreateBitmap(shape.bmWidth, shape.bmHeight, 1, 1, nullptr);
  ICONINFO parts = {FALSE, 0, 0, mask, colour};
  HICON icon = mask ? CreateIconIndirect(&parts) : nullptr;
  if (mask) DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}
