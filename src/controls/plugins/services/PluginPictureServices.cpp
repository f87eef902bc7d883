#include <windows.h>

#include <map>

#include "app/dragdrop/foreign/DibPicture.h"
#include "controls/plugins/services/ControlPluginServices.h"
#include "controls/plugins/services/PluginPixelBuffer.h"
#include "core/exceptions/Assert.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"

namespace {

// The native images lent to plugins, per surface. Handing one back drops the
// use its loan added, so a surface takes back only what it lent: an unlock
// without a loan would drop the picture's own use and free the surface.
std::map<Drawable*, int32_t>& Loans() {
  static std::map<Drawable*, int32_t> loans;
  return loans;
}

void FillDescription(RuntimeObject* picture, const NativeImage& image, PluginPictureDescription* description) {
  description->imageKind = image.kind;
  description->imageHandle = image.handle;
  description->imageWidth = image.width;
  description->imageHeight = image.height;
  description->surfaceKind = PictureImage(picture)->Kind();
  description->transparent = PictureFieldsOf(picture)->transparent;
}

void RecordLoan(Drawable* image) { ++Loans()[image]; }

// The surface's pixel memory as GDI describes its bitmap.
bool SurfaceRows(DrawableBitmap* surface, uint8_t** bits, size_t* rowBytes) {
  BITMAP bitmap = {};
  if (!GetObjectA(surface->Bitmap(), sizeof bitmap, &bitmap) || !bitmap.bmBits) return false;
  GdiFlush();
  *bits = static_cast<uint8_t*>(bitmap.bmBits);
  *rowBytes = static_cast<size_t>(bitmap.bmWidthBytes);
  return true;
}

}  // namespace

// The library's surfaces keep no cache a plugin could clear.
QV_EXPORT void MORVPictureClearCache(RuntimeObject*) {}

QV_EXPORT void lockPictureDescription(RuntimeObject* picture, PluginPictureDescription* description) {
  Drawable* image = PictureImage(picture);
  if (!image || !description) return;
  NativeImage native = {};
  if (image->GetNativeImage(&native)) RecordLoan(image);
  FillDescription(picture, native, description);
}

// Kind 0 asks for whatever the surface lends by default.
QV_EXPORT bool MORVLockPictureDescription(RuntimeObject* picture, PluginPictureDescription* description,
                                          uint32_t kind) {
  Drawable* image = PictureImage(picture);
  if (!image || !description) return false;
  NativeImage native = {};
  bool lent = image->GetNativeImageOfKind(&native, kind);
  if (!lent && kind != 0) return false;
  if (!lent) lent = image->GetNativeImage(&native) != nullptr;
  if (lent) RecordLoan(image);
  FillDescription(picture, native, description);
  return true;
}

QV_EXPORT void unlockPictureDescription(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  auto loan = Loans().find(image);
  if (loan == Loans().end()) return;
  if (--loan->second == 0) Loans().erase(loan);
  image->ReleaseNativeImage();
}

QV_EXPORT RuntimeObject* MORVBuildPictureFromDIB(HGLOBAL dib, bool free) {
  if (!dib) return nullptr;
  RuntimeObject* picture = nullptr;
  if (QV_CHECK_TEXT(ResolveClassRef(PictureClassRef()), "defn")) picture = PictureFromGlobalDib(dib);
  if (free) GlobalFree(dib);
  return picture;
}

QV_EXPORT RuntimeObject* MORVBuildPictureFromBuffer(int32_t width, int32_t height, int32_t format,
                                                    const uint8_t* pixels, int32_t rowBytes) {
  if (!pixels || PluginPixelSourceBytes(width, height, format, rowBytes) == 0) return nullptr;
  auto* surface = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, width, height));
  uint8_t* bits = nullptr;
  size_t surfaceRowBytes = 0;
  if (!surface || !surface->IsValid() || !SurfaceRows(surface, &bits, &surfaceRowBytes)) {
    if (surface) surface->DropUse();
    return nullptr;
  }
  ConvertPluginPixels(pixels, width, height, format, rowBytes, bits, surfaceRowBytes);
  surface->Touch();
  return NewPictureWithImage(surface);
}

QV_EXPORT int32_t drawPicturePrimitive(HDC dc, RuntimeObject* picture, int32_t x, int32_t y) {
  Drawable* image = PictureImage(picture);
  if (!dc || !image) return 0;
  GDIGraphicsPort port(nullptr);
  port.SetSuppliedDC(dc);
  Rect16 destination = MakeRect16(y, x, y + image->Height(), x + image->Width());
  image->DrawWhole(&port, destination, PictureFieldsOf(picture)->transparent != 0);
  return 1;
}
