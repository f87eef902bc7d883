#include "graphics/media/MediaIO.h"

// No picture or movie format is read or written yet: those operations
// recognise nothing. Sounds are read in MediaIOSounds.cpp.

RuntimeObject* MediaIO::OpenAsPicture(FolderItemImp*, bool) { return nullptr; }
RuntimeObject* MediaIO::OpenRasterPicture(FolderItemImp*) { return nullptr; }
void MediaIO::OpenAsIcons(FolderItemImp*, SimpleVector<RuntimeObject*>*) {}
HCURSOR MediaIO::OpenAsCursor(FolderItemImp*) { return nullptr; }
RuntimeObject* MediaIO::OpenAsMovie(FolderItemImp*) { return nullptr; }
bool MediaIO::SaveAsJPEG(FolderItemImp*, RuntimeObject*) { return false; }
bool MediaIO::SaveAsPicture(FolderItemImp*, RuntimeObject*, int32_t, int32_t) { return false; }

MediaIO& TheMediaIO() {
  static MediaIO service;
  return service;
}
