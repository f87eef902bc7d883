#pragma once
// The newer layer's file classes reach pelm.File.FolderItem objects and
// their folder iterators through this header.
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderChildIterator.h"
#include "files/items/FolderItemImp.h"

// The native data of the two classes, each one owned pointer.
struct FileFolderItemData {
  FolderItemImp* imp;
};
struct FileFolderIteratorData {
  FolderChildIterator* iterator;
};

// Their descriptors' operations: both start nil; destruction deletes what
// the field still owns.
extern const GlueOperations kFileFolderItemOperations;
extern const GlueOperations kFileFolderIteratorOperations;

// A new pelm.File.FolderItem adopting the implementation; nil for none (and
// the implementation deleted when no object can be made).
RuntimeObject* WrapFileFolderItem(FolderItemImp* imp);
// The field of a pelm.File.FolderItem; null after a report for nil or an
// object of another class.
FolderItemImp** FileFolderItemSlot(RuntimeObject* item);
// The iterator of a pelm.File.FolderItemIterator, or null (after a report
// for nil or an object of another class).
FolderChildIterator* FileFolderIteratorOf(RuntimeObject* iterator);
// A new pelm.File.FolderItemIterator over the folder's children (its field
// nil for an item that is not a folder).
RuntimeObject* NewFileFolderIterator(FolderItemImp* folder);
