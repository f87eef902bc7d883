/*
 * Turns a picture file into a pixel surface, trying GDI+ first and OLE's picture loader second. On
 * the GDI+ route SurfaceOfBitmap copies the active frame into a 32-bit surface and moves its alpha
 * into a separate mask, and AppendFrames repeats that for each later frame. The OLE route draws
 * the picture's bitmap once and makes neither mask nor further frames. Both copy the pixels, so
 * the decoder's objects are released before the surface is returned.
 */
#include "graphics/media/ImageFileLoader.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/win32/Com.h"
#include "files/paths/WidePath.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/surfaces/DibDrawing.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "values/numbers/MathFunctions.h"

namespace {

// A surface and a black (opaque) mask candidate of the same size, 32 bits.
struct SurfaceAndMask {
  // Each pointer holds one use, which the destructor drops unless Finish has handed it on and set
  // it to null. Early returns in the callers rely on this.
  Drawable* image = nullptr;
  Drawable* mask = nullptr;
  uint8_t *rows = nullptr, *maskRows = nullptr;
  int32_t rowBytes = 0, maskRowBytes = 0;

  ~SurfaceAndMask() {
    if (image) image->DropUse();
    if (mask) mask->DropUse();
  }
  bool Make(int32_t width, int32_t height) {
    int32_t depth;
    image = NewDrawableBitmap(32, width, height);
    mask = NewDrawableBitmap(32, width, height);
    if (!QV_CHECK_TEXT(image && image->IsValid(), "dPane") || !mask || !image->GetBits(&depth, &rows, &rowBytes) ||
        !mask->GetBits(&depth, &maskRows, &maskRowBytes))
      return false;
    // SplitAlpha writes mask pixels for translucent pixels alone, so the others must already be
    // black.
    std::memset(maskRows, 0, size_t(maskRowBytes) * height);
    return true;
  }
  // The surface with the mask attached when any pixel was translucent.
  Drawable* Finish(bool translucent) {
    // Taking the pointer out of the struct keeps the destructor from dropping the surface being
    // returned. An unneeded mask stays behind and is dropped there.
    Drawable* result = image;
    image = nullptr;
    if (translucent) {
      result->AdoptMask(mask);
      mask = nullptr;
    }
    return result;
  }
};

// Every alpha below 255 of the 32-bit row becomes 255, and 255 minus it goes
// into the three colour bytes of the mask row; true when any was below.
bool SplitAlpha(uint8_t* row, uint8_t* maskRow, int32_t width) {
  // An alpha of 64 puts 255 - 64 = 191 into the three mask bytes, and an alpha of 0 puts 255,
  // which is white. The colour bytes of the row stay as they are.
  bool translucent = false;
  for (int32_t x = 0; x < width; ++x) {
    uint8_t& alpha = row[x * 4 + 3];
    if (alpha == 255) continue;
    std::memset(maskRow + x * 4, 255 - alpha, 3);
    alpha = 255;
    translucent = true;
  }
  return translucent;
}

// The GDI+ bitmap's pixels locked in their own 32-bit alpha format.
bool CopyLockedAlpha(GpBitmap* bitmap, Gdiplus::PixelFormat format, SurfaceAndMask* surface, bool* translucent) {
  int32_t width = surface->image->Width(), height = surface->image->Height();
  Gdiplus::GpRect rect(0, 0, width, height);
  Gdiplus::BitmapData data = {};
  if (gdip::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead, format, &data) != Gdiplus::Ok) return false;
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* row = surface->rows + size_t(y) * surface->rowBytes;
    // Stride is negative for a bitmap stored bottom-up, with Scan0 at its top row, so the offset
    // has to be computed signed.
    std::memcpy(row, static_cast<const uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride, size_t(width) * 4);
    *translucent |= SplitAlpha(row, surface->maskRows + size_t(y) * surface->maskRowBytes, width);
  }
  gdip::GdipBitmapUnlockBits(bitmap, &data);
  return true;
}

