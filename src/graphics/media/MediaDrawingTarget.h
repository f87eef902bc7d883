#pragma once
// The media service saves pictures through a drawing into a metafile or a
// bitmap through this header.
#include <windows.h>

#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "graphics/panes/DrawablePane.h"
#include "strings/classic/StringRecord.h"

class Drawable;
class FolderItemImp;

constexpr int32_t kSaveFormatWMF = 300;
constexpr int32_t kSaveFormatEMF = 301;
constexpr int32_t kSaveFormatBMP = 350;

// What one save draws into: a Windows metafile (300), an enhanced metafile
// (301) or a 32-bit bitmap written as a .bmp file (350) of the bounds, at
// the path given the format's extension.
class MediaDrawingTarget : public DrawablePane {
 public:
  MediaDrawingTarget(const MORVstring& path, int32_t format, const Rect16& bounds);
  ~MediaDrawingTarget() override;
  // The bitmap's own port for 350; else a port on the metafile.
  GraphicsPort* NewGraphicsPort() override;
  HDC AcquireDC(bool* mustRelease) override;

  const MORVstring& Path() const { return path_; }
  // Closes the metafile or writes the bitmap's file; false when the target
  // could not be made or a write failed.
  bool Finish();

 private:
  bool WriteBitmapFile();

  MORVstring path_;
  int32_t format_;
  HDC metafileDC_ = nullptr;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  Drawable* bitmap_ = nullptr;
  bool ok_ = true;
};

// Draws the picture at its size into a target of the format at the file's
// path, and gives the file the target's path (its new extension); false for
// a format no target takes.
bool SavePictureByDrawing(FolderItemImp* file, RuntimeObject* picture, int32_t format);
