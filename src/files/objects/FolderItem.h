#pragma once
// Other subsystems make and read FolderItem objects through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"

// The native data of a FolderItem object: its implementation, owned.
struct FolderItemData {
  FolderItemImp* imp;
};

// The program's "FolderItem" class, resolved on first use.
ClassRef* FolderItemClassRef();

// The implementation for path text in a path mode: 0 a native path
// (relative ones from the application's folder) or saved info, 1 an
// absolute shell path, 2 a "file://" URL, 3 as 0 but never refused for a
// missing folder; nil for any other mode and for text that names nothing
// (a NUL inside, say). With resolve a shortcut stands for its target.
// *rejected (when given) is set when mode 1 refused a relative path, which
// it raises.
FolderItemImp* FolderItemImpForPath(const MORVstring& path, int32_t mode, bool resolve,
                                    bool* rejected = nullptr);
// The same in a new FolderItem with one reference.
RuntimeObject* NewFolderItemForPath(const MORVstring& path, int32_t mode, bool resolve,
                                    bool* rejected = nullptr);
// Gives the item a new implementation for a native path; false (and no
// implementation) when the path cannot name an item.
bool SetFolderItemPath(RuntimeObject* item, const MORVstring& path, bool resolve);
// True unless the UTF-8 text holds a NUL.
bool PathTextIsValid(const MORVstring& path);
// A new object of the class (FolderItem's own when nil) adopting the
// implementation; nil, with the implementation deleted, when none can be made.
RuntimeObject* NewFolderItemHolding(FolderItemImp* imp, RuntimeClass* cls = nullptr);
// A new FolderItem over a native path taken as it is.
RuntimeObject* FolderItemForWin32Path(const MORVstring& path);

// The object's implementation, or null.
FolderItemImp* FolderItemImpOf(RuntimeObject* folderItem);
// Where a FolderItem keeps its implementation; null (after a report) for an
// object of another class.
FolderItemImp** FolderItemImpSlot(RuntimeObject* folderItem);
// Replaces the item's implementation, deleting the old one.
void ReplaceFolderItemImp(RuntimeObject* folderItem, FolderItemImp* imp);
