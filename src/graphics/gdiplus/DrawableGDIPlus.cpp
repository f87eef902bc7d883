/*
 * Keeps straight-alpha pixels in one heap buffer that a GDI+ bitmap wraps, so drawing through GDI+
 * and direct byte access work on the same memory. GDI cannot write alpha, so it is lent a separate
 * DIB: AcquireDC creates it, nested loans are counted, and the last ReleaseDC composites what was
 * drawn and frees it. The mask operations translate between alpha and inverted grey, where white
 * means transparent. Copies to a port go through CopyGraphics, which finds or makes a GDI+
 * graphics for it.
 */
#include "graphics/gdiplus/DrawableGDIPlus.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/port/ActivePort.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PixelBuffer.h"
#include "graphics/surfaces/SurfacePort.h"

namespace {

constexpr AssertionSite kUnbalancedDCRelease = {"DrawableGDIPlus", 292};

constexpr uint8_t kOpaque = 255;

// Every fourth byte of the pixels set to the value.
void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha) {
  for (size_t i = 0; i < count; ++i) pixels[4 * i + 3] = alpha;
}

// A new surface with alpha of the surface's bounds.
Drawable* NewAlphaSurfaceLike(const Drawable& surface) {
  // Packed points take the vertical coordinate first.
  return NewDrawableGDIPlus(PackPoint(surface.Top(), surface.Left()),
                            PackPoint(surface.Top() + surface.Height(), surface.Left() + surface.Width()));
}

}  // namespace

// Nil means the object itself could not be allocated. A surface whose bitmap failed is still
// returned, so callers have to check IsValid as well.
Drawable* NewDrawableGDIPlus(PackedPoint topLeft, PackedPoint bottomRight) {
  return new (std::nothrow) DrawableGDIPlus(topLeft, bottomRight);
}

DrawableGDIPlus::DrawableGDIPlus(PackedPoint topLeft, PackedPoint bottomRight)
    : Drawable(topLeft, bottomRight, kDrawableGDIPlusKind, 32, true) {
  EnsureGdiPlusStarted();
  // calloc starts every pixel as transparent black. An empty surface gets no buffer and so takes
  // the failure branch below. The size_t cast comes before the multiplication so that a large
  // surface does not overflow 32 bits.
  if (Width() > 0 && Height() > 0) pixels_ = static_cast<uint8_t*>(calloc(size_t(Width()) * Height(), 4));
  // GDI+ does not copy this memory: the bitmap reads and writes pixels_ directly, so the buffer
  // must outlive it.
  if (!pixels_ || gdip::GdipCreateBitmapFromScan0(Width(), Height(), RowBytes(), PixelFormat32bppARGB, pixels_,
                                                  &bitmap_) != Gdiplus::Ok) {
    bitmap_ = nullptr;
    RaiseOutOfMemoryWithSystemText();
  }
}

// The port is ended first if this surface is the current pane, so nothing goes on drawing here.
// The bitmap is disposed of before the buffer it wraps, and a DIB still on loan is deselected
// before it is deleted, since GDI does not delete a selected bitmap.
DrawableGDIPlus::~DrawableGDIPlus() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  if (bitmap_) gdip::GdipDisposeImage(bitmap_);
  free(pixels_);
  if (memoryDC_) {
    SelectObject(memoryDC_, previousBitmap_);
    DeleteDC(memoryDC_);
  }
  if (dcBitmap_) DeleteObject(dcBitmap_);
}

// The DIB starts black with its fourth bytes at 255, which GDI sets to 0
// wherever it draws.
HDC DrawableGDIPlus::AcquireDC(bool*) {
  // The DIB and its context are built for the first loan only; a nested loan gets the same context
  // and adds to what is already drawn.
  if (!memoryDC_) {
    BITMAPINFO info = TopDownBitmapInfo(32, Width(), Height());
    void* bits = nullptr;
    // The screen's context serves only as a model for the DIB and the memory context, so it goes
    // back at once.
    HDC screen = ::GetDC(nullptr);
    dcBitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dcBitmap_) memoryDC_ = CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    if (!dcBitmap_ || !memoryDC_) {
      RaiseOutOfMemoryWithSystemText();
      if (dcBitmap_) DeleteObject(dcBitmap_);
      dcBitmap_ = nullptr;
      return nullptr;
    }
    dcPixels_ = static_cast<uint8_t*>(bits);
    std::memset(dcPixels_, 0, size_t(RowBytes()) * Height());
    SetAlpha(dcPixels_, size_t(Width()) * Height(), kOpaque);
  }
  previousBitmap_ = SelectObject(memoryDC_, dcBitmap_);
  ++dcLocks_;
  return memoryDC_;
}

