// Pictures saved to files through the GDI+ image encoders, with the alpha
// that their mask picture or their Transparent setting gives.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "files/items/FolderItemImp.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/media/MediaDrawingTarget.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaRefusals.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "strings/classic/StringDerivations.h"
#include "strings/numbers/NumberStrings.h"

namespace {

constexpr int32_t kSaveBMP = kSaveFormatBMP, kSavePNG = 150, kSaveJPEG = 151, kSaveGIF = 402, kSaveTIFF = 403;
constexpr int32_t kSaveWMF = kSaveFormatWMF, kSaveEMF = kSaveFormatEMF;

const wchar_t* MimeTypeOf(int32_t format) {
  switch (format) {
    case kSaveBMP: return L"image/bmp";
    case kSavePNG: return L"image/png";
    case kSaveJPEG: return L"image/jpeg";
    case kSaveGIF: return L"image/gif";
    case kSaveTIFF: return L"image/tiff";
  }
  return nullptr;
}

// The index of the first encoder of the MIME type, or -1.
int32_t FindEncoderClsid(const wchar_t* mimeType, CLSID* clsid) {
  UINT count = 0, bytes = 0;
  if (gdip::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || count == 0) return -1;
  std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[bytes]);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.get());
  if (!encoders || gdip::GdipGetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return -1;
  for (UINT i = 0; i < count; ++i)
    if (encoders[i].MimeType && wcscmp(encoders[i].MimeType, mimeType) == 0) {
      *clsid = encoders[i].Clsid;
      return static_cast<int32_t>(i);
    }
  return -1;
}

// The top-down 32-bit pixels an encoder is given, and the GDI+ bitmap over
// them; both go with it.
class EncoderSource {
 public:
  ~EncoderSource() {
    if (bitmap_) gdip::GdipDisposeImage(bitmap_);
  }
  bool Make(const PictureFields& picture);
  GpBitmap* Bitmap() const { return bitmap_; }

 private:
  std::unique_ptr<uint8_t[]> pixels_;
  GpBitmap* bitmap_ = nullptr;
};

bool EncoderSource::Make(const PictureFields& picture) {
  if (picture.image->Kind() != kDrawableBitmapKind) return QV_CHECK_TEXT(false, "0");
  auto* image = static_cast<DrawableBitmap*>(picture.image);
  HBITMAP bottomUp = image->MakeAlphaBitmap(PictureImage(picture.mask), picture.transparent != 0, false, false);
  BITMAP shape = {};
  bool read = bottomUp && QV_CHECK_TEXT(GetObject(bottomUp, sizeof shape, &shape) != 0,
                                        "::GetObject( bitmapHandle, sizeof(BITMAP), &bmp ) != 0");
  if (read) {
    size_t stride = shape.bmWidthBytes, height = shape.bmHeight;
    pixels_.reset(new (std::nothrow) uint8_t[stride * height]);
    const auto* rows = static_cast<const uint8_t*>(shape.bmBits);
    for (size_t y = 0; pixels_ && rows && y < height; ++y)
      std::memcpy(pixels_.get() + y * stride, rows + (height - 1 - y) * stride, stride);
    read = pixels_ && rows &&
           gdip::GdipCreateBitmapFromScan0(shape.bmWidth, shape.bmHeight, static_cast<INT>(stride),
                                           PixelFormat32bppARGB, pixels_.get(), &bitmap_) == Gdiplus::Ok;
  }
  if (bottomUp) DeleteObject(bottomUp);
  return read;
}

bool SaveWithEncoder(FolderItemImp* file, const PictureFields& picture, int32_t format, int32_t quality) {
  const wchar_t* mimeType = MimeTypeOf(format);
  CLSID encoder;
  EncoderSource source;
  if (!mimeType || !EnsureGdiPlusStarted() || !source.Make(picture) || FindEncoderClsid(mimeType, &encoder) < 0)
    return false;
  Gdiplus::EncoderParameters parameters = {};
  LONG value = quality;
  bool withQuality = format == kSaveJPEG && quality != -1;
  if (withQuality) {
    parameters.Count = 1;
    parameters.Parameter[0] = {Gdiplus::EncoderQuality, 1, Gdiplus::EncoderParameterValueTypeLong, &value};
  }
  gdip::GdipBitmapSetResolution(source.Bitmap(), static_cast<float>(picture.image->HorizontalResolution()),
                                static_cast<float>(picture.image->VerticalResolution()));
  MORVstring path = StringToUtf16(file->AbsolutePath());
  return gdip::GdipSaveImageToFile(source.Bitmap(), reinterpret_cast<const WCHAR*>(path.Utf16Ptr()), &encoder,
                                   withQuality ? &parameters : nullptr) == Gdiplus::Ok;
}

// Formats 0 and 4 are BMP, 1 and 3 EMF, 2 EMF for a vector picture and BMP
// otherwise; the rest pass unchanged.
int32_t EngineFormat(int32_t format, const PictureFields& picture) {
  switch (format) {
    case 0:
    case 4: return kSaveBMP;
    case 1:
    case 3: return kSaveEMF;
    case 2: return picture.image ? kSaveBMP : kSaveEMF;
  }
  return format;
}

bool IsDrawingFormat(int32_t format) { return format == kSaveWMF || format == kSaveEMF || format == kSaveBMP; }

// The picture's fields, or nil after raising NilObjectException.
PictureFields* PictureToSave(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) RaiseNilObjectException();
  return fields;
}

// The encoders take pictures with pixels; what they do not save is drawn.
bool Save(FolderItemImp* file, RuntimeObject* picture, int32_t format, int32_t quality) {
  const PictureFields& fields = *PictureFieldsOf(picture);
  return (fields.image && SaveWithEncoder(file, fields, format, quality)) ||
         SavePictureByDrawing(file, picture, format);
}

}  // namespace

bool MediaIO::SaveAsPicture(FolderItemImp* file, RuntimeObject* picture, int32_t format, int32_t quality) {
  if (RefusedToSave(file)) return false;
  PictureFields* fields = PictureToSave(picture);
  if (!fields) return false;
  int32_t engineFormat = EngineFormat(format, *fields);
  if (Save(file, picture, engineFormat, quality)) return true;
  if (IsDrawingFormat(engineFormat)) return false;
  MORVstring number = NumberToStr(NumberMode::Automatic, 7, format);
  char message[96];
  std::snprintf(message, sizeof message, "SaveAsPicture doesn't support format %.*s in Windows.",
                static_cast<int>(number.ByteLength()), reinterpret_cast<const char*>(number.DataPtr()));
  RaiseExceptionNamed("UnsupportedFormatException", 0, message);
  return false;
}

bool MediaIO::SaveAsJPEG(FolderItemImp* file, RuntimeObject* picture) {
  if (RefusedToSave(file)) return false;
  PictureFields* fields = PictureToSave(picture);
  if (!fields) return false;
  if (Save(file, picture, kSaveJPEG, -1)) return true;
  RaiseExceptionNamed("UnsupportedOperationException", 0,
                      "Failed to save JPEG because the OS does not support this feature");
  return false;
}
