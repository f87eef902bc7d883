#include "files/items/TemporaryItems.h"

#include <windows.h>

#include "core/resources/TempFileList.h"
#include "files/backends/DataFileFactories.h"
#include "files/items/FolderItemFactories.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr int32_t kTemporaryFolderCode = 1001;
constexpr int32_t kReadWriteUnsharedCreating = 1 | 2 | 4 | 8;

}  // namespace

FolderItemImp* TemporaryFolderImp() { return NewSpecialFolderImp(kTemporaryFolderCode); }

FolderItemImp* NewChildFolderItemImp(FolderItemImp* folder, const MORVstring& name) {
  return folder ? folder->Child(name, 0) : nullptr;
}

FolderItemImp* NewTemporaryFileImp() {
  wchar_t folder[MAX_PATH + 1] = {};
  wchar_t path[MAX_PATH + 1] = {};
  if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"qvt", 0, path)) return nullptr;
  FolderItemImp* item = FolderItemImpFromPath(Utf8FromWide(path));
  if (!item || !TempFileListAdd(path)) {
    DeleteFileW(path);
    delete item;
    return nullptr;
  }
  return item;
}

StreamMechanism* OpenExclusiveCreating(FolderItemImp* item) {
  if (!item) return nullptr;
  return OpenDataFile(kReadWriteUnsharedCreating, item->AbsolutePath(), nullptr);
}