// Any other format through a GDI bitmap on white, whose alpha (at 32 bits)
// is split off the same way before it is copied.
bool CopyThroughBitmap(GpBitmap* bitmap, SurfaceAndMask* surface, bool* translucent) {
  HBITMAP handle = nullptr;
  if (gdip::GdipCreateHBITMAPFromBitmap(bitmap, &handle, 0xFFFFFFFF) != Gdiplus::Ok || !handle) return false;
  int32_t width = surface->image->Width(), height = surface->image->Height();
  BITMAP shape = {};
  // bmBits is set for a DIB section and null for a device-dependent bitmap, which is then copied
  // without a mask.
  if (GetObject(handle, sizeof shape, &shape) && shape.bmBitsPixel == 32 && shape.bmBits) {
    auto* bits = static_cast<uint8_t*>(shape.bmBits);
    // The section is read as bottom-up: with 10 rows, surface row 0 comes from row 9 in memory.
    // This has to precede the drawing below, since it also sets the alpha that gets copied to 255.
    for (int32_t y = 0; y < height && y < shape.bmHeight; ++y)
      *translucent |= SplitAlpha(bits + size_t(shape.bmHeight - 1 - y) * shape.bmWidthBytes,
                                 surface->maskRows + size_t(y) * surface->maskRowBytes, width);
  }
  RECT whole = {0, 0, width, height};
  bool mustRelease;
  HDC dc = surface->image->AcquireDC(&mustRelease);
  bool copied = dc && DrawBitmapHandle(dc, whole, handle, whole, nullptr);
  if (dc) surface->image->ReleaseDC(mustRelease);
  DeleteObject(handle);
  return copied;
}

Drawable* SurfaceOfBitmap(GpBitmap* bitmap) {
  UINT width = 0, height = 0;
  Gdiplus::PixelFormat format = 0;
  // These values stand when GDI+ reports no resolution; the results of those two calls are not
  // checked.
  float dpiX = 72, dpiY = 72;
  // The sides are compared while still unsigned, so a huge one is refused before the casts to
  // int32_t could turn it negative.
  if (gdip::GdipGetImageWidth(bitmap, &width) != Gdiplus::Ok || gdip::GdipGetImageHeight(bitmap, &height) != Gdiplus::Ok ||
      gdip::GdipGetImagePixelFormat(bitmap, &format) != Gdiplus::Ok || !width || !height ||
      width > kLargestSurfaceSide || height > kLargestSurfaceSide)
    return nullptr;
  SurfaceAndMask surface;
  if (!surface.Make(int32_t(width), int32_t(height))) return nullptr;
  gdip::GdipGetImageHorizontalResolution(bitmap, &dpiX);
  gdip::GdipGetImageVerticalResolution(bitmap, &dpiY);
  surface.image->SetHorizontalResolution(int32_t(RuntimeRound(dpiX)));
  surface.image->SetVerticalResolution(int32_t(RuntimeRound(dpiY)));
  bool translucent = false;
  bool alphaFormat = format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB;
  bool copied = alphaFormat ? CopyLockedAlpha(bitmap, format, &surface, &translucent)
                            : CopyThroughBitmap(bitmap, &surface, &translucent);
  return copied ? surface.Finish(translucent) : nullptr;
}

// The further frames of a GIF or pages of a TIFF, in the first of the
// image's frame dimensions, each as GDI+ composes it.
void AppendFrames(GpBitmap* bitmap, Drawable* first) {
  // Adds to the first surface's list and reports nothing: whatever stops it, the frames appended
  // so far stay. It leaves the bitmap on the last frame it selected, so the first frame must have
  // been copied before this runs.
  UINT dimensions = 0, frames = 0;
  GUID dimension;
  if (gdip::GdipImageGetFrameDimensionsCount(bitmap, &dimensions) != Gdiplus::Ok || dimensions == 0 ||
      gdip::GdipImageGetFrameDimensionsList(bitmap, &dimension, 1) != Gdiplus::Ok ||
      gdip::GdipImageGetFrameCount(bitmap, &dimension, &frames) != Gdiplus::Ok)
    return;
  for (UINT i = 1; i < frames; ++i) {
    UINT width = 0, height = 0;
    // Pages of a TIFF can differ in size, so the sides are read again after each selection, and
    // the first surface is asked whether it takes them before any pixels are copied.
    if (gdip::GdipImageSelectActiveFrame(bitmap, &dimension, i) != Gdiplus::Ok ||
        gdip::GdipGetImageWidth(bitmap, &width) != Gdiplus::Ok ||
        gdip::GdipGetImageHeight(bitmap, &height) != Gdiplus::Ok || width > kLargestSurfaceSide ||
        height > kLargestSurfaceSide || !first->TakesImage(int32_t(width), int32_t(height)))
      return;
    Drawable* frame = SurfaceOfBitmap(bitmap);
    if (!frame) return;
    first->AppendImage(frame);
  }
}

