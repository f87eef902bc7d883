/*
 * Carries bitmap pictures to and from COM by way of a packed DIB, so each side ends up with an
 * image of its own. The DIB is a temporary that is freed as soon as the next form has been made
 * from it.
 */
#include "ole/variant/PictureVariants.h"

#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/PackedDib.h"

void PictureToComVariant(RuntimeObject* picture, VARIANT* out) {
  PictureFields* fields = PictureFieldsOf(picture);
  // Every early return leaves `out` untouched, which the caller sees as VT_EMPTY.
  if (!fields || !fields->image) return;
  HGLOBAL dib = ExportPackedDib(fields->image);
  HBITMAP bitmap = dib ? PackedDibToBitmap(dib, CreateSystemPalette()) : nullptr;
  if (dib) GlobalFree(dib);
  if (!bitmap) return;
  // The picture object owns the bitmap; the shared screen palette stays ours.
  PICTDESC description = {};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_BITMAP;
  description.bmp.hbitmap = bitmap;
  IDispatch* object = nullptr;
  // TRUE hands the bitmap to the new picture object. When the call fails the bitmap is still ours
  // and is deleted here.
  if (OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, reinterpret_cast<void**>(&object)) != S_OK ||
      !object) {
    DeleteObject(bitmap);
    return;
  }
  out->vt = VT_DISPATCH;
  out->pdispVal = object;
}

Variant PictureFromIPicture(IPicture* picture) {
  SHORT type = PICTYPE_UNINITIALIZED;
  OLE_HANDLE handle = 0;
  if (picture->get_Type(&type) != S_OK || type != PICTYPE_BITMAP || picture->get_Handle(&handle) != S_OK)
    return nullptr;
  // The handle still belongs to the OLE picture, so it is only copied from and not deleted.
  HGLOBAL dib = BitmapToPackedDib(reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(handle)), CreateSystemPalette());
  Drawable* image = dib ? DrawableFromGlobalDib(dib) : nullptr;
  if (dib) GlobalFree(dib);
  return NewPictureWithImage(image);
}
