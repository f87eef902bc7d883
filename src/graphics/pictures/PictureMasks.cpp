// A picture's mask picture shares its surface with the image's mask (one
// more use), so drawing into the mask picture edits the image's mask.
#include "core/exceptions/Raise.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/SurfacePort.h"

namespace {

// Caches a new mask picture around the image's mask surface.
RuntimeObject* CacheMaskPicture(PictureFields* fields) {
  Drawable* mask = fields->image ? fields->image->Mask() : nullptr;
  if (!mask) return nullptr;
  mask->AddUse();
  fields->mask = NewPictureWithImage(mask);
  return fields->mask;
}

bool RefuseWithAlpha(const PictureFields* fields, const char* message) {
  if (!fields->image || !fields->image->HasAlpha()) return false;
  RaiseExceptionNamed("UnsupportedOperationException", 0, message);
  return true;
}

}  // namespace

void CachePictureMask(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (fields && !fields->mask) CacheMaskPicture(fields);
}

// The first mask picture starts opaque, even over a mask the surface had.
QV_EXPORT RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return nullptr;
  if (!fields->mask && create && fields->image && !fields->image->HasAlpha()) {
    Drawable* mask = fields->image->GetMask(8);
    if (mask && CacheMaskPicture(fields)) {
      SurfacePort port(mask);
      if (port.Get()) port->FillRect(mask->WholeRect());  // the port's first colour: opaque black
    }
  }
  RuntimeLockObject(fields->mask);
  return fields->mask;
}

QV_EXPORT void PictureMaskSetter(RuntimeObject* picture, RuntimeObject* mask) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields || RefuseWithAlpha(fields, "Masks for Pictures with alpha channel is not supported")) return;
  RuntimeObject* old = fields->mask;
  fields->mask = nullptr;
  RuntimeUnlockObject(old);
  if (!fields->image) return;
  fields->image->SetMask(PictureImage(mask));
  if (mask) CacheMaskPicture(fields);
}

QV_EXPORT void PictureApplyMask(RuntimeObject* picture, RuntimeObject* mask) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  if (!mask) {
    RaiseNilObjectException();
    return;
  }
  if (pictureWidthGetter(mask) != pictureWidthGetter(picture) ||
      pictureHeightGetter(mask) != pictureHeightGetter(picture)) {
    RaiseExceptionNamed("UnsupportedOperationException", 0, "The Mask does not match the width/height of the Picture");
    return;
  }
  if (!fields->image) return;
  fields->image->ApplyMaskFrom(PictureImage(mask));
  if (!fields->mask) CacheMaskPicture(fields);
}

QV_EXPORT RuntimeObject* PictureCopyMask(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  return image ? NewPictureWithImage(image->CopyMask()) : nullptr;
}
