/*
 * Ties the runtime's FolderItem class to the native implementations. A startup registration links
 * the class declaration, whose constructor leaves the implementation null and whose destructor
 * deletes it. Creation makes the implementation first, then the object, and joins the two last;
 * the other functions find the implementation through the object's native data.
 */
#include "files/items/FolderItem.h"

#include "core/objects/ClassRef.h"
#include "core/objects/ObjectGlue.h"
#include "core/loader/StartupRegistration.h"
#include "files/items/FolderItemFactories.h"
#include "files/items/FolderItemImpWin32.h"

namespace {

void ConstructFolderItem(RuntimeObject* object) {
  OwnNativeData<FolderItemData>(object)->imp = nullptr;
}

void DestructFolderItem(RuntimeObject* object) {
  FolderItemData* data = OwnNativeData<FolderItemData>(object);
  delete data->imp;
  data->imp = nullptr;
}

const GlueOperations kFolderItemOperations = {ConstructFolderItem, DestructFolderItem};
GlueDecl gFolderItemDecl{&kFolderItemOperations,
                         nullptr,
                         sizeof(FolderItemData),
                         4,
                         "FolderItem",
                         nullptr,
                         0,
                         nullptr,
                         nullptr};

void LinkFolderItemDescriptor() { LinkGlueDecl(&gFolderItemDecl); }
StartupRegistration gFolderItemDescriptor QV_STARTUP(FileDescriptors){LinkFolderItemDescriptor};

ClassRef& FolderItemClass() {
  static ClassRef ref{MORVstring("FolderItem", kEncodingASCII)};
  return ref;
}

}  // namespace

RuntimeObject* NewFolderItemForPath(const MORVstring& path, int32_t mode, int32_t) {
  // Modes other than 0 take the path as it stands, without joining a relative one to the
  // application's folder.
  FolderItemImp* imp =
      mode == 0 ? FolderItemImpFromPath(path) : FolderItemImpWin32::Make(path, false, false, nullptr);
  if (!imp) return nullptr;
  RuntimeObject* object = ClassRefNewObject(&FolderItemClass());
  FolderItemData* data = object ? GlueDataOf<FolderItemData>(&gFolderItemDecl, object) : nullptr;
  if (!data) {
    // The object has not taken the implementation over yet, so its destructor would not delete it.
    delete imp;
    RuntimeUnlockObject(object);
    return nullptr;
  }
  data->imp = imp;
  return object;
}

FolderItemImp* FolderItemImpOf(RuntimeObject* folderItem) {
  FolderItemData* data = GlueDataOf<FolderItemData>(&gFolderItemDecl, folderItem);
  return data ? data->imp : nullptr;
}

QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* folderItem) {
  FolderItemImp* imp = folderItem ? FolderItemImpOf(folderItem) : nullptr;
  // Detach passes the string's reference to the caller, who must release it.
  return imp ? imp->AbsolutePath().Detach() : nullptr;
}
