/*
 * Opens files as cursors and pictures for the media service. Each open asks RefusedToOpen before
 * it touches the path, then passes the path to a loader. OpenAsPicture tries its readers in a
 * fixed order, vector metafile, icon file, then general image, and takes the first that succeeds.
 */
#include "graphics/media/MediaIO.h"

#include "files/items/FolderItemImp.h"
#include "files/paths/WidePath.h"
#include "graphics/media/ImageFileLoader.h"
#include "graphics/media/MediaRefusals.h"
#include "graphics/metafiles/MetafileImporter.h"
#include "graphics/pictures/Picture.h"

// Icons are read in MediaIOIcons.cpp, image
// bytes decoded in PictureDecoding.cpp and pictures saved in
// PictureSaving.cpp.

HCURSOR MediaIO::OpenAsCursor(FolderItemImp* file) {
  if (RefusedToOpen(file) || !file->Exists()) return nullptr;
  return LoadCursorFromFileW(WidePath(file->AbsolutePath()).get());
}

RuntimeObject* MediaIO::OpenAsPicture(FolderItemImp* file, bool vector) {
  if (RefusedToOpen(file)) return nullptr;
  MORVstring path = file->AbsolutePath();
  int32_t width = 0, height = 0;
  if (RuntimeObject* group = vector ? OpenVectorPictureFile(path, &width, &height) : nullptr)
    return NewVectorPicture(group, width, height);
  Drawable* image = LoadIconFileAsDrawable(path);
  // The general loader runs only when the icon reader gave nil, so an icon file keeps its own
  // depth and mask.
  RuntimeObject* picture = NewPictureWithImage(image ? image : LoadImageFileAsDrawable(path));
  CachePictureMask(picture);
  return picture;
}

RuntimeObject* MediaIO::OpenRasterPicture(FolderItemImp* file) {
  if (RefusedToOpen(file)) return nullptr;
  return NewPictureWithImage(LoadImageFileAsDrawable(file->AbsolutePath()));
}

MediaIO& TheMediaIO() {
  static MediaIO service;
  return service;
}
