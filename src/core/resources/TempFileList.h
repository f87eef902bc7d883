#pragma once
#include "core/loader/ShutdownHook.h"
#include "core/containers/SimpleVector.h"

// Files and folders to delete when the application ends: the movies written
// out of resources and whatever else the media code hands over. Made on first
// use; destroyed (and so emptied) with the other shutdown objects.
class TempFileList : public ShutdownHook {
 public:
  ~TempFileList() override;
  // Keeps a copy of the path; false when no memory could be had.
  bool Add(const wchar_t* path);

 private:
  SimpleVector<wchar_t*> paths_;
};

// Adds a path to the list, making the list first when there is none.
bool TempFileListAdd(const wchar_t* path);

// Deletes a file, or a folder after everything inside it, depth first.
void DeleteRecursively(const wchar_t* path);
