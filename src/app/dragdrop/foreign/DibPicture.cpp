/*
 * Makes Pictures from packed DIBs in global memory, creating a surface only after ReadDibLayout
 * has accepted the block. The layout check unlocks the block before the importing code receives
 * the same handle.
 */
#include "app/dragdrop/foreign/DibPicture.h"

#include "app/dragdrop/foreign/GlobalBlock.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PackedDib.h"

namespace {

bool ReadLayout(HANDLE dib, DibLayout* layout) {
  LockedBlock block(dib);
  return ReadDibLayout(block.Bytes(), block.Size(), false, layout);
}

}  // namespace

RuntimeObject* PictureFromGlobalDib(HANDLE dib) {
  DibLayout layout;
  return ReadLayout(dib, &layout) ? NewPictureWithImage(DrawableFromGlobalDib(dib)) : nullptr;
}

RuntimeObject* PictureAtDibDepth(HANDLE dib) {
  DibLayout layout;
  if (!ReadLayout(dib, &layout)) return nullptr;
  Drawable* surface = NewDrawableBitmap(layout.bitCount, layout.width, layout.height);
  if (surface && !surface->IsValid()) {
    // An invalid surface is still counted, so its use is dropped here before giving up.
    surface->DropUse();
    return nullptr;
  }
  if (surface) static_cast<DrawableBitmap*>(surface)->ImportPackedDIB(dib);
  RuntimeObject* picture = NewPictureWithImage(surface);
  // Runs last, because it works on the picture made from the imported pixels.
  CachePictureMask(picture);
  return picture;
}
