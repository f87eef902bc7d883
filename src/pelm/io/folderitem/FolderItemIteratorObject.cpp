#include "pelm/io/folderitem/FolderItemIteratorObject.h"

#include <new>

#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/io/folderitem/FolderItemObject.h"

namespace {

const PelmClass kIteratorClass("Pelm.IO._FolderItemIterator");

void ConstructIterator(RuntimeObject* object) {
  auto* data = OwnNativeData<FolderItemIteratorData>(object);
  data->folder = nullptr;
  data->imp = nullptr;
}

void DestroyIterator(RuntimeObject* object) {
  auto* data = OwnNativeData<FolderItemIteratorData>(object);
  delete data->imp;
  data->imp = nullptr;
  RuntimeUnlockObject(data->folder);
  data->folder = nullptr;
}

FolderItemIteratorImp* ImpOf(RuntimeObject* self) {
  auto* data = FrameData<FolderItemIteratorData>(kIteratorClass, self);
  return data ? data->imp : nullptr;
}

}  // namespace

const GlueOperations kFolderItemIteratorOperations = {ConstructIterator, DestroyIterator};

std::unique_ptr<PelmFolderItemImp> FolderItemIteratorImp::Value() {
  FolderItemImp* current = iterator_ ? iterator_->Current() : nullptr;
  FolderItemImp* copy = current ? current->Clone() : nullptr;
  if (!copy) return nullptr;
  std::unique_ptr<PelmFolderItemImp> item(new (std::nothrow) PelmFolderItemImp(copy));
  if (!item) delete copy;
  return item;
}

QV_EXPORT RuntimeObject* FolderItem_Children(RuntimeObject* self, uint8_t resolveAlias) {
  auto* folder = FrameData<PelmFolderItemData>(kPelmFolderItemClass, self);
  if (!folder || !folder->imp) return nullptr;
  ObjectRef iterator = NewLayerObject(kIteratorClass);
  auto* data = iterator ? FrameData<FolderItemIteratorData>(kIteratorClass, iterator.Get()) : nullptr;
  if (!data) return nullptr;
  RuntimeLockObject(self);
  data->folder = self;
  FolderChildIterator* children = folder->imp->Classic().NewIterator(resolveAlias ? kResolveAliases : 0);
  data->imp = new (std::nothrow) FolderItemIteratorImp(children);
  if (!data->imp) delete children;
  return iterator.Detach();
}

QV_EXPORT bool FolderItemIterator_MoveNext(RuntimeObject* self) {
  FolderItemIteratorImp* imp = ImpOf(self);
  return imp && imp->MoveNext();
}

QV_EXPORT RuntimeObject* FolderItemIterator_Value(RuntimeObject* self) {
  FolderItemIteratorImp* imp = ImpOf(self);
  return imp ? NewFolderItemObjectFor(imp->Value()) : nullptr;
}

namespace {

const StaticDescriptorRow kFolderItemIteratorRows[] = {
    {40, "Pelm.IO._FolderItemIterator", nullptr, sizeof(FolderItemIteratorData), &kFolderItemIteratorOperations},
};
QV_STATIC_DESCRIPTORS(gFolderItemIteratorDescriptors, kFolderItemIteratorRows);

}  // namespace
