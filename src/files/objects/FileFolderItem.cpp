#include "files/objects/FileFolderItem.h"

#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"

namespace {

GlueDecl* ItemDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("pelm.File.FolderItem");
  return decl;
}

GlueDecl* IteratorDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("pelm.File.FolderItemIterator");
  return decl;
}

void ClearItem(RuntimeObject* object) { OwnNativeData<FileFolderItemData>(object)->imp = nullptr; }

// The class's finalizer normally deletes the implementation first.
void DeleteItem(RuntimeObject* object) {
  FileFolderItemData* data = OwnNativeData<FileFolderItemData>(object);
  delete data->imp;
  data->imp = nullptr;
}

void ClearIterator(RuntimeObject* object) {
  OwnNativeData<FileFolderIteratorData>(object)->iterator = nullptr;
}

void DeleteIterator(RuntimeObject* object) {
  FileFolderIteratorData* data = OwnNativeData<FileFolderIteratorData>(object);
  delete data->iterator;
  data->iterator = nullptr;
}

// A new object of the descriptor's class; nil after a report when the
// program has not bound it.
RuntimeObject* NewObjectOf(GlueDecl* decl) {
  RuntimeObject* object = nullptr;
  if (decl) GlueNewObject(decl, &object);
  return object;
}

}  // namespace

const GlueOperations kFileFolderItemOperations = {ClearItem, DeleteItem};
const GlueOperations kFileFolderIteratorOperations = {ClearIterator, DeleteIterator};

RuntimeObject* WrapFileFolderItem(FolderItemImp* imp) {
  if (!imp) return nullptr;
  RuntimeObject* item = NewObjectOf(ItemDecl());
  FolderItemImp** slot = item ? FileFolderItemSlot(item) : nullptr;
  if (!slot) {
    delete imp;
    RuntimeUnlockObject(item);
    return nullptr;
  }
  *slot = imp;
  return item;
}

FolderItemImp** FileFolderItemSlot(RuntimeObject* item) {
  GlueDecl* decl = ItemDecl();
  auto* data = decl ? GlueDataOf<FileFolderItemData>(decl, item) : nullptr;
  return data ? &data->imp : nullptr;
}

namespace {

FileFolderIteratorData* IteratorData(RuntimeObject* iterator) {
  GlueDecl* decl = IteratorDecl();
  return decl ? GlueDataOf<FileFolderIteratorData>(decl, iterator) : nullptr;
}

}  // namespace

FolderChildIterator* FileFolderIteratorOf(RuntimeObject* iterator) {
  FileFolderIteratorData* data = IteratorData(iterator);
  return data ? data->iterator : nullptr;
}

RuntimeObject* NewFileFolderIterator(FolderItemImp* folder) {
  RuntimeObject* iterator = NewObjectOf(IteratorDecl());
  FileFolderIteratorData* data = iterator ? IteratorData(iterator) : nullptr;
  if (data) data->iterator = folder->NewIterator(1);
  return iterator;
}

namespace {

const StaticDescriptorRow kFileFolderItemRows[] = {
    {1, "pelm.File.FolderItem", nullptr, sizeof(FileFolderItemData), &kFileFolderItemOperations},
    {2, "pelm.File.FolderItemIterator", nullptr, sizeof(FileFolderIteratorData), &kFileFolderIteratorOperations},
};
QV_STATIC_DESCRIPTORS(gFileFolderItemDescriptors, kFileFolderItemRows);

}  // namespace
