#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderChildIterator.h"
#include "pelm/io/folderitem/PelmFolderItemImp.h"

// The children of a folder item: the classic folder-child iterator, none for
// an item that is no folder.
class FolderItemIteratorImp {
 public:
  explicit FolderItemIteratorImp(FolderChildIterator* iterator) : iterator_(iterator) {}
  bool MoveNext() { return iterator_ && iterator_->MoveNext(); }
  // A new item for the child stood on, or null.
  std::unique_ptr<PelmFolderItemImp> Value();

 private:
  std::unique_ptr<FolderChildIterator> iterator_;
};

// The native data of a Pelm.IO._FolderItemIterator object.
struct FolderItemIteratorData {
  RuntimeObject* folder;  // counted, so the folder lives as long as the iterator
  FolderItemIteratorImp* imp;  // owned
};
static_assert(offsetof(FolderItemIteratorData, folder) == 0);
static_assert(offsetof(FolderItemIteratorData, imp) == 4);
static_assert(sizeof(FolderItemIteratorData) == 8);

extern const GlueOperations kFolderItemIteratorOperations;

QV_EXPORT RuntimeObject* FolderItem_Children(RuntimeObject* self, uint8_t resolveAlias);
QV_EXPORT bool FolderItemIterator_MoveNext(RuntimeObject* self);
QV_EXPORT RuntimeObject* FolderItemIterator_Value(RuntimeObject* self);