void DrawableGDIPlus::ReleaseDC(bool) {
  if (dcLocks_ == 0) {
    AssertFailedAt(kUnbalancedDCRelease, "mDCLockCount > 0");
    return;
  }
  // Inner releases only count down; the drawing reaches the surface at the outermost one.
  if (--dcLocks_ > 0) return;
  // Has to run before the DIB is deleted, because it reads the DIB's pixels.
  CompositeLoan();
  SelectObject(memoryDC_, previousBitmap_);
  DeleteDC(memoryDC_);
  DeleteObject(dcBitmap_);
  memoryDC_ = nullptr;
  dcBitmap_ = nullptr;
  dcPixels_ = nullptr;
}

// The pixels GDI cleared become opaque and the rest transparent, so that
// what was drawn lands over the surface and the rest leaves it alone.
void DrawableGDIPlus::CompositeLoan() {
  // GDI batches its calls, so they must finish before the DIB's bytes are read directly.
  GdiFlush();
  size_t count = size_t(Width()) * Height();
  // Turns GDI's trace into alpha: a fourth byte of 0 (drawn) becomes 255, and one still at 255
  // (untouched) becomes 0.
  for (size_t i = 0; i < count; ++i) dcPixels_[4 * i + 3] = dcPixels_[4 * i + 3] == 0 ? kOpaque : 0;
  GpGraphics* graphics = GraphicsContext();
  GpBitmap* drawn = nullptr;
  gdip::GdipCreateBitmapFromScan0(Width(), Height(), RowBytes(), PixelFormat32bppARGB, dcPixels_, &drawn);
  if (graphics && drawn)
    gdip::GdipDrawImageRectRectI(graphics, drawn, 0, 0, Width(), Height(), 0, 0, Width(), Height(), Gdiplus::UnitPixel,
                                 nullptr, nullptr, nullptr);
  // This bitmap only wraps dcPixels_, so it has to go before ReleaseDC deletes the DIB.
  if (drawn) gdip::GdipDisposeImage(drawn);
  if (graphics) gdip::GdipDeleteGraphics(graphics);
}

Drawable* DrawableGDIPlus::MaskFromAlpha() {
  auto* mask = static_cast<DrawableGDIPlus*>(NewAlphaSurfaceLike(*this));
  if (!mask || !mask->IsValid()) {
    if (mask) mask->DropUse();
    return nullptr;
  }
  size_t count = size_t(Width()) * Height();
  for (size_t i = 0; i < count; ++i) {
    // Inverts alpha into grey: 255 gives black, 0 gives white, 192 gives 63. The mask itself is
    // fully opaque.
    uint8_t grey = static_cast<uint8_t>(255 - pixels_[4 * i + 3]);
    uint8_t* out = mask->pixels_ + 4 * i;
    out[0] = out[1] = out[2] = grey;
    out[3] = kOpaque;
  }
  return mask;
}

void DrawableGDIPlus::ApplyMaskToAlpha(Drawable* source) {
  if (!source || !pixels_) return;
  Drawable* grey = source;
  if (source->HasAlpha()) {
    // Balances the DropUse at the end, which otherwise releases the temporary surface made in the
    // other branch.
    source->AddUse();
  } else {
    // A source without alpha is first drawn into a surface of this size, giving 32-bit pixels that
    // line up one to one. The new surface starts at zero, so a spot the source leaves undrawn has
    // red 0 and makes this surface opaque there.
    grey = NewAlphaSurfaceLike(*this);
    if (!grey) return;
    SurfacePort port(grey);
    if (port.Get()) source->DrawIntoRect(port.Get(), WholeRect(), false);
  }
  int32_t depth = 0, rowBytes = 0;
  uint8_t* bits = nullptr;
  // If depth or size does not match, the alpha bytes stay as they were, because the loop indexes
  // both buffers with one count.
  if (grey->IsValid() && grey->GetBits(&depth, &bits, &rowBytes) && depth == 32 && grey->Width() == Width() &&
      grey->Height() == Height()) {
    size_t count = size_t(Width()) * Height();
    // Offset 2 is red in blue, green, red, alpha order. Red 255 makes the pixel transparent, red 0
    // opaque.
    for (size_t i = 0; i < count; ++i) pixels_[4 * i + 3] = static_cast<uint8_t>(255 - bits[4 * i + 2]);
  }
  grey->DropUse();
}

