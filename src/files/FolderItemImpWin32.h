#pragma once
#include "files/FolderItemImp.h"

// A folder item over a Win32 path, kept whole and normalised.
class FolderItemImpWin32 : public FolderItemImp {
 public:
  ~FolderItemImpWin32() override;
  bool Exists() override;
  bool IsDirectory() override;
  MORVstring AbsolutePath() override;

  // With makeAbsolute a relative path, the empty one included, is taken from
  // the executable's folder. Null when memory ran out or the path cannot be
  // resolved; *invalid (when given) then tells the caller so.
  static FolderItemImpWin32* Make(const MORVstring& path, bool makeAbsolute, bool isVolume,
                                  bool* invalid);

 private:
  FolderItemImpWin32(wchar_t* path, bool isVolume) : path_(path), isVolume_(isVolume) {}
  wchar_t* path_;  // malloc'd, NUL-terminated
  bool isVolume_;
};
