#include <cwchar>
#include <new>

#include <windows.h>
#include <shellapi.h>

#include "files/backends/DataFileFactories.h"
#include "files/items/FileErrors.h"
#include "files/items/FolderItemImpWin32.h"
#include "files/items/Win32Paths.h"
#include "files/paths/WidePath.h"
#include "files/paths/WinPathText.h"
#include "strings/classic/StringDerivations.h"

// The operations that change the file system: they clear mLastError first
// and store the mapped cause of a failure.

namespace {

constexpr uint32_t kTrashPathBuffer = 261;
constexpr int kOpenRead = 1, kOpenReadWrite = 3, kOpenExclusive = 4;

// The destination's path, inside it under this item's name when it is a folder.
MORVstring DestinationPath(FolderItemImp* destination, const MORVstring& ownPath) {
  MORVstring path = destination->AbsolutePath();
  return destination->IsDirectory() ? StringConcat(path, SplitWinPath(ownPath).name) : path;
}

}  // namespace

bool FolderItemImpWin32::CreateAsFolder() {
  mLastError = 0;
  WidePath wide(LongPathForm(mPath));
  return CreateDirectoryW(wide.get(), nullptr) || Failed();
}

StreamMechanism* FolderItemImpWin32::CreateAsFile(const MORVstring&) {
  if (recycleBinEntry) return nullptr;
  uint32_t error = 0;
  StreamMechanism* file = CreateDataFile(&error, mPath);
  if (!file) mLastError = int32_t(error);
  return file;
}

StreamMechanism* FolderItemImpWin32::OpenForRead(int32_t mode) {
  uint32_t error = 0;
  StreamMechanism* file = OpenDataFile(mode == kOpenRead ? kOpenRead : kOpenReadWrite, mPath, &error);
  if (!file) mLastError = int32_t(error);
  return file;
}

StreamMechanism* FolderItemImpWin32::OpenExclusive(int32_t mode) {
  uint32_t error = 0;
  int32_t open = (mode == kOpenRead ? kOpenRead : kOpenReadWrite) | kOpenExclusive;
  StreamMechanism* file = OpenDataFile(open, mPath, &error);
  if (!file) mLastError = int32_t(error);
  return file;
}

// A folder that is the process's current directory is left by moving the
// current directory one level up, then removed.
bool FolderItemImpWin32::Delete() {
  mLastError = 0;
  WidePath wide(LongPathForm(mPath));
  if (!IsDirectory()) return DeleteFileW(wide.get()) || Failed();
  ForgetFolderListings();
  if (RemoveDirectoryW(wide.get())) return true;
  Failed();
  if (mLastError != kFolderItemInUse) return false;
  mLastError = 0;
  SetCurrentDirectoryW(L"..");
  return RemoveDirectoryW(wide.get()) || Failed();
}

bool FolderItemImpWin32::CopyTo(FolderItemImp* destination) {
  mLastError = 0;
  if (!destination) {
    mLastError = kFolderItemNoDestination;
    return false;
  }
  if (destination->IsInVirtualVolume()) return StreamCopyTo(destination);
  WidePath from(LongPathForm(mPath));
  WidePath to(LongPathForm(DestinationPath(destination, mPath)));
  return CopyFileW(from.get(), to.get(), TRUE) || Failed();
}

bool FolderItemImpWin32::MoveTo(FolderItemImp* destination) {
  mLastError = 0;
  if (!destination) {
    mLastError = kFolderItemNoDestination;
    return false;
  }
  if (destination->IsTrash()) return MoveToTrash();
  if (destination->IsInVirtualVolume()) return CopyTo(destination) && Delete();
  ForgetFolderListings();
  WidePath from(LongPathForm(mPath));
  WidePath to(LongPathForm(DestinationPath(destination, mPath)));
  return MoveFileW(from.get(), to.get()) || Failed();
}

// The implementation follows the item to its new name only when the move
// took place.
bool FolderItemImpWin32::Rename(const MORVstring& newName) {
  mLastError = 0;
  MORVstring newPath = JoinToBase(mPath, StringToUtf8(newName), JoinMode::Sibling);
  ForgetFolderListings();
  WidePath from(LongPathForm(mPath));
  WidePath to(LongPathForm(newPath));
  if (!MoveFileW(from.get(), to.get())) return Failed();
  mPath = newPath;
  return true;
}

bool FolderItemImpWin32::Launch(const MORVstring& parameters, bool activate) {
  mLastError = 0;
  WidePath file(mPath);
  WidePath arguments(parameters);
  intptr_t result = reinterpret_cast<intptr_t>(
      ShellExecuteW(nullptr, L"open", file.get(), parameters.IsEmpty() ? nullptr : arguments.get(),
                    nullptr, activate ? SW_SHOW : SW_SHOWNOACTIVATE));
  if (result > 32) return true;
  mLastError = MapFileError(int32_t(result));
  return false;
}

bool FolderItemImpWin32::MoveToTrash() {
  ForgetFolderListings();
  WidePath wide(mPath);
  if (wide.size() > kTrashPathBuffer - 2) return false;
  wchar_t list[kTrashPathBuffer] = {};
  std::wmemcpy(list, wide.get(), wide.size());
  SHFILEOPSTRUCTW operation = {};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list;
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION;
  return SHFileOperationW(&operation) == 0;
}
