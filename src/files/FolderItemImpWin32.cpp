#include "files/FolderItemImpWin32.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <windows.h>

#include "strings/classic/StringDerivations.h"

namespace {

// The path as NUL-terminated UTF-16 in a malloc'd block, or null.
wchar_t* WidePath(const MORVstring& path) {
  MORVstring units = StringToUtf16(path);
  uint32_t bytes = RecordLength(units.Record());
  wchar_t* wide = static_cast<wchar_t*>(std::malloc(bytes + sizeof(wchar_t)));
  if (!wide) return nullptr;
  if (bytes) std::memcpy(wide, RecordText(units.Record()), bytes);
  wide[bytes / sizeof(wchar_t)] = 0;
  return wide;
}

// The folder of the running executable with a trailing separator, or null.
wchar_t* ExecutableFolder() {
  wchar_t* folder = static_cast<wchar_t*>(std::malloc(MAX_PATH * 16 * sizeof(wchar_t)));
  if (!folder) return nullptr;
  DWORD length = GetModuleFileNameW(nullptr, folder, MAX_PATH * 16);
  while (length > 0 && folder[length - 1] != L'\\' && folder[length - 1] != L'/') --length;
  if (length == 0) {
    std::free(folder);
    return nullptr;
  }
  folder[length] = 0;
  return folder;
}

bool IsRelative(const wchar_t* path) {
  if (path[0] == L'\\' || path[0] == L'/') return false;
  return !(path[0] && path[1] == L':');
}

// `path` (taken over) joined to the executable's folder when relative.
wchar_t* AnchorAtExecutable(wchar_t* path) {
  if (!IsRelative(path)) return path;
  wchar_t* folder = ExecutableFolder();
  size_t folderLength = folder ? wcslen(folder) : 0;
  size_t pathLength = wcslen(path);
  wchar_t* joined =
      folder ? static_cast<wchar_t*>(std::malloc((folderLength + pathLength + 1) * sizeof(wchar_t)))
             : nullptr;
  if (joined) {
    std::memcpy(joined, folder, folderLength * sizeof(wchar_t));
    std::memcpy(joined + folderLength, path, (pathLength + 1) * sizeof(wchar_t));
  }
  std::free(folder);
  std::free(path);
  return joined;
}

// `path` (taken over) with "." and ".." resolved and no trailing separator
// unless it names a root; null when it cannot be resolved.
wchar_t* Normalised(wchar_t* path) {
  DWORD needed = path && path[0] ? GetFullPathNameW(path, 0, nullptr, nullptr) : 0;
  wchar_t* full = needed ? static_cast<wchar_t*>(std::malloc(needed * sizeof(wchar_t))) : nullptr;
  DWORD length = full ? GetFullPathNameW(path, needed, full, nullptr) : 0;
  std::free(path);
  if (length == 0 || length >= needed) {
    std::free(full);
    return nullptr;
  }
  if (length > 3 && (full[length - 1] == L'\\' || full[length - 1] == L'/')) full[length - 1] = 0;
  return full;
}

MORVstring FromWide(const wchar_t* wide) {
  MORVstring units =
      MORVstring::FromBytes(wide, uint32_t(wcslen(wide) * sizeof(wchar_t)), kEncodingUTF16);
  return StringToUtf8(units);
}

}  // namespace

FolderItemImpWin32::~FolderItemImpWin32() { std::free(path_); }

FolderItemImpWin32* FolderItemImpWin32::Make(const MORVstring& path, bool makeAbsolute,
                                             bool isVolume, bool* invalid) {
  wchar_t* wide = WidePath(path);
  if (wide && makeAbsolute) wide = AnchorAtExecutable(wide);
  wide = Normalised(wide);
  FolderItemImpWin32* imp = wide ? new (std::nothrow) FolderItemImpWin32(wide, isVolume) : nullptr;
  if (!imp) std::free(wide);
  if (invalid) *invalid = !imp;
  return imp;
}

bool FolderItemImpWin32::Exists() { return GetFileAttributesW(path_) != INVALID_FILE_ATTRIBUTES; }

bool FolderItemImpWin32::IsDirectory() {
  DWORD attributes = GetFileAttributesW(path_);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

MORVstring FolderItemImpWin32::AbsolutePath() { return FromWide(path_); }
