#include "graphics/surfaces/Drawable.h"

#include <new>

#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"

namespace {

int32_t SupportedDepth(int32_t depth) { return depth == 16 || depth == 24 ? depth : 32; }

}  // namespace

BITMAPINFO TopDownBitmapInfo(int32_t depth, int32_t width, int32_t height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(depth);
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

Drawable::Drawable(int32_t depth, int32_t width, int32_t height)
    : DrawablePane(PackPoint(0, 0), PackPoint(height, width)), depth_(SupportedDepth(depth)) {
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info = TopDownBitmapInfo(depth_, width, height);
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
}

Drawable::~Drawable() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  if (memoryDC_) {
    SelectObject(memoryDC_, previousBitmap_);
    DeleteDC(memoryDC_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  if (mask_) mask_->DropUse();
}

void Drawable::DropUse() {
  if (--uses_ <= 0) delete this;
}

GraphicsPort* Drawable::NewGraphicsPort() { return CreateGraphicsPort(this); }

HDC Drawable::MemoryDC() {
  if (!memoryDC_ && bitmap_) {
    memoryDC_ = CreateCompatibleDC(nullptr);
    previousBitmap_ = SelectObject(memoryDC_, bitmap_);
  }
  return memoryDC_;
}

// The surface keeps its memory context with the bitmap selected.
HDC Drawable::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  HDC dc = MemoryDC();
  if (dc) GdiFlush();
  return dc;
}

void Drawable::ReleaseDC(bool) { GdiFlush(); }

Drawable* Drawable::GetMask() {
  if (mask_) return mask_;
  mask_ = new (std::nothrow) Drawable(32, Width(), Height());
  if (HDC dc = mask_ ? mask_->MemoryDC() : nullptr) {
    RECT all = {0, 0, Width(), Height()};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  return mask_;
}

void Drawable::CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                          bool transparent) {
  HDC target = port->Handle(1);
  HDC from = MemoryDC();
  if (!target || !from) return;
  GdiFlush();
  if (mask_) {
    CopyThroughMask(target, source, destination);
  } else if (transparent) {
    TransparentBlt(target, destination.left, destination.top, destination.Width(),
                   destination.Height(), from, source.left, source.top, source.Width(),
                   source.Height(), RGB(255, 255, 255));
  } else {
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, destination.left, destination.top, destination.Width(), destination.Height(),
               from, source.left, source.top, source.Width(), source.Height(), SRCCOPY);
  }
}

// The mask's grey level becomes the alpha of a premultiplied copy that is
// blended onto the target.
void Drawable::CopyThroughMask(HDC target, const Rect16& source, const Rect16& destination) {
  int32_t width = source.Width(), height = source.Height();
  if (width <= 0 || height <= 0) return;
  Drawable blend(32, width, height);
  HDC blendDC = blend.MemoryDC();
  HDC maskDC = mask_->MemoryDC();
  if (!blendDC || !maskDC) return;
  BitBlt(blendDC, 0, 0, width, height, MemoryDC(), source.left, source.top, SRCCOPY);
  Drawable maskPart(32, width, height);
  BitBlt(maskPart.MemoryDC(), 0, 0, width, height, maskDC, source.left, source.top, SRCCOPY);
  GdiFlush();
  auto* pixels = static_cast<uint8_t*>(blend.bits_);
  const auto* grey = static_cast<const uint8_t*>(maskPart.bits_);
  for (int32_t i = 0; i < width * height; ++i) {
    uint8_t alpha = static_cast<uint8_t>(255 - grey[i * 4 + 2]);
    for (int c = 0; c < 3; ++c) pixels[i * 4 + c] = static_cast<uint8_t>(pixels[i * 4 + c] * alpha / 255);
    pixels[i * 4 + 3] = alpha;
  }
  BLENDFUNCTION function = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(target, destination.left, destination.top, destination.Width(), destination.Height(),
             blendDC, 0, 0, width, height, function);
}

HBITMAP Drawable::MakeHBITMAP(bool transparent) {
  if (!bitmap_) return nullptr;
  bool withAlpha = mask_ || transparent;
  Drawable copy(withAlpha ? 32 : depth_, Width(), Height());
  HDC copyDC = copy.MemoryDC();
  if (!copyDC || !MemoryDC()) return nullptr;
  BitBlt(copyDC, 0, 0, Width(), Height(), MemoryDC(), 0, 0, SRCCOPY);
  GdiFlush();
  if (withAlpha) copy.SetAlphaFrom(mask_, transparent);
  HBITMAP made = copy.bitmap_;
  SelectObject(copy.memoryDC_, copy.previousBitmap_);
  DeleteDC(copy.memoryDC_);
  copy.memoryDC_ = nullptr;
  copy.bitmap_ = nullptr;
  return made;
}

void Drawable::SetAlphaFrom(Drawable* mask, bool whiteIsTransparent) {
  auto* pixels = static_cast<uint8_t*>(bits_);
  bool maskFits = mask && mask->bits_ && mask->depth_ == 32 && mask->Width() == Width() &&
                  mask->Height() == Height();
  const auto* grey = maskFits ? static_cast<const uint8_t*>(mask->bits_) : nullptr;
  for (int32_t i = 0; i < Width() * Height(); ++i) {
    uint8_t* pixel = pixels + i * 4;
    bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
    uint8_t alpha = grey ? static_cast<uint8_t>(255 - grey[i * 4 + 2]) : 255;
    pixel[3] = !grey && whiteIsTransparent && white ? 0 : alpha;
  }
}
