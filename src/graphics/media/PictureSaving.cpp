// Pictures saved to files through the GDI+ image encoders, with the alpha
// that their mask picture or their Transparent setting gives.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "files/items/FolderItemImp.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/media/GifControlBlock.h"
#include "graphics/media/IndexedPixels.h"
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

// WMF, EMF and unknown formats give nil, which makes SaveWithEncoder fail at its first test and
// leaves the format to the drawing path.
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
  // The byte size covers more than the array of structures: the strings that MimeType points at
  // lie in the same block. The storage must therefore live until the search is over.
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
  // This body runs before the members are destroyed, so the GDI+ bitmap is gone before the pixel
  // memory it reads in place is freed.
  ~EncoderSource() { Dispose(); }
  bool Make(const PictureFields& picture);
  // Makes the bitmap 8-bit indexed, as GIF encoders take it (some write no
  // image data from 32-bit pixels): a palette of the pixels' colours, those
  // below half alpha at its transparent entry.
  bool MakeIndexed();
  GpBitmap* Bitmap() const { return bitmap_; }
  // The palette's transparent entry after MakeIndexed, or -1.
  int32_t TransparentIndex() const { return indexed_ ? indexed_->TransparentIndex() : -1; }

 private:
  // Releases only the GDI+ bitmap; the pixel buffers stay, since MakeIndexed still needs its
  // palette and indices afterwards.
  void Dispose();
  bool SetPalette();

  // Backs the 32-bit bitmap and is also the input of MakeIndexed, so it is kept for the life of
  // the object.
  std::unique_ptr<uint8_t[]> pixels_;
  int32_t width_ = 0, height_ = 0, stride_ = 0;
  std::unique_ptr<IndexedPixels> indexed_;  // the indexed bitmap's pixels
  GpBitmap* bitmap_ = nullptr;
};

void EncoderSource::Dispose() {
  if (bitmap_) gdip::GdipDisposeImage(bitmap_);
  bitmap_ = nullptr;
}

bool EncoderSource::Make(const PictureFields& picture) {
  // The cast below holds only for this kind of surface; for another kind the save goes on to the
  // drawing path.
  if (picture.image->Kind() != kDrawableBitmapKind) return QV_CHECK_TEXT(false, "0");
  auto* image = static_cast<DrawableBitmap*>(picture.image);
  HBITMAP bottomUp = image->MakeAlphaBitmap(PictureImage(picture.mask), picture.transparent != 0, false, false);
  BITMAP shape = {};
  bool read = bottomUp && QV_CHECK_TEXT(GetObject(bottomUp, sizeof shape, &shape) != 0,
                                        "::GetObject( bitmapHandle, sizeof(BITMAP), &bmp ) != 0");
  if (read) {
    size_t stride = shape.bmWidthBytes, height = shape.bmHeight;
    width_ = shape.bmWidth, height_ = shape.bmHeight, stride_ = static_cast<int32_t>(stride);
    pixels_.reset(new (std::nothrow) uint8_t[stride * height]);
    const auto* rows = static_cast<const uint8_t*>(shape.bmBits);
    // Turns the bottom-up rows into the top-down order that a positive stride means to GDI+. With
    // a height of 3, row 0 is copied from source row 2, row 1 from row 1 and row 2 from row 0.
    for (size_t y = 0; pixels_ && rows && y < height; ++y)
      std::memcpy(pixels_.get() + y * stride, rows + (height - 1 - y) * stride, stride);
    read = pixels_ && rows &&
           gdip::GdipCreateBitmapFromScan0(shape.bmWidth, shape.bmHeight, static_cast<INT>(stride),
                                           PixelFormat32bppARGB, pixels_.get(), &bitmap_) == Gdiplus::Ok;
  }
  // The rows have been copied by now, so the GDI bitmap can go whether or not the GDI+ one was
  // made.
  if (bottomUp) DeleteObject(bottomUp);
  return read;
}

// Needs a successful Make first, because it reads the 32-bit pixels. The stride is handed over in
// pixels rather than bytes, hence the division by 4.
bool EncoderSource::MakeIndexed() {
  indexed_.reset(new (std::nothrow) IndexedPixels(reinterpret_cast<const uint32_t*>(pixels_.get()), width_,
                                                  height_, stride_ / 4));
  if (!indexed_ || indexed_->Palette().empty()) return false;
  // The create call below overwrites bitmap_, so the 32-bit bitmap has to be released first or it
  // would leak.
  Dispose();
  return gdip::GdipCreateBitmapFromScan0(width_, height_, indexed_->RowBytes(), PixelFormat8bppIndexed,
                                         indexed_->Indices(), &bitmap_) == Gdiplus::Ok &&
         SetPalette();
}

bool EncoderSource::SetPalette() {
  const std::vector<uint32_t>& colours = indexed_->Palette();
  // ColorPalette already contains one entry, so this is one entry more than needed. For 4 colours
  // it reserves 12 + 16 = 28 bytes, of which the 8-byte head and the entries use 24.
  std::vector<uint8_t> storage(sizeof(Gdiplus::ColorPalette) + colours.size() * sizeof(Gdiplus::ARGB));
  auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(storage.data());
  palette->Flags = indexed_->TransparentIndex() >= 0 ? Gdiplus::PaletteFlagsHasAlpha : 0;
  palette->Count = static_cast<UINT>(colours.size());
  std::memcpy(palette->Entries, colours.data(), colours.size() * sizeof(Gdiplus::ARGB));
  return gdip::GdipSetImagePalette(bitmap_, palette) == Gdiplus::Ok;
}

