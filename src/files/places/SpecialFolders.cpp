#include <windows.h>
#include <shlobj.h>

#include "files/items/FolderItemFactories.h"
#include "files/items/FolderItemImpWin32.h"
#include "files/places/SpecialFolders.h"
#include "files/places/TrashFolderItemImp.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr int32_t kFirstCode = 1000;
constexpr int32_t kLastCode = 1048;
constexpr int kNone = -1;

enum Fallback { kNoFallback, kSystemFolder, kWindowsFolder };

struct SpecialFolder {
  int csidl;
  Fallback fallback;
};

// By code from 1000; kNone marks the codes that are not shell folders.
const SpecialFolder kFolders[kLastCode - kFirstCode + 1] = {
    {kNone, kNoFallback},                              // 1000 Recycle Bin
    {kNone, kNoFallback},                              // 1001 temporary
    {CSIDL_FONTS, kNoFallback},                        // 1002
    {CSIDL_APPDATA, kNoFallback},                      // 1003
    {kNone, kNoFallback},                              // 1004
    {CSIDL_STARTUP, kNoFallback},                      // 1005
    {CSIDL_APPDATA, kNoFallback},                      // 1006
    {CSIDL_SYSTEM, kSystemFolder},                     // 1007
    {kNone, kNoFallback},                              // 1008
    {CSIDL_DESKTOPDIRECTORY, kNoFallback},             // 1009
    {CSIDL_PERSONAL, kNoFallback},                     // 1010
    {CSIDL_PROGRAMS, kNoFallback},                     // 1011
    {CSIDL_SYSTEM, kSystemFolder},                     // 1012
    {CSIDL_COMMON_APPDATA, kNoFallback},               // 1013
    {CSIDL_COMMON_DESKTOPDIRECTORY, kNoFallback},      // 1014
    {CSIDL_FAVORITES, kNoFallback},                    // 1015
    {CSIDL_COMMON_FAVORITES, kNoFallback},             // 1016
    {CSIDL_COMMON_DOCUMENTS, kNoFallback},             // 1017
    {CSIDL_COOKIES, kNoFallback},                      // 1018
    {CSIDL_HISTORY, kNoFallback},                      // 1019
    {CSIDL_INTERNET_CACHE, kNoFallback},               // 1020
    {CSIDL_MYMUSIC, kNoFallback},                      // 1021
    {CSIDL_MYPICTURES, kNoFallback},                   // 1022
    {CSIDL_PROGRAM_FILES, kNoFallback},                // 1023
    {CSIDL_PROGRAM_FILES_COMMON, kNoFallback},         // 1024
    {CSIDL_RECENT, kNoFallback},                       // 1025
    {CSIDL_SENDTO, kNoFallback},                       // 1026
    {CSIDL_WINDOWS, kWindowsFolder},                   // 1027
    {CSIDL_WINDOWS, kWindowsFolder},                   // 1028
    {CSIDL_COMMON_STARTUP, kNoFallback},               // 1029
    {CSIDL_TEMPLATES, kNoFallback},                    // 1030
    {CSIDL_COMMON_TEMPLATES, kNoFallback},             // 1031
    {CSIDL_NETHOOD, kNoFallback},                      // 1032
    {CSIDL_PRINTHOOD, kNoFallback},                    // 1033
    {kNone, kNoFallback}, {kNone, kNoFallback}, {kNone, kNoFallback},  // 1034-1036
    {kNone, kNoFallback}, {kNone, kNoFallback}, {kNone, kNoFallback},  // 1037-1039
    {kNone, kNoFallback},                                              // 1040
    {CSIDL_PERSONAL, kNoFallback},                     // 1041: its parent, the profile
    {kNone, kNoFallback}, {kNone, kNoFallback}, {kNone, kNoFallback},  // 1042-1044
    {kNone, kNoFallback},                                              // 1045
    {CSIDL_COMMON_APPDATA, kNoFallback},               // 1046
    {kNone, kNoFallback},                              // 1047 current directory
    {CSIDL_MYVIDEO, kNoFallback},                      // 1048
};

constexpr int32_t kRecycleBinCode = 1000;
constexpr int32_t kTemporaryCode = 1001;
constexpr int32_t kProfileCode = 1041;
constexpr int32_t kCurrentDirectoryCode = 1047;

FolderItemImp* ForWidePath(const wchar_t* path, DWORD length) {
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return FolderItemImpWin32::Make(Utf8FromWide(path, int32_t(length)), false, false, nullptr);
}

// The shell folder's path; shellWorked tells whether the shell could be asked.
FolderItemImp* ShellFolder(int csidl, bool* shellWorked) {
  IMalloc* allocator = nullptr;
  LPITEMIDLIST list = nullptr;
  *shellWorked = SUCCEEDED(SHGetMalloc(&allocator)) &&
                 SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &list));
  wchar_t path[MAX_PATH] = {};
  bool found = *shellWorked && SHGetPathFromIDListW(list, path);
  if (list) allocator->Free(list);
  if (allocator) allocator->Release();
  return found ? ForWidePath(path, DWORD(wcslen(path))) : nullptr;
}

FolderItemImp* Fallen(Fallback fallback) {
  wchar_t path[MAX_PATH] = {};
  if (fallback == kSystemFolder) return ForWidePath(path, GetSystemDirectoryW(path, MAX_PATH));
  if (fallback == kWindowsFolder) return ForWidePath(path, GetWindowsDirectoryW(path, MAX_PATH));
  return nullptr;
}

}  // namespace

FolderItemImp* ShellFolderImp(int csidl) {
  bool shellWorked = false;
  return ShellFolder(csidl, &shellWorked);
}

FolderItemImp* SystemDirectoryImp() { return Fallen(kSystemFolder); }
FolderItemImp* WindowsDirectoryImp() { return Fallen(kWindowsFolder); }

FolderItemImp* TemporaryDirectoryImp() {
  wchar_t path[MAX_PATH + 1] = {};
  return ForWidePath(path, GetTempPathW(MAX_PATH, path));
}

FolderItemImp* NewSpecialFolderImp(int32_t code) {
  if (code < kFirstCode || code > kLastCode) return nullptr;
  if (code == kRecycleBinCode) return TrashFolderItemImp::Make();
  if (code == kTemporaryCode) return TemporaryDirectoryImp();
  wchar_t path[MAX_PATH + 1] = {};
  if (code == kCurrentDirectoryCode) return ForWidePath(path, GetCurrentDirectoryW(MAX_PATH, path));
  const SpecialFolder& folder = kFolders[code - kFirstCode];
  if (folder.csidl == kNone) return nullptr;
  bool shellWorked = false;
  FolderItemImp* imp = ShellFolder(folder.csidl, &shellWorked);
  if (!shellWorked) return Fallen(folder.fallback);
  if (code == kProfileCode && imp) {
    FolderItemImp* parent = imp->Parent();
    delete imp;
    return parent;
  }
  return imp;
}
