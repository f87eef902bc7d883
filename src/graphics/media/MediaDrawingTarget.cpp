/*
 * Saves a picture by drawing it into a target that becomes the file. For WMF and EMF the target is
 * a metafile DC that records the drawing straight to disk; for BMP it is a 32-bit bitmap written
 * out afterwards. SavePictureByDrawing runs the order this needs: construct the target, draw
 * through its port, end that port, then call Finish. The constructor records in ok_ whether the
 * output could be opened, and Finish returns false without it.
 */
#include "graphics/media/MediaDrawingTarget.h"

#include "files/filetypes/FileTypeRegistry.h"
#include "files/items/FolderItemImpWin32.h"
#include "files/paths/WidePath.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr uint32_t kLongestPath = 260;
constexpr uint32_t kFileHeaderBytes = 14;

// The path with the extension in place of its own, cut to the limit.
MORVstring WithExtension(const MORVstring& path, const char* extension) {
  // Lengths here are in UTF-16 units, hence the byte length halved. The array has one unit more
  // than the limit and starts zeroed, so a path cut at 260 still ends in a zero.
  MORVstring units = StringToUtf16(path);
  uint32_t length = units.ByteLength() / 2;
  char16_t name[kLongestPath + 1] = {};
  if (length > kLongestPath) length = kLongestPath;
  for (uint32_t i = 0; i < length; ++i) name[i] = reinterpret_cast<const char16_t*>(units.Utf16Ptr())[i];
  char16_t wanted[4] = {char16_t(extension[0]), char16_t(extension[1]), char16_t(extension[2]), 0};
  ApplyFileExtension(name, &length, kLongestPath, wanted, 3, wanted, 3);
  return Utf8FromWide(reinterpret_cast<const wchar_t*>(name), int32_t(length));
}

// The bounds in hundredths of a millimetre at the screen's resolution.
RECT FrameOf(HDC screen, const Rect16& bounds) {
  // HORZSIZE and VERTSIZE are in millimetres. On a screen 508 mm and 1920 pixels wide, a right
  // edge of 192 gives 192 * 50800 / 1920 = 5080, or 50.8 mm.
  int32_t width = GetDeviceCaps(screen, HORZSIZE) * 100, height = GetDeviceCaps(screen, VERTSIZE) * 100;
  int32_t across = GetDeviceCaps(screen, HORZRES), down = GetDeviceCaps(screen, VERTRES);
  return {bounds.left * width / across, bounds.top * height / down, bounds.right * width / across,
          bounds.bottom * height / down};
}

// A write that stops short counts as a failure too.
bool WriteAll(HANDLE file, const void* bytes, DWORD count) {
  DWORD written = 0;
  return WriteFile(file, bytes, count, &written, nullptr) && written == count;
}

// Four bytes for each palette entry, so 4 bits give 16 * 4 = 64; deeper bitmaps have no table.
uint32_t ColorTableBytes(uint16_t bits) {
  switch (bits) {
    case 1: return 8;
    case 2: return 16;
    case 4: return 64;
    case 8: return 1024;
  }
  return 0;
}

}  // namespace

