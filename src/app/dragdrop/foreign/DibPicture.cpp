#include "app/dragdrop/foreign/DibPicture.h"

#include "app/dragdrop/foreign/GlobalBlock.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/PackedDib.h"

RuntimeObject* PictureFromGlobalDib(HANDLE dib) {
  {
    LockedBlock block(dib);
    DibLayout layout;
    if (!ReadDibLayout(block.Bytes(), block.Size(), false, &layout)) return nullptr;
  }
  Drawable* image = DrawableFromGlobalDib(dib);
  if (!image) return nullptr;
  RuntimeObject* picture = ClassRefNewObject(PictureClassRef());
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) {
    image->DropUse();
    return nullptr;
  }
  fields->image = image;
  return picture;
}
