#include "files/items/Win32Paths.h"

#include <cstdlib>

#include "files/paths/WidePath.h"
#include "files/paths/WinPathText.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr DWORD kLongPathBuffer = 32767;

bool MayHoldShortName(const MORVstring& path) {
  const uint8_t* bytes = path.DataPtr();
  for (uint32_t i = 0; i < path.ByteLength(); ++i)
    if (bytes[i] == '~') return true;
  return false;
}

}  // namespace

// Only a component with a "~" can be a short name: the others are long
// already, and asking about them lists their whole folder under Wine.
MORVstring LongPathName(const MORVstring& path) {
  if (!MayHoldShortName(path)) return path;
  auto* buffer = static_cast<wchar_t*>(std::malloc(kLongPathBuffer * sizeof(wchar_t)));
  if (!buffer) return path;
  WidePath wide(path);
  DWORD n = GetLongPathNameW(wide.get(), buffer, kLongPathBuffer);
  MORVstring result = n > 0 && n < kLongPathBuffer ? Utf8FromWide(buffer, int32_t(n)) : path;
  std::free(buffer);
  return result;
}

bool FindFirstEntry(const MORVstring& path, WIN32_FIND_DATAW* entry) {
  if (path.IsEmpty() || HasWildcard(path) || (IsVolumePathText(path) && path.DataPtr()[1] == ':'))
    return false;
  WidePath wide(LongPathForm(path));
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide.get(), GetFileExInfoStandard, &data)) return false;
  *entry = {};
  entry->dwFileAttributes = data.dwFileAttributes;
  entry->ftCreationTime = data.ftCreationTime;
  entry->ftLastAccessTime = data.ftLastAccessTime;
  entry->ftLastWriteTime = data.ftLastWriteTime;
  entry->nFileSizeHigh = data.nFileSizeHigh;
  entry->nFileSizeLow = data.nFileSizeLow;
  return true;
}
