#pragma once
// Folder items read and write pictures, icons and cursors in files through this header.
#include <windows.h>

#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"

class FolderItemImp;

// The media service: every result is new and owned by the caller (objects
// with one reference), nil or false when the file holds nothing it reads.
class MediaIO {
 public:
  virtual ~MediaIO() = default;
  virtual HCURSOR OpenAsCursor(FolderItemImp* file);
  // Appends one Picture per icon of the file, each with its mask.
  virtual void OpenAsIcons(FolderItemImp* file, SimpleVector<RuntimeObject*>* pictures);
  // With `vector`, an enhanced metafile becomes a vector picture of its
  // shapes; an icon or cursor file a picture of its first image at its
  // depth with its mask; any other file a 32-bit picture whose alpha below
  // 255 is its mask picture. Further images of the file (icons, cursors,
  // frames, pages) are the picture's indexed images.
  virtual RuntimeObject* OpenAsPicture(FolderItemImp* file, bool vector);
  // The images of the bytes of an image file, decoded without reading past
  // `size`; a pixel whose alpha is below 255 makes the picture a mask.
  virtual RuntimeObject* PictureFromBytes(const void* data, uint32_t size);
  // A pixel picture of the file; no mask picture is made.
  virtual RuntimeObject* OpenRasterPicture(FolderItemImp* file);
  virtual bool SaveAsJPEG(FolderItemImp* file, RuntimeObject* picture);
  // Formats 350 BMP, 150 PNG, 151 JPEG, 402 GIF and 403 TIFF go through the
  // image encoders, 300 (WMF), 301 (EMF) and 350 (a BMP of a vector
  // picture) through a drawing; 0 to 4 stand for them. A quality of -1
  // leaves the encoder its default. Raises UnsupportedFormatException for a
  // format nothing saves.
  virtual bool SaveAsPicture(FolderItemImp* file, RuntimeObject* picture, int32_t format,
                             int32_t quality);
};

// The process-wide service, made on first use.
MediaIO& TheMediaIO();
