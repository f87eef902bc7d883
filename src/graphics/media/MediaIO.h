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
  virtual RuntimeObject* OpenRasterPicture(FolderItemImp* file);
  // Appends one Picture per icon of the file.
  virtual void OpenAsIcons(FolderItemImp* file, SimpleVector<RuntimeObject*>* pictures);
  virtual HCURSOR OpenAsCursor(FolderItemImp* file);
  virtual RuntimeObject* OpenAsSound(FolderItemImp* file);
  virtual RuntimeObject* OpenAsMovie(FolderItemImp* file);
  virtual bool SaveAsJPEG(FolderItemImp* file, RuntimeObject* picture);
  // A quality of -1 leaves the encoder its default.
  virtual bool SaveAsPicture(FolderItemImp* file, RuntimeObject* picture, int32_t format,
                             int32_t quality);
};

// The process-wide service, made on first use.
MediaIO& TheMediaIO();
