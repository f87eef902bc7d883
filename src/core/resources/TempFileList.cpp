/*
 * Remembers paths and deletes the files or folders behind them when the list is destroyed. The
 * list holds its own copies of the paths, which the destructor frees.
 */
#include "core/resources/TempFileList.h"

#include <windows.h>

#include <cwchar>
#include <new>

namespace {

TempFileList* gTempFiles = nullptr;

wchar_t* JoinPath(const wchar_t* folder, const wchar_t* name) {
  // Counts the backslash and the closing zero: "C:\T" and "*" need 4 + 1 + 1 + 1 = 7.
  size_t length = std::wcslen(folder) + 1 + std::wcslen(name) + 1;
  wchar_t* path = new (std::nothrow) wchar_t[length];
  if (path) std::swprintf(path, length, L"%ls\\%ls", folder, name);
  return path;
}

}  // namespace

TempFileList::~TempFileList() {
  for (uint32_t i = 0; i < paths_.Count(); ++i) {
    DeleteRecursively(paths_[i]);
    delete[] paths_[i];
  }
  // Lets a later TempFileListAdd make a new list instead of using the destroyed one.
  if (gTempFiles == this) gTempFiles = nullptr;
}

bool TempFileList::Add(const wchar_t* path) {
  wchar_t* copy = new (std::nothrow) wchar_t[std::wcslen(path) + 1];
  if (!copy) return false;
  std::wcscpy(copy, path);
  if (paths_.Append(copy)) return true;
  delete[] copy;
  return false;
}

bool TempFileListAdd(const wchar_t* path) {
  if (!gTempFiles) gTempFiles = new (std::nothrow) TempFileList;
  return gTempFiles && gTempFiles->Add(path);
}

void DeleteRecursively(const wchar_t* path) {
  DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // A link to a folder is removed itself, never followed into.
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    // DeleteFileW fails on a link to a folder; RemoveDirectoryW then removes the link and leaves
    // its target.
    if (!DeleteFileW(path)) RemoveDirectoryW(path);
    return;
  }
  wchar_t* pattern = JoinPath(path, L"*");
  WIN32_FIND_DATAW found;
  HANDLE search = pattern ? FindFirstFileW(pattern, &found) : INVALID_HANDLE_VALUE;
  delete[] pattern;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // These entries are the folder itself and its parent, which the recursion must not enter.
      if (std::wcscmp(found.cFileName, L".") == 0 || std::wcscmp(found.cFileName, L"..") == 0)
        continue;
      wchar_t* child = JoinPath(path, found.cFileName);
      if (child) DeleteRecursively(child);
      delete[] child;
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  // Succeeds only on an empty folder, so a child that could not be deleted keeps its parents too.
  RemoveDirectoryW(path);
}
