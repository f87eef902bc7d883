// Image bytes to pictures through the Windows imaging codecs: every frame as
// 32-bit blue, green, red, alpha, its alpha split off into a mask.
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "graphics/media/ComRef.h"
#include "graphics/media/ImageFileLoader.h"
#include "graphics/media/ImagingFactory.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/PixelBuffer.h"

namespace {

// A decoded frame: its size and resolution.
struct DecodedImage {
  UINT width = 0, height = 0;
  double dpiX = 72, dpiY = 72;
};

// The decoder of exactly `size` bytes, or false for anything the codecs do
// not read.
bool OpenDecoder(IWICImagingFactory* factory, const void* bytes, uint32_t size, IWICStream** stream,
                 IWICBitmapDecoder** decoder) {
  return SUCCEEDED(factory->CreateStream(stream)) &&
         SUCCEEDED((*stream)->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), size)) &&
         SUCCEEDED(factory->CreateDecoderFromStream(*stream, nullptr, WICDecodeMetadataCacheOnLoad, decoder));
}

// The frame's pixels as 32-bit blue, green, red, alpha; false for a frame
// the codecs do not convert, a side that a surface cannot have or, with a
// `carrier`, one too many for its image list.
bool DecodeFrame(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT index, const Drawable* carrier,
                 DecodedImage* image, std::unique_ptr<PixelBuffer>* pixels) {
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(decoder->GetFrame(index, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&image->width, &image->height)) || !image->width || !image->height ||
      image->width > kLargestSurfaceSide || image->height > kLargestSurfaceSide ||
      (carrier && !carrier->TakesImage(int32_t(image->width), int32_t(image->height))))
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

Drawable* SurfaceOfFrame(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT index,
                         const Drawable* carrier) {
  DecodedImage decoded;
  std::unique_ptr<PixelBuffer> pixels;
  return DecodeFrame(factory, decoder, index, carrier, &decoded, &pixels) ? SurfaceOf(decoded, *pixels) : nullptr;
}

}  // namespace

Drawable* SurfaceFromBytes(const void* data, uint32_t size) {
  IWICImagingFactory* factory = data && size ? ImagingFactory() : nullptr;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  if (!factory || !OpenDecoder(factory, data, size, &stream, &decoder)) return nullptr;
  Drawable* first = SurfaceOfFrame(factory, decoder.p, 0, nullptr);
  UINT frames = 1;
  if (!first || FAILED(decoder->GetFrameCount(&frames))) return first;
  for (UINT i = 1; i < frames; ++i) {
    Drawable* frame = SurfaceOfFrame(factory, decoder.p, i, first);
    if (!frame) break;
    first->AppendImage(frame);
  }
  return first;
}

RuntimeObject* MediaIO::PictureFromBytes(const void* data, uint32_t size) {
  RuntimeObject* picture = NewPictureWithImage(SurfaceFromBytes(data, size));
  CachePictureMask(picture);
  return picture;
}
