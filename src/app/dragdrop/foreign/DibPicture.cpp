#include "app/dragdrop/foreign/DibPicture.h"

#include "app/dragdrop/foreign/GlobalBlock.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/PackedDib.h"

RuntimeObject* PictureFromGlobalDib(HANDLE dib) {
  {
    LockedBlock block(dib);
    DibLayout layout;
    if (!ReadDibLayout(block.Bytes(), block.Size(), false, &layout)) return nullptr;
  }
  return NewPictureWithImage(DrawableFromGlobalDib(dib));
}