MediaDrawingTarget::MediaDrawingTarget(const MORVstring& path, int32_t format, const Rect16& bounds)
    : DrawablePane(PackPoint(bounds.top, bounds.left), PackPoint(bounds.bottom, bounds.right)), format_(format) {
  if (format == kSaveFormatWMF) {
    path_ = WithExtension(path, "wmf");
    metafileDC_ = CreateMetaFileW(WidePath(path_).get());
    ok_ = metafileDC_ != nullptr;
  } else if (format == kSaveFormatEMF) {
    path_ = WithExtension(path, "emf");
    HDC screen = GetDC(nullptr);
    RECT frame = FrameOf(screen, bounds);
    metafileDC_ = CreateEnhMetaFileW(screen, WidePath(path_).get(), &frame, L"\0");
    ::ReleaseDC(nullptr, screen);
    ok_ = metafileDC_ != nullptr;
  } else if (format == kSaveFormatBMP) {
    path_ = WithExtension(path, "bmp");
    // A picture of no size has no bitmap to draw into, and writes no file.
    if (bounds.Width() > 0 && bounds.Height() > 0) {
      // The share mode of 0 keeps others from opening the file while it is held, and CREATE_ALWAYS
      // empties one that exists.
      file_ = CreateFileW(WidePath(path_).get(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
      bitmap_ = NewDrawableBitmap(32, bounds.Width(), bounds.Height());
    }
    ok_ = file_ != INVALID_HANDLE_VALUE && bitmap_ && bitmap_->IsValid();
  } else {
    path_ = path;
    ok_ = false;
  }
}

// Releases what Finish has not: Finish and WriteBitmapFile reset each member they close, so
// nothing is closed twice. Deleting a metafile handle frees the handle and leaves the file on
// disk.
MediaDrawingTarget::~MediaDrawingTarget() {
  if (metafileDC_ && format_ == kSaveFormatWMF) DeleteMetaFile(CloseMetaFile(metafileDC_));
  if (metafileDC_ && format_ == kSaveFormatEMF) DeleteEnhMetaFile(CloseEnhMetaFile(metafileDC_));
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  if (bitmap_) bitmap_->DropUse();
}

GraphicsPort* MediaDrawingTarget::NewGraphicsPort() {
  if (format_ == kSaveFormatBMP) return bitmap_ ? bitmap_->NewGraphicsPort() : nullptr;
  return DrawablePane::NewGraphicsPort();
}

// The DC belongs to this object until Finish or the destructor closes it, so callers are told not
// to release it. It is null for BMP, whose drawing goes through the bitmap's own port.
HDC MediaDrawingTarget::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  return metafileDC_;
}

// To be called once, after the drawing has ended, since it closes the DC or gives up the bitmap.
bool MediaDrawingTarget::Finish() {
  if (!ok_) return false;
  if (format_ == kSaveFormatWMF) DeleteMetaFile(CloseMetaFile(metafileDC_));
  if (format_ == kSaveFormatEMF) DeleteEnhMetaFile(CloseEnhMetaFile(metafileDC_));
  metafileDC_ = nullptr;
  return format_ != kSaveFormatBMP || WriteBitmapFile();
}

// A file header before the bitmap's packed DIB (top-down, 32 bits, alpha
// 255, its resolution in pixels per metre).
bool MediaDrawingTarget::WriteBitmapFile() {
  HGLOBAL dib = static_cast<DrawableBitmap*>(bitmap_)->ExportPackedDIB(false);
  auto* header = dib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr;
  bool written = false;
  if (header) {
    // With a 40-byte header at 32 bits the pixels start at 14 + 40 + 0 = 54; a 10 by 10 picture
    // adds 400 bytes for a file of 454. The packed DIB holds header, table and pixels in one
    // block, so a single write of 440 bytes follows the file header.
    uint32_t offset = kFileHeaderBytes + header->biSize + ColorTableBytes(header->biBitCount);
    uint32_t fileSize = header->biSizeImage + offset;
    BITMAPFILEHEADER file = {0x4D42, fileSize, 0, 0, offset};
    written = WriteAll(file_, &file, kFileHeaderBytes) && WriteAll(file_, header, fileSize - kFileHeaderBytes);
    GlobalUnlock(dib);
  }
  if (dib) GlobalFree(dib);
  // File and bitmap are given up whether or not the write succeeded.
  CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
  bitmap_->DropUse();
  bitmap_ = nullptr;
  return written;
}

// Items outside virtual volumes, the only ones saved to, are Win32 items.
bool SavePictureByDrawing(FolderItemImp* file, RuntimeObject* picture, int32_t format) {
  constexpr int32_t kOwnSize = -10000;
  Rect16 bounds = MakeRect16(0, 0, pictureHeightGetter(picture), pictureWidthGetter(picture));
  MediaDrawingTarget target(file->AbsolutePath(), format, bounds);
  // The item takes the path with the replaced extension, and does so even if the save fails later.
  static_cast<FolderItemImpWin32*>(file)->SetPath(target.Path());
  GraphicsPort* port = target.NewGraphicsPort();
  if (RuntimeObject* graphics = port ? NewGraphicsObject(port) : nullptr) {
    RuntimeGraphicsDrawPicture(graphics, picture, 0, 0, kOwnSize, kOwnSize, 0, 0, kOwnSize, kOwnSize);
    RuntimeUnlockObject(graphics);
  }
  // Must come before Finish, which closes the DC or drops the bitmap the port draws into.
  EndCurrentGraphicsPort();
  return target.Finish();
}
