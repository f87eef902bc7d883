/*
 * Opens and saves pictures for folder items by taking the imp from the runtime object with
 * CheckedImp and passing it to the shared media service. When there is no imp, the call ends with
 * nil or false before the service is reached.
 */
#include "graphics/media/FolderItemPictures.h"

#include "files/objects/FolderItemAccess.h"
#include "graphics/media/MediaIO.h"
#include "values/arrays/ArrayDirectAccess.h"

QV_EXPORT RuntimeObject* FolderItemOpenImage(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? TheMediaIO().OpenAsPicture(imp, false) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenVectorImage(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? TheMediaIO().OpenAsPicture(imp, true) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenJPEG(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item, "obj->mImp");
  return imp ? TheMediaIO().OpenRasterPicture(imp) : nullptr;
}

QV_EXPORT ArrayObject* FolderItemOpenAsIcons(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item, "obj->mImp");
  if (!imp) return nullptr;
  SimpleVector<RuntimeObject*> pictures;
  TheMediaIO().OpenAsIcons(imp, &pictures);
  // The last argument is the upper bound, so 3 pictures give 2, and none gives -1, an empty array
  // and not nil.
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, int32_t(pictures.Count()) - 1);
  for (uint32_t i = 0; i < pictures.Count(); ++i) {
    if (array) RuntimeDirectWriteObjectArray(array, int32_t(i), reinterpret_cast<uint32_t>(pictures[i]));
    // The reference held here is dropped for each picture even when no array could be made.
    RuntimeUnlockObject(pictures[i]);
  }
  return array;
}

QV_EXPORT bool FolderItemSaveAsPicture(RuntimeObject* item, RuntimeObject* picture, int32_t format,
                                       int32_t quality) {
  FolderItemImp* imp = CheckedImp(item);
  return imp && TheMediaIO().SaveAsPicture(imp, picture, format, quality);
}

QV_EXPORT bool FolderItemSaveAsJPEG(RuntimeObject* item, RuntimeObject* picture) {
  // The picture is tested before the item, so a call with both nil raises this exception first.
  if (!picture) {
    RaiseNilObjectException();
    return false;
  }
  FolderItemImp* imp = CheckedImp(item);
  return imp && TheMediaIO().SaveAsJPEG(imp, picture);
}
