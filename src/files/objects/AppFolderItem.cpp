#include "files/objects/AppFolderItem.h"

#include <windows.h>

#include <cstdlib>

#include "files/objects/FolderItem.h"
#include "strings/encodings/WideText.h"

namespace {
constexpr DWORD kLongestPath = 32768;
}  // namespace

QV_EXPORT RuntimeObject* AppFolderItemGetter(int32_t) {
  auto* path = static_cast<wchar_t*>(std::malloc(kLongestPath * sizeof(wchar_t)));
  DWORD length = path ? GetModuleFileNameW(nullptr, path, kLongestPath) : 0;
  RuntimeObject* item = length > 0 && length < kLongestPath
                            ? NewFolderItemForPath(Utf8FromWide(path, static_cast<int32_t>(length)), 0, 1)
                            : nullptr;
  std::free(path);
  return item;
}
