// The media service's icon and cursor files: every BMP-style image becomes a
// surface of its depth with the icon's colours and a mask of its AND bits
// (white transparent), every PNG image one decoded from its bytes; opened
// as icons each is a picture, opened as a picture they are its images.
#include <windows.h>

#include "files/items/FolderItemImp.h"
#include "files/paths/WidePath.h"
#include "graphics/media/IconFile.h"
#include "graphics/media/ImageFileLoader.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaRefusals.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/Drawable.h"

namespace {

// The file opened for reading without sharing, read at offsets.
class IconFileOnDisk : public IconFileSource {
 public:
  explicit IconFileOnDisk(const MORVstring& path)
      : file_(CreateFileW(WidePath(path).get(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr)) {}
  ~IconFileOnDisk() override {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  uint64_t Size() override {
    LARGE_INTEGER size = {};
    return file_ != INVALID_HANDLE_VALUE && GetFileSizeEx(file_, &size) ? uint64_t(size.QuadPart) : 0;
  }
  bool ReadAt(uint64_t offset, void* into, uint32_t count) override {
    LARGE_INTEGER at;
    at.QuadPart = LONGLONG(offset);
    DWORD read = 0;
    return file_ != INVALID_HANDLE_VALUE && SetFilePointerEx(file_, at, nullptr, FILE_BEGIN) &&
           ReadFile(file_, into, count, &read, nullptr) && read == count;
  }

 private:
  HANDLE file_;
};

HICON IconFromImage(const IconImage& image) {
  PBYTE bytes = image.bytes.get();
  HICON icon = CreateIconFromResourceEx(bytes, image.byteCount, TRUE, 0x30000, image.width, image.height,
                                        LR_DEFAULTCOLOR);
  if (!icon && image.bitsPerPixel != 16) icon = CreateIconFromResource(bytes, image.byteCount, TRUE, 0x30000);
  return icon;
}

// Copies the bitmap 1:1 into the surface from its top-left corner.
void BlitInto(Drawable* surface, HBITMAP bitmap) {
  bool mustRelease;
  HDC target = surface ? surface->AcquireDC(&mustRelease) : nullptr;
  HDC source = target && bitmap ? CreateCompatibleDC(target) : nullptr;
  if (source) {
    HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(target, 0, 0, surface->Width(), surface->Height(), source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
  }
  if (target) surface->ReleaseDC(mustRelease);
}

// A surface of the image's depth with its colours and its AND bits as its
// mask (white transparent), or the decoded PNG; nil when Windows makes no
// icon of it.
Drawable* SurfaceOfIcon(const IconImage& image) {
  if (image.png) return SurfaceFromBytes(image.bytes.get(), image.byteCount);
  HICON icon = IconFromImage(image);
  if (!icon) return nullptr;
  Drawable* surface = NewDrawableBitmap(image.bitsPerPixel, image.width, image.height);
  ICONINFO parts = {};
  Drawable* mask = surface && surface->IsValid() && GetIconInfo(icon, &parts) ? surface->GetMask(32) : nullptr;
  if (mask) {
    BlitInto(surface, parts.hbmColor);
    BlitInto(mask, parts.hbmMask);
  } else if (surface) {
    surface->DropUse();
    surface = nullptr;
  }
  for (HBITMAP bitmap : {parts.hbmColor, parts.hbmMask})
    if (bitmap) DeleteObject(bitmap);
  DestroyIcon(icon);
  return surface;
}

}  // namespace

void MediaIO::OpenAsIcons(FolderItemImp* file, SimpleVector<RuntimeObject*>* pictures) {
  if (RefusedToOpen(file) || !file->Exists()) return;
  IconFileOnDisk source(file->AbsolutePath());
  IconFile icons;
  if (!ReadIconFile(&source, &icons, false)) return;
  for (uint32_t i = 0; i < icons.count; ++i) {
    RuntimeObject* picture = NewPictureWithImage(SurfaceOfIcon(icons.images[i]));
    CachePictureMask(picture);
    if (picture && !pictures->Append(picture)) RuntimeUnlockObject(picture);
  }
}

Drawable* LoadIconFileAsDrawable(const MORVstring& path) {
  IconFileOnDisk source(path);
  IconFile icons;
  if (!ReadIconFile(&source, &icons, true)) return nullptr;
  Drawable* first = nullptr;
  for (uint32_t i = 0; i < icons.count; ++i) {
    Drawable* image = SurfaceOfIcon(icons.images[i]);
    if (!first) {
      first = image;
    } else if (image && !first->TakesImage(image->Width(), image->Height())) {
      image->DropUse();
      break;
    } else {
      first->AppendImage(image);
    }
  }
  return first;
}
