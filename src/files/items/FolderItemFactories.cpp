/*
 * Turns paths, URLs and saved-info data into new Win32 implementations. A native path is first
 * tested for being absolute, a URL is first decoded into a native path, and saved-info data goes
 * to its own reader.
 */
#include "files/items/FolderItemFactories.h"

#include "files/items/FolderItemImpWin32.h"
#include "files/items/SavedInfo.h"
#include "files/paths/WinPathText.h"
#include "strings/classic/StringDerivations.h"

namespace {

bool IsAbsoluteText(const MORVstring& utf8) {
  const uint8_t* p = utf8.DataPtr();
  uint32_t n = utf8.ByteLength();
  // Two characters decide: "C:a.txt" counts as absolute, while "\a.txt" does not and is joined to
  // the base folder.
  return (n >= 2 && p[1] == ':') || (n >= 2 && p[0] == '\\' && p[1] == '\\');
}

}  // namespace

FolderItemImp* FolderItemImpFromPath(const MORVstring& path, bool* invalid) {
  MORVstring utf8 = StringToUtf8(path);
  return FolderItemImpWin32::Make(utf8, !IsAbsoluteText(utf8), false, invalid);
}

FolderItemImp* FolderItemImpFromShellPath(const MORVstring& path) {
  return FolderItemImpWin32::Make(path, true, false, nullptr);
}

FolderItemImp* FolderItemImpFromURL(const MORVstring& url) {
  MORVstring path = URLToNativePath(url, '\\');
  // An empty path means the URL gave none.
  return path.IsEmpty() ? nullptr : FolderItemImpWin32::Make(path, false, false, nullptr);
}

FolderItemImp* FolderItemImpFromSaveInfo(const MORVstring& data) {
  return FolderItemImpWin32FromSaveInfo(nullptr, data);
}

bool IsSavedInfo(const MORVstring& data) {
  return IsSavedInfoData(data.DataPtr(), data.ByteLength());
}

MORVstring URLToNativePath(const MORVstring& url, uint8_t separator) {
  return NativePathOfUrl(StringToUtf8(url), separator);
}
