#include <new>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorObject.h"
#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"
#include "files/objects/ItemStreams.h"
#include "graphics/media/MediaIO.h"
#include "media/sound/SoundPlayers.h"
#include "textedit/styledata/StyledFiles.h"
#include "values/arrays/ArrayDirectAccess.h"

QV_EXPORT RuntimeObject* FolderItemOpenTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? OpenTextInputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemCreateTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? CreateTextOutputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemAppendTextFile(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? AppendTextOutputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenBinaryFile(RuntimeObject* item, uint8_t readWrite) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? OpenBinaryStream(imp, readWrite != 0) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemCreateBinaryFile(RuntimeObject* item, StringRecord* fileType) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? CreateBinaryStream(imp, MORVstring(fileType)) : nullptr;
}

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
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, int32_t(pictures.Count()) - 1);
  for (uint32_t i = 0; i < pictures.Count(); ++i) {
    if (array) RuntimeDirectWriteObjectArray(array, int32_t(i), reinterpret_cast<uint32_t>(pictures[i]));
    RuntimeUnlockObject(pictures[i]);
  }
  return array;
}

QV_EXPORT RuntimeObject* FolderItemOpenAsCursor(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  HCURSOR cursor = imp ? TheMediaIO().OpenAsCursor(imp) : nullptr;
  if (!cursor) return nullptr;
  auto* handle = new (std::nothrow) CursorHandle(cursor, CursorHandle::Ownership::kOwned);
  if (!handle) DestroyCursor(cursor);
  return handle ? NewMouseCursor(handle) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenSound(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  RuntimeObject* sound = imp ? TheMediaIO().OpenAsSound(imp) : nullptr;
  if (sound) AttachMciPlayer(sound, imp->AbsolutePath());
  return sound;
}

QV_EXPORT RuntimeObject* FolderItemOpenMovie(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? TheMediaIO().OpenAsMovie(imp) : nullptr;
}

// There are no resource forks to hold a movie.
QV_EXPORT RuntimeObject* FolderItemOpenResourceMovie(RuntimeObject* item) {
  CheckedImp(item, "obj->mImp");
  return nullptr;
}

QV_EXPORT bool FolderItemSaveAsPicture(RuntimeObject* item, RuntimeObject* picture, int32_t format,
                                       int32_t quality) {
  FolderItemImp* imp = CheckedImp(item);
  return imp && TheMediaIO().SaveAsPicture(imp, picture, format, quality);
}

QV_EXPORT bool FolderItemSaveAsJPEG(RuntimeObject* item, RuntimeObject* picture) {
  if (!picture) {
    RaiseNilObjectException();
    return false;
  }
  FolderItemImp* imp = CheckedImp(item);
  return imp && TheMediaIO().SaveAsJPEG(imp, picture);
}

QV_EXPORT void FolderItemOpenStyledEditField(RuntimeObject* item, RuntimeObject* editField) {
  if (FolderItemImp* imp = CheckedImp(item)) LoadEditFieldStyledFile(editField, imp);
}

QV_EXPORT void FolderItemSaveStyledEditField(RuntimeObject* item, RuntimeObject* editField) {
  if (FolderItemImp* imp = CheckedImp(item)) SaveEditFieldStyledFile(editField, imp, true);
}
