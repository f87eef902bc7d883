#include "graphics/pictures/Picture.h"

#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

ClassRef* PictureClassRef() {
  static ClassRef ref = {MORVstring("Picture", kEncodingASCII), nullptr};
  return &ref;
}

PictureFields* PictureFieldsOf(RuntimeObject* picture) {
  return FieldOf<PictureFields, FieldsAfterHeader, 0>(picture);
}

QV_EXPORT void PictureConstructor(RuntimeObject* picture, int32_t width, int32_t height, int32_t depth) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) {
    RaiseNilObjectException();
    return;
  }
  if (depth == 0) {
    fields->width = width;
    fields->height = height;
    return;
  }
  Drawable* image = new (std::nothrow) Drawable(depth, width, height);
  if (!image || !image->IsValid()) {
    if (image) image->DropUse();
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return;
  }
  fields->image = image;
}

QV_EXPORT RuntimeObject* newPicture(int32_t width, int32_t height, int32_t depth) {
  RuntimeObject* picture = ClassRefNewObject(PictureClassRef());
  if (!picture) return nullptr;
  PictureConstructor(picture, width, height, depth < 1 ? 0 : depth);
  PictureFields* fields = PictureFieldsOf(picture);
  if (depth >= 1 && !fields->image) {
    RuntimeUnlockObject(picture);
    return nullptr;
  }
  return picture;
}

QV_EXPORT void RuntimePictureDestructor(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  EndCurrentGraphicsPort();
  RuntimeObject* mask = fields->mask;
  fields->mask = nullptr;
  RuntimeUnlockObject(mask);
  if (RuntimeObject* graphics = fields->graphics) {
    fields->graphics = nullptr;
    if (GraphicsFields* g = GraphicsFieldsOf(graphics); g && g->port) g->port->DetachSurface();
    RuntimeUnlockObject(graphics);
  }
  if (Drawable* image = fields->image) {
    fields->image = nullptr;
    image->DropUse();
  }
}

QV_EXPORT int32_t pictureWidthGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return 0;
  return fields->image ? fields->image->Width() : fields->width;
}

QV_EXPORT int32_t pictureHeightGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return 0;
  return fields->image ? fields->image->Height() : fields->height;
}

QV_EXPORT void pictureTransparentSetter(RuntimeObject* picture, int32_t, int32_t value) {
  if (PictureFields* fields = PictureFieldsOf(picture)) fields->transparent = value ? 1 : 0;
}

QV_EXPORT RuntimeObject* pictureGraphicsGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields || !fields->image) return nullptr;
  if (!fields->graphics) fields->graphics = NewGraphicsObject(fields->image->NewGraphicsPort());
  RuntimeLockObject(fields->graphics);
  return fields->graphics;
}

// The mask picture shares the image's mask surface, so drawing into it edits
// the mask.
QV_EXPORT RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields || !fields->image) return nullptr;
  if (!fields->mask && (create || fields->image->Mask())) {
    RuntimeObject* mask = ClassRefNewObject(PictureClassRef());
    PictureFields* maskFields = PictureFieldsOf(mask);
    Drawable* surface = maskFields ? fields->image->GetMask() : nullptr;
    if (surface) {
      surface->AddUse();
      maskFields->image = surface;
      fields->mask = mask;
    } else {
      RuntimeUnlockObject(mask);
    }
  }
  RuntimeLockObject(fields->mask);
  return fields->mask;
}
