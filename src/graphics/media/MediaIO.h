#pragma once
// Folder items read and write pictures, icons, cursors, sounds and movies in
// files through this header.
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
  virtual RuntimeObject* OpenAsPicture(FolderItemImp* file, bool vector);
  // The first image of the bytes of an image file, decoded without reading
  // past `size`; a pixel whose alpha is below 255 makes the picture a mask.
  virtual RuntimeObject* PictureFromBytes(const void* data, uint32_t size);
  virtual RuntimeObject* OpenRasterPicture(FolderItemImp* file);
  // Appends one Picture per icon of the file.
  virtual void OpenAsIcons(FolderItemImp* file, SimpleVector<RuntimeObject*>* pictures);
  virtual HCURSOR OpenAsCursor(FolderItemImp* file);
  virtual RuntimeObject* OpenAsSound(FolderItemImp* file);
  virtual RuntimeObject* OpenAsMovie(FolderItemImp* file);
  virtual bool SaveAsJPEG(FolderItemImp* file, RuntimeObject* picture);
  // Formats 350 BMP, 150 PNG, 151 JPEG, 402 GIF and 403 TIFF go through the
  // image encoders; a quality of -1 leaves the encoder its default. Raises
  // UnsupportedFormatException for a format nothing saves.
  virtual bool SaveAsPicture(FolderItemImp* file, RuntimeObject* picture, int32_t format,
                             int32_t quality);
};

// The process-wide service, made on first use.
MediaIO& TheMediaIO();
