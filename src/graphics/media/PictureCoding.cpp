/*
 * Encodes a picture's bitmap into the bytes of an image file, held in memory throughout.
 * EncodePicture maps the format name to a codec container and opens an encoder on a memory stream,
 * WriteFrame feeds it one frame of pixels, and StreamBytes takes the result out. The frame must be
 * committed before the encoder, and the stream is read only after both commits. A failed step
 * gives an empty string.
 */
#include "graphics/media/PictureCoding.h"

#include "graphics/media/ComRef.h"
#include "graphics/media/ImagingFactory.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PixelBuffer.h"

namespace {

// The kind check is what makes the cast valid. A picture with no image, or with another kind of
// surface, gives nil, and EncodePicture then stops before it opens an encoder.
HBITMAP BitmapOf(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  return image && image->Kind() == kDrawableBitmapKind ? static_cast<DrawableBitmap*>(image)->Bitmap() : nullptr;
}

const GUID* ContainerNamed(const MORVstring& name) {
  struct Row {
    const char* name;
    const GUID* container;
  };
  static const Row kRows[] = {{"jpeg", &GUID_ContainerFormatJpeg}, {"jpg", &GUID_ContainerFormatJpeg},
                              {"png", &GUID_ContainerFormatPng},   {"bmp", &GUID_ContainerFormatBmp},
                              {"gif", &GUID_ContainerFormatGif},   {"tiff", &GUID_ContainerFormatTiff}};
  if (name.IsEmpty()) return &GUID_ContainerFormatJpeg;
  for (const Row& row : kRows)
    if (name.EqualsCStringNoCase(row.name)) return row.container;
  return nullptr;
}

// The whole content of a memory stream.
MORVstring StreamBytes(IStream* stream) {
  HGLOBAL memory = nullptr;
  if (FAILED(GetHGlobalFromStream(stream, &memory))) return MORVstring();
  STATSTG stat = {};
  // The length comes from Stat because the memory block behind the stream can be larger than what
  // was written. A length of 4 GB or more does not fit LowPart alone and is refused.
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.HighPart) return MORVstring();
  void* bytes = GlobalLock(memory);
  MORVstring out = bytes ? MORVstring::FromBytes(bytes, stat.cbSize.LowPart, kEncodingUndetermined) : MORVstring();
  GlobalUnlock(memory);
  return out;
}

bool WriteFrame(IWICImagingFactory* factory, IWICBitmapEncoder* encoder, RuntimeObject* picture, bool jpeg,
                int32_t quality) {
  int32_t width = pictureWidthGetter(picture), height = pictureHeightGetter(picture);
  PixelBuffer pixels(width, height);
  if (!pixels.words) return false;
  BITMAPINFO info = TopDownBitmapInfo(32, width, height);
  HDC screen = GetDC(nullptr);
  // GetDIBits returns the number of rows it copied, so anything but the full height counts as a
  // failure.
  bool read = GetDIBits(screen, BitmapOf(picture), 0, height, pixels.words.get(), &info, DIB_RGB_COLORS) == height;
  ReleaseDC(nullptr, screen);
  ComRef<IWICBitmapFrameEncode> frame;
  ComRef<IPropertyBag2> options;
  if (!read || FAILED(encoder->CreateNewFrame(&frame, &options))) return false;
  // The option has to be in the bag before Initialize receives it below. The codec takes a float
  // from 0 to 1: 75 becomes 0.75, and 250 is capped to 1.0. A negative quality writes nothing,
  // which leaves the default.
  if (jpeg && quality >= 0 && options.p) {
    PROPBAG2 option = {};
    option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_R4;
    value.fltVal = (quality > 100 ? 100 : quality) / 100.0f;
    options->Write(1, &option, &value);
  }
  // The frame converts the pixels to whatever format its encoder takes.
  ComRef<IWICBitmap> source;
  // SetPixelFormat writes the format it settled on back through this pointer, so it needs a
  // variable of its own.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  return SUCCEEDED(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppBGR, width * 4,
                                                   static_cast<UINT>(pixels.Bytes()),
                                                   reinterpret_cast<BYTE*>(pixels.words.get()), &source)) &&
         SUCCEEDED(frame->Initialize(options.p)) && SUCCEEDED(frame->SetSize(width, height)) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) && SUCCEEDED(frame->WriteSource(source.p, nullptr)) &&
         SUCCEEDED(frame->Commit());
}

}  // namespace

MORVstring EncodePicture(RuntimeObject* picture, const MORVstring& format, int32_t quality) {
  IWICImagingFactory* factory = ImagingFactory();
  const GUID* container = ContainerNamed(format);
  if (!factory || !container || !BitmapOf(picture)) return MORVstring();
  ComRef<IStream> stream;
  ComRef<IWICBitmapEncoder> encoder;
  // TRUE ties the memory block to the stream, which frees it on its last release; StreamBytes
  // therefore only locks and unlocks it.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
      FAILED(factory->CreateEncoder(*container, nullptr, &encoder)) ||
      FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
      !WriteFrame(factory, encoder.p, picture, *container == GUID_ContainerFormatJpeg, quality) ||
      FAILED(encoder->Commit()))
    return MORVstring();
  return StreamBytes(stream.p);
}
