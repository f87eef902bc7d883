#include "graphics/media/MediaIO.h"

// No picture file or movie format is read yet: those operations recognise
// nothing. Sounds are read in MediaIOSounds.cpp, image bytes decoded in
// PictureDecoding.cpp and pictures saved in PictureSaving.cpp.

RuntimeObject* MediaIO::OpenAsPicture(FolderItemImp*, bool) { return nullptr; }
RuntimeObject* MediaIO::OpenRasterPicture(FolderItemImp*) { return nullptr; }
void MediaIO::OpenAsIcons(FolderItemImp*, SimpleVector<RuntimeObject*>*) {}
HCURSOR MediaIO::OpenAsCursor(FolderItemImp*) { return nullptr; }
RuntimeObject* MediaIO::OpenAsMovie(FolderItemImp*) { return nullptr; }

MediaIO& TheMediaIO() {
  static MediaIO service;
  return service;
}
