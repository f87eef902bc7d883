/*
 * Implements the runtime's Picture, whose content is a pixel surface, a group of vector shapes, or
 * both once a group is assigned to a picture with a surface. The size getters ask the surface
 * first and use the stored size only for a group. Constructors fill the fields, getters read them
 * through PictureFieldsOf, and the destructor gives up the mask, graphics object, surface and
 * group. The graphics object is made on first request and then shared by later callers.
 */
#include "graphics/pictures/Picture.h"

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/gdiplus/UseGDIPlus.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/vector/Group2D.h"

namespace {

constexpr int32_t kDefaultResolution = 72;

// Stores the size and makes the content of a picture of the depth: a group
// for depth 0, else a surface, which has raised when it is not valid.
bool MakeContent(PictureFields* fields, int32_t width, int32_t height, int32_t depth) {
  // The size is stored before the surface is tried, so it stays set after a failure; the size
  // getters do not report it while there is neither surface nor group.
  fields->width = width;
  fields->height = height;
  fields->objects = nullptr;
  if (depth == 0) {
    fields->objects = NewGroup2D();
    return true;
  }
  Drawable* image = NewDrawableBitmap(depth, width, height);
  if (image && image->IsValid()) {
    fields->image = image;
    return true;
  }
  // A surface that was made but is not valid still holds a use, which is dropped here so that the
  // picture never points to it.
  if (image) image->DropUse();
  return false;
}

}  // namespace

ClassRef* PictureClassRef() {
  static ClassRef ref = {MORVstring("Picture", kEncodingASCII), nullptr};
  return &ref;
}

PictureFields* PictureFieldsOf(RuntimeObject* picture) {
  return FieldOf<PictureFields, FieldsAfterHeader, 0>(picture);
}

Drawable* PictureImage(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  return fields ? fields->image : nullptr;
}

// Takes over the caller's use of the image: success stores it without adding one, and failure
// drops it. The caller must not drop it again in either case.
RuntimeObject* NewPictureWithImage(Drawable* image) {
  if (!image) return nullptr;
  RuntimeObject* picture = ClassRefNewObject(PictureClassRef());
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) {
    image->DropUse();
    return nullptr;
  }
  fields->image = image;
  fields->width = image->Width();
  fields->height = image->Height();
  return picture;
}

// Takes over the caller's reference to the group, which is released when no picture can be made. A
// nil group gives nil, not an empty picture.
RuntimeObject* NewVectorPicture(RuntimeObject* group, int32_t width, int32_t height) {
  RuntimeObject* picture = group ? ClassRefNewObject(PictureClassRef()) : nullptr;
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) {
    RuntimeUnlockObject(group);
    return nullptr;
  }
  fields->objects = group;
  fields->width = width;
  fields->height = height;
  return picture;
}

// The surface raises when it cannot be made; only a surface that could not
// even be allocated is raised here, so that one failure raises once.
QV_EXPORT void PictureConstructor(RuntimeObject* picture, int32_t width, int32_t height, int32_t depth) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  // Comparing the serial before and after shows whether the failing call has already raised, in
  // which case nothing is added.
  uint32_t raised = RaiseSerial();
  if (!MakeContent(fields, width, height, depth) && RaiseSerial() == raised)
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
}

// The surface keeps alpha in its pixels, which only GDI+ draws.
QV_EXPORT void PictureCreateWithAlpha(RuntimeObject* picture, int32_t width, int32_t height) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  if (!ApplicationUsesGDIPlus()) {
    RaiseExceptionNamed("PlatformNotSupportedException", 0,
                        "Creating a Picture with alpha channels only works if App.UseGDIPlus is enabled");
    return;
  }
  fields->width = width;
  fields->height = height;
  fields->objects = nullptr;
  uint32_t raised = RaiseSerial();
  // The sides are checked before PackPoint takes them. A bad size such as 0 by 10 leaves the image
  // nil with nothing raised, so it ends in the OutOfMemoryException below.
  bool fits = width > 0 && height > 0 && width <= kLargestSurfaceSide && height <= kLargestSurfaceSide;
  Drawable* image = fits ? NewDrawableGDIPlus(PackPoint(0, 0), PackPoint(height, width)) : nullptr;
  if (image && image->IsValid()) {
    fields->image = image;
    return;
  }
  if (image) image->DropUse();
  if (RaiseSerial() == raised) RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
}

QV_EXPORT RuntimeObject* newPicture(int32_t width, int32_t height, int32_t depth) {
  RuntimeObject* picture = ClassRefNewObject(PictureClassRef());
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return nullptr;
  // A negative depth counts as 0 and gives a vector picture, unlike in PictureConstructor, which
  // passes the depth on as it is. On failure the new picture is released and nil returned, with no
  // exception added here.
  if (MakeContent(fields, width, height, depth < 1 ? 0 : depth)) return picture;
  RuntimeUnlockObject(picture);
  return nullptr;
}

QV_EXPORT void RuntimePictureDestructor(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  // The current port may be drawing into this picture's surface, so it ends before anything is
  // given up.
  EndCurrentGraphicsPort();
  RuntimeObject* mask = fields->mask;
  // Each field is cleared before its object is released, so code that runs during the release
  // finds nil and not a dying object.
  fields->mask = nullptr;
  RuntimeUnlockObject(mask);
  if (RuntimeObject* graphics = fields->graphics) {
    fields->graphics = nullptr;
    // Callers of pictureGraphicsGetter hold their own references, so the graphics object can
    // outlive the picture. Its port is detached while the surface still has the picture's use;
    // otherwise it could go on drawing into a surface that is gone.
    if (GraphicsFields* g = GraphicsFieldsOf(graphics); g && g->port) g->port->DetachSurface();
    RuntimeUnlockObject(graphics);
  }
  if (Drawable* image = fields->image) {
    fields->image = nullptr;
    image->DropUse();
  }
  RuntimeObject* objects = fields->objects;
  fields->objects = nullptr;
  RuntimeUnlockObject(objects);
}

