#pragma once
#include "strings/classic/StringRecord.h"

// The platform's side of a FolderItem: one path on one file system.
class FolderItemImp {
 public:
  virtual ~FolderItemImp() = default;
  virtual bool Exists() = 0;
  virtual bool IsDirectory() = 0;
  // The full path as UTF-8.
  virtual MORVstring AbsolutePath() = 0;
};