bool DrawableGDIPlus::GetNativeImageOfKind(NativeImage* image, uint32_t kind) {
  if (kind != kNativeGdiPlusBitmap || !bitmap_) return Drawable::GetNativeImageOfKind(image, kind);
  // The handle is borrowed from this surface, so a use is added to keep it alive; whoever receives
  // the image has to drop that use.
  AddUse();
  image->kind = kind;
  image->handle = bitmap_;
  GetSize(&image->width, &image->height);
  return true;
}

void* DrawableGDIPlus::GetNativeImage(NativeImage* image) {
  return GetNativeImageOfKind(image, kNativeGdiPlusBitmap) ? image->handle : nullptr;
}

bool DrawableGDIPlus::GetBits(int32_t* depth, uint8_t** bits, int32_t* rowBytes) {
  *depth = 32;
  *bits = pixels_;
  *rowBytes = RowBytes();
  return true;
}

void DrawableGDIPlus::CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination, bool) {
  if (!port || !bitmap_) return;
  CopyGraphics graphics(port, true);
  if (!graphics.Get()) return;
  // Opacity is applied through image attributes, so the stored pixels stay unchanged; at full
  // opacity none are needed.
  GpImageAttributes* attributes = port->Opacity() < 1.0f ? NewOpacityAttributes(port->Opacity()) : nullptr;
  gdip::GdipDrawImageRectRectI(graphics.Get(), bitmap_, destination.left, destination.top, destination.Width(),
                               destination.Height(), source.left, source.top, source.Width(), source.Height(),
                               Gdiplus::UnitPixel, attributes, nullptr, nullptr);
  if (attributes) gdip::GdipDisposeImageAttributes(attributes);
}

void DrawableGDIPlus::MakeOpaque() {
  if (pixels_) SetAlpha(pixels_, size_t(Width()) * Height(), kOpaque);
}

GpGraphics* DrawableGDIPlus::GraphicsContext() {
  GpGraphics* graphics = nullptr;
  // Source-over blends new drawing with the existing pixels instead of replacing them, alpha
  // included.
  if (bitmap_ && gdip::GdipGetImageGraphicsContext(bitmap_, &graphics) == Gdiplus::Ok)
    gdip::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceOver);
  return graphics;
}

HBITMAP DrawableGDIPlus::MakeHBITMAP() {
  HBITMAP bitmap = nullptr;
  if (bitmap_ && gdip::GdipCreateHBITMAPFromBitmap(bitmap_, &bitmap, 0) != Gdiplus::Ok) bitmap = nullptr;
  return bitmap;
}

// Copied pixel for pixel: drawn over the new surface's white, translucent
// pixels would be blended with white before the printer blends them again.
Drawable* NewMaskedBitmapOf(DrawableGDIPlus* source) {
  int32_t width = source->Width(), height = source->Height();
  auto* copy = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, width, height));
  Drawable* mask = copy && copy->IsValid() ? copy->GetMask(32) : nullptr;
  int32_t depth = 0, rowBytes = 0, maskRowBytes = 0;
  uint8_t *bits = nullptr, *grey = nullptr;
  if (!mask || !copy->GetBits(&depth, &bits, &rowBytes) || !mask->GetBits(&depth, &grey, &maskRowBytes)) {
    if (copy) copy->DropUse();
    return nullptr;
  }
  // The DIB bytes are written directly below, so pending GDI work has to finish first.
  GdiFlush();
  const uint8_t* from = source->Bits();
  for (int32_t y = 0; y < height; ++y) {
    uint8_t *to = bits + size_t(y) * rowBytes, *shade = grey + size_t(y) * maskRowBytes;
    // The source rows are packed at four bytes a pixel, so one pointer runs through all of them,
    // while each target row starts at its own stride.
    for (int32_t x = 0; x < width; ++x, from += 4) {
      // Only the three colour bytes are copied; the alpha goes inverted into the mask, so 192
      // becomes grey 63.
      std::memcpy(to + 4 * x, from, 3);
      shade[4 * x] = shade[4 * x + 1] = shade[4 * x + 2] = static_cast<uint8_t>(255 - from[3]);
    }
  }
  copy->Touch();
  static_cast<DrawableBitmap*>(mask)->Touch();
  return copy;
}