// The whole file, or false.
bool ReadWholeFile(const WCHAR* path, std::string* bytes) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  DWORD read = 0;
  // The limit of 1 GiB keeps the size within the DWORD that ReadFile takes.
  bool whole = GetFileSizeEx(file, &size) && size.QuadPart < (LONGLONG{1} << 30);
  if (whole) bytes->resize(size_t(size.QuadPart));
  // An empty file counts as read without a ReadFile call; a short read is a failure.
  whole = whole && (bytes->empty() || (::ReadFile(file, &(*bytes)[0], DWORD(bytes->size()), &read, nullptr) &&
                                       read == bytes->size()));
  CloseHandle(file);
  return whole;
}

bool WriteWholeFile(const WCHAR* path, const std::string& bytes) {
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A write that stores fewer bytes than asked is a failure too, even when WriteFile itself
  // succeeds.
  bool whole = ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return whole;
}

// A GIF whose encoder kept the palette's transparent entry only as a colour
// is given the control block that makes it transparent.
bool KeepGifTransparency(const WCHAR* path, int32_t index) {
  std::string gif;
  // A negative index means the palette has no transparent entry, so the file stays as the encoder
  // wrote it.
  if (index < 0) return true;
  if (!ReadWholeFile(path, &gif)) return false;
  // When AddGifTransparency returns false the file is not rewritten and the save still succeeds.
  // The index fits a byte because the bitmap is 8-bit indexed.
  return !AddGifTransparency(&gif, uint8_t(index)) || WriteWholeFile(path, gif);
}

bool SaveWithEncoder(FolderItemImp* file, const PictureFields& picture, int32_t format, int32_t quality) {
  const wchar_t* mimeType = MimeTypeOf(format);
  CLSID encoder;
  EncoderSource source;
  // The order matters: GDI+ must be running before Make and the encoder search call it, and
  // MakeIndexed works on the pixels that Make produced.
  if (!mimeType || !EnsureGdiPlusStarted() || !source.Make(picture) || FindEncoderClsid(mimeType, &encoder) < 0 ||
      (format == kSaveGIF && !source.MakeIndexed()))
    return false;
  Gdiplus::EncoderParameters parameters = {};
  // The parameter block holds the address of this variable, so it must stay in scope until
  // GdipSaveImageToFile returns.
  LONG value = quality;
  bool withQuality = format == kSaveJPEG && quality != -1;
  if (withQuality) {
    parameters.Count = 1;
    parameters.Parameter[0] = {Gdiplus::EncoderQuality, 1, Gdiplus::EncoderParameterValueTypeLong, &value};
  }
  // Set only now because MakeIndexed replaces the bitmap, and a resolution given to the earlier
  // one would be lost.
  gdip::GdipBitmapSetResolution(source.Bitmap(), static_cast<float>(picture.image->HorizontalResolution()),
                                static_cast<float>(picture.image->VerticalResolution()));
  // Keeps the UTF-16 text alive for widePath, which is used for the save and again for the GIF
  // pass.
  MORVstring path = StringToUtf16(file->AbsolutePath());
  const auto* widePath = reinterpret_cast<const WCHAR*>(path.Utf16Ptr());
  return gdip::GdipSaveImageToFile(source.Bitmap(), widePath, &encoder, withQuality ? &parameters : nullptr) ==
             Gdiplus::Ok &&
         (format != kSaveGIF || KeepGifTransparency(widePath, source.TransparentIndex()));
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
  // Both callers have passed the picture through PictureToSave, so its fields are not nil here. A
  // vector picture has no image and goes straight to the drawing; a raster picture reaches it only
  // after the encoder failed.
  const PictureFields& fields = *PictureFieldsOf(picture);
  return (fields.image && SaveWithEncoder(file, fields, format, quality)) ||
         SavePictureByDrawing(file, picture, format);
}

}  // namespace

bool MediaIO::SaveAsPicture(FolderItemImp* file, RuntimeObject* picture, int32_t format, int32_t quality) {
  // This comes before the picture is looked at, so a nil file returns false without a
  // NilObjectException even if the picture is nil too.
  if (RefusedToSave(file)) return false;
  PictureFields* fields = PictureToSave(picture);
  if (!fields) return false;
  int32_t engineFormat = EngineFormat(format, *fields);
  if (Save(file, picture, engineFormat, quality)) return true;
  // Formats 300, 301 and 350 fail quietly with false; the remaining ones raise. The test uses the
  // mapped format, so a failed save as 3, which becomes 301, does not raise.
  if (IsDrawingFormat(engineFormat)) return false;
  // The message shows the number the caller passed, not the mapped one.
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
  // A quality of -1 makes SaveWithEncoder pass no parameters. Format 151 has no drawing target, so
  // a picture without pixels ends in the exception below.
  if (Save(file, picture, kSaveJPEG, -1)) return true;
  RaiseExceptionNamed("UnsupportedOperationException", 0,
                      "Failed to save JPEG because the OS does not support this feature");
  return false;
}
