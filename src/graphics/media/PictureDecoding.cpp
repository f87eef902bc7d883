// Image bytes to pictures through the Windows imaging codecs: the first
// frame as 32-bit blue, green, red, alpha, its alpha split off into a mask.
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "graphics/media/ComRef.h"
#include "graphics/media/ImagingFactory.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/PixelBuffer.h"

namespace {

// The decoded first frame: its pixels and resolution.
struct DecodedImage {
  UINT width = 0, height = 0;
  double dpiX = 72, dpiY = 72;
};

// Reads exactly `size` bytes; false for anything the codecs do not read or
// a side that a surface cannot have.
bool Decode(const void* bytes, uint32_t size, DecodedImage* image, std::unique_ptr<PixelBuffer>* pixels) {
  IWICImagingFactory* factory = ImagingFactory();
  if (!factory) return false;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), size)) ||
      FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnLoad, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&image->width, &image->height)) || !image->width || !image->height ||
      image->width > kLargestSurfaceSide || image->height > kLargestSurfaceSide)
    return false;
  if (FAILED(converter->GetResolution(&image->dpiX, &image->dpiY))) image->dpiX = image->dpiY = 72;
  pixels->reset(new (std::nothrow) PixelBuffer(image->width, image->height));
  PixelBuffer* buffer = pixels->get();
  return buffer && buffer->words &&
         SUCCEEDED(converter->CopyPixels(nullptr, image->width * 4, static_cast<UINT>(buffer->Bytes()),
                                         reinterpret_cast<BYTE*>(buffer->words.get())));
}

int32_t RoundedResolution(double dpi) { return static_cast<int32_t>(std::floor(dpi + 0.5)); }

// The image's rows with every alpha made 255, and a mask (255 minus alpha,
// black where opaque) when any pixel was below 255.
Drawable* SurfaceOf(const DecodedImage& decoded, const PixelBuffer& pixels) {
  int32_t width = static_cast<int32_t>(decoded.width), height = static_cast<int32_t>(decoded.height);
  Drawable* image = NewDrawableBitmap(32, width, height);
  Drawable* mask = NewDrawableBitmap(32, width, height);
  int32_t depth, rowBytes, maskRowBytes;
  uint8_t *rows, *maskRows;
  if (!image || !mask || !image->GetBits(&depth, &rows, &rowBytes) || !mask->GetBits(&depth, &maskRows, &maskRowBytes)) {
    if (image) image->DropUse();
    if (mask) mask->DropUse();
    return nullptr;
  }
  std::memset(maskRows, 0, size_t(maskRowBytes) * height);
  bool translucent = false;
  const auto* from = reinterpret_cast<const uint8_t*>(pixels.words.get());
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* row = rows + size_t(y) * rowBytes;
    std::memcpy(row, from + size_t(y) * width * 4, size_t(width) * 4);
    for (int32_t x = 0; x < width; ++x) {
      uint8_t& alpha = row[x * 4 + 3];
      if (alpha == 255) continue;
      std::memset(maskRows + size_t(y) * maskRowBytes + x * 4, 255 - alpha, 3);
      alpha = 255;
      translucent = true;
    }
  }
  image->SetHorizontalResolution(RoundedResolution(decoded.dpiX));
  image->SetVerticalResolution(RoundedResolution(decoded.dpiY));
  if (translucent)
    image->AdoptMask(mask);
  else
    mask->DropUse();
  return image;
}

}  // namespace

RuntimeObject* MediaIO::PictureFromBytes(const void* data, uint32_t size) {
  if (!data || !size) return nullptr;
  DecodedImage decoded;
  std::unique_ptr<PixelBuffer> pixels;
  if (!Decode(data, size, &decoded, &pixels)) return nullptr;
  RuntimeObject* picture = NewPictureWithImage(SurfaceOf(decoded, *pixels));
  CachePictureMask(picture);
  return picture;
}