QV_EXPORT int32_t pictureWidthGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return 0;
  // The surface's own width wins over the stored one, which counts only for a group. With neither,
  // the width is 0 whatever was asked for at construction.
  if (fields->image) return fields->image->Width();
  return fields->objects ? fields->width : 0;
}

QV_EXPORT int32_t pictureHeightGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return 0;
  if (fields->image) return fields->image->Height();
  return fields->objects ? fields->height : 0;
}

QV_EXPORT int32_t PictureDepthGetter(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  // A vector picture reports 0, the same depth that asks for one at construction.
  return image ? image->Depth() : 0;
}

QV_EXPORT int32_t PictureHResGetter(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  return image ? image->HorizontalResolution() : kDefaultResolution;
}

QV_EXPORT int32_t PictureVResGetter(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  return image ? image->VerticalResolution() : kDefaultResolution;
}

QV_EXPORT void PictureHResSetter(RuntimeObject* picture, int32_t, int32_t dpi) {
  // A vector picture has no surface to keep the value, so setting is ignored and the getter goes
  // on giving 72.
  if (Drawable* image = PictureImage(picture)) image->SetHorizontalResolution(dpi);
}

QV_EXPORT void PictureVResSetter(RuntimeObject* picture, int32_t, int32_t dpi) {
  if (Drawable* image = PictureImage(picture)) image->SetVerticalResolution(dpi);
}

QV_EXPORT bool PictureHasAlphaChannel(RuntimeObject* picture) {
  if (!QV_CHECK_TEXT(picture, "pic")) return false;
  Drawable* image = PictureImage(picture);
  // A vector picture fails this check too, as it has no surface, and the answer is false.
  if (!QV_CHECK_TEXT(image, "pic->image")) return false;
  return image->HasAlpha();
}

QV_EXPORT int32_t pictureTransparentGetter(RuntimeObject* picture) {
  return IntegerGetter<FieldsAfterHeader, offsetof(PictureFields, transparent)>(picture);
}

QV_EXPORT void pictureTransparentSetter(RuntimeObject* picture, int32_t, int32_t value) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  if (value != 0 && value != 1) {
    RaiseExceptionNamed("UnsupportedOperationException", 0, "Only 0 or 1 are acceptabled values");
    return;
  }
  // Only turning the property on is refused for a surface with alpha; 0 is still accepted. A
  // refused value leaves the old one in place.
  if (value && fields->image && fields->image->HasAlpha()) {
    RaiseExceptionNamed("UnsupportedOperationException", 0,
                        "The Transparent property cannot be used with Pictures with alpha channels");
    return;
  }
  fields->transparent = value;
}

QV_EXPORT RuntimeObject* pictureGraphicsGetter(RuntimeObject* picture) {
  PictureFields* fields = PictureFieldsOf(picture);
  // A vector picture has no graphics object, so the getter gives nil for it.
  if (!fields || !fields->image) return nullptr;
  // The port and its resolution are set up only on the first call; later calls return the same
  // object without setting the resolution again.
  if (!fields->graphics) {
    GraphicsPort* port = fields->image->NewGraphicsPort();
    if (!QV_CHECK_TEXT(port, "theGfx")) return nullptr;
    // Every port a surface makes is a GDI port or one derived from it.
    static_cast<GDIGraphicsPort*>(port)->SetResolution(fields->image->HorizontalResolution(),
                                                       fields->image->VerticalResolution());
    fields->graphics = NewGraphicsObject(port);
  }
  // The picture keeps its own reference in the field, and this one is for the caller, who must
  // release it.
  RuntimeLockObject(fields->graphics);
  return fields->graphics;
}

QV_EXPORT RuntimeObject* pictureGroup2DGetter(RuntimeObject* picture) {
  return ObjectGetter<FieldsAfterHeader, offsetof(PictureFields, objects)>(picture);
}

QV_EXPORT void pictureGroup2DSetter(RuntimeObject* picture, int32_t, RuntimeObject* group) {
  PictureFields* fields = PictureFieldsOf(picture);
  if (!fields) return;
  // The new group is locked before the old one is released. Assigning the group the picture
  // already has could otherwise destroy it when the picture held the last reference.
  RuntimeLockObject(group);
  RuntimeObject* old = fields->objects;
  fields->objects = group;
  RuntimeUnlockObject(old);
}

QV_EXPORT int32_t pictureImageCountGetter(RuntimeObject* picture) {
  Drawable* image = PictureImage(picture);
  return image ? image->ImageCount() : 0;
}

// A picture of one image of a multi-image file, with its mask picture; the
// first image is the picture's own surface, which every index gives when the
// file had only the one.
QV_EXPORT RuntimeObject* pictureIndexedImage(RuntimeObject* picture, int32_t index) {
  Drawable* image = PictureImage(picture);
  // The index matters only with more than one image: for a single-image picture, index 7 gives its
  // own surface just as 0 does.
  Drawable* indexed = image && image->ImageCount() > 1 ? image->Image(index) : image;
  if (!indexed) return nullptr;
  // NewPictureWithImage takes over a use, so the new picture needs one of its own. Without it,
  // destroying the result would drop the use that the source picture relies on.
  indexed->AddUse();
  RuntimeObject* result = NewPictureWithImage(indexed);
  CachePictureMask(result);
  return result;
}
