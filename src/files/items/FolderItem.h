#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"

// The native data of a FolderItem object: its implementation, owned.
struct FolderItemData {
  FolderItemImp* imp;
};

// A new FolderItem with one reference for `path` (mode 0: an absolute path or
// one taken from the application's folder, the empty path being that folder);
// nil when the class is missing or the path cannot be resolved.
RuntimeObject* NewFolderItemForPath(const MORVstring& path, int32_t mode, int32_t flags);
// The object's implementation, or null.
FolderItemImp* FolderItemImpOf(RuntimeObject* folderItem);
// The item's absolute path; nil without an implementation.
QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* folderItem);
