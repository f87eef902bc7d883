#pragma once
// The media service refuses files inside virtual volumes through this header.
#include "core/exceptions/Raise.h"
#include "files/items/FolderItemImp.h"

// True, after raising UnsupportedOperationException, for a file inside a
// virtual volume; true for nil as well.
inline bool RefusedToOpen(FolderItemImp* file) {
  if (!file) return true;
  if (!file->IsInVirtualVolume()) return false;
  RaiseExceptionNamed("UnsupportedOperationException", 0, "Cannot open this from a Virtual Volume");
  return true;
}

inline bool RefusedToSave(FolderItemImp* file) {
  if (!file) return true;
  if (!file->IsInVirtualVolume()) return false;
  RaiseExceptionNamed("UnsupportedOperationException", 0, "Cannot save this to a Virtual Volume");
  return true;
}