// A GDI+ bitmap keeps its file open until it is disposed, so it is disposed
// here, before any other reader opens the file.
Drawable* LoadWithGdiPlus(const MORVstring& path) {
  GpBitmap* bitmap = nullptr;
  if (!EnsureGdiPlusStarted() ||
      gdip::GdipCreateBitmapFromFileICM(WidePath(path).get(), &bitmap) != Gdiplus::Ok || !bitmap)
    return nullptr;
  Drawable* image = SurfaceOfBitmap(bitmap);
  if (image) AppendFrames(bitmap, image);
  gdip::GdipDisposeImage(bitmap);
  return image;
}

// A depth that drawables do not support becomes 32.
int32_t DrawableDepthOf(int32_t bits) { return IsDrawableDepth(bits) ? bits : 32; }

// The picture keeps ownership of its bitmap, so the handle is not deleted here, and the pixels
// must be copied before the caller releases the picture.
Drawable* SurfaceOfPicture(IPicture* picture) {
  SHORT type = PICTYPE_UNINITIALIZED;
  OLE_HANDLE handle = 0, palette = 0;
  // The type is tested before the handle is used, because a picture may also hold an icon or a
  // metafile, whose handle is no HBITMAP.
  if (picture->get_Type(&type) != S_OK || type != PICTYPE_BITMAP || picture->get_Handle(&handle) != S_OK ||
      !QV_CHECK_TEXT(handle != 0, "hBitmapHandle"))
    return nullptr;
  picture->get_hPal(&palette);
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(handle));
  BITMAP shape = {};
  if (!GetObject(bitmap, sizeof shape, &shape) || shape.bmWidth <= 0 || shape.bmHeight <= 0) return nullptr;
  // Planes count towards the depth: 4 planes of 1 bit make 4 bits per pixel.
  Drawable* image = NewDrawableBitmap(DrawableDepthOf(shape.bmBitsPixel * shape.bmPlanes), int32_t(shape.bmWidth),
                                      int32_t(shape.bmHeight));
  bool mustRelease;
  HDC dc = image && image->IsValid() ? image->AcquireDC(&mustRelease) : nullptr;
  RECT whole = {0, 0, shape.bmWidth, shape.bmHeight};
  bool drawn = dc && DrawBitmapHandle(dc, whole, bitmap, whole, reinterpret_cast<HPALETTE>(static_cast<uintptr_t>(palette)));
  if (dc) image->ReleaseDC(mustRelease);
  if (drawn) return image;
  if (image) image->DropUse();
  return nullptr;
}

}  // namespace

Drawable* LoadImageFileWithOle(const MORVstring& path) {
  EnsureOleInitialized();
  IPicture* picture = nullptr;
  WidePath units(path);
  if (FAILED(OleLoadPicturePath(const_cast<LPOLESTR>(units.get()), nullptr, 0, 0, IID_IPicture,
                                reinterpret_cast<void**>(&picture))) ||
      !picture)
    return nullptr;
  Drawable* image = SurfaceOfPicture(picture);
  picture->Release();
  return image;
}

// OLE also gets its turn when GDI+ opens the file but no surface comes of it, for instance because
// a side is over the limit.
Drawable* LoadImageFileAsDrawable(const MORVstring& path) {
  if (Drawable* image = LoadWithGdiPlus(path)) return image;
  return LoadImageFileWithOle(path);
}
