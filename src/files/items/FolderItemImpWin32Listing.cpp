#include <cstring>
#include <new>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "files/items/FolderItemImpWin32.h"
#include "files/items/Win32Paths.h"
#include "files/paths/WidePath.h"
#include "files/paths/WinPathText.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

// Folder entries and shell shortcuts. Entries come in the order the file
// system gives them, "." and ".." left out, hidden and system ones counted.

namespace {

bool IsDotEntry(const wchar_t* name) {
  return (name[0] == L'.' && name[1] == 0) || (name[0] == L'.' && name[1] == L'.' && name[2] == 0);
}

// Calls visit(name) for each entry until it answers false.
template <typename Visit>
void ForEachEntry(const MORVstring& folder, Visit visit) {
  WidePath pattern(StringConcat(LongPathForm(folder), MORVstring("\\*.*", kEncodingUTF8)));
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(pattern.get(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!IsDotEntry(entry.cFileName) && !visit(entry.cFileName)) break;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

// Every shell link file begins with its header size and the link class.
constexpr uint8_t kShellLinkHeader[20] = {0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Whether the path names a file that starts as a shell link does: the
// shell is asked only then, since asking it costs far more than reading
// twenty bytes. Folders, missing items and files shorter than a link's
// header are none.
bool MayBeShellLink(const MORVstring& path) {
  if (HasWildcard(path)) return false;
  WidePath wide(LongPathForm(path));
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide.get(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (data.nFileSizeHigh == 0 && data.nFileSizeLow < sizeof kShellLinkHeader))
    return false;
  HANDLE file = CreateFileW(wide.get(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  uint8_t header[sizeof kShellLinkHeader] = {};
  DWORD got = 0;
  bool read = ReadFile(file, header, sizeof header, &got, nullptr) && got == sizeof header;
  CloseHandle(file);
  return read && std::memcmp(header, kShellLinkHeader, sizeof header) == 0;
}

template <typename T>
void Release(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

}  // namespace

int32_t FolderItemImpWin32::Count() {
  if (recycleBinEntry) return 0;
  int32_t count = 0;
  ForEachEntry(mPath, [&](const wchar_t*) { return ++count, true; });
  return count;
}

FolderItemImp* FolderItemImpWin32::ChildAt(const MORVstring& name, int32_t flags, bool listed) {
  MORVstring path = StringConcat(mPath, StringConcat(MORVstring("\\", kEncodingUTF8), name));
  FolderItemImpWin32* child =
      listed ? new (std::nothrow) FolderItemImpWin32 : Make(path, false, false, nullptr);
  if (child && listed) child->mPath = path;
  if (!child || flags == 0) return child;
  FolderItemImp* target = child->ResolveAlias(flags);
  DeleteUnlessSame(child, target);
  return target;
}

FolderItemImp* FolderItemImpWin32::Item(int32_t index, int32_t flags) {
  if (recycleBinEntry || index < 0) return nullptr;
  MORVstring found;
  int32_t at = 0;
  ForEachEntry(mPath, [&](const wchar_t* name) {
    if (at++ < index) return true;
    found = Utf8FromWide(name);
    return false;
  });
  return found.IsEmpty() ? nullptr : ChildAt(found, flags, true);
}

// One enumeration for the whole folder: the same entries in the same order
// as Item(i) gives them one search each.
void FolderItemImpWin32::AllItems(SimpleVector<FolderItemImp*>* items, int32_t flags) {
  if (recycleBinEntry) return;
  ForEachEntry(mPath, [&](const wchar_t* name) {
    items->Append(ChildAt(Utf8FromWide(name), flags ? kResolveAliases : 0, true));
    return true;
  });
}

FolderItemImp* FolderItemImpWin32::Child(const MORVstring& name, int32_t flags) {
  if (recycleBinEntry || !IsDirectory()) return nullptr;
  return ChildAt(StringToUtf8(name), flags, false);
}

MORVstring FolderItemImpWin32::ResolveShortcut(bool noResolve) {
  MORVstring result = mPath;
  HRESULT com = CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    WidePath wide(mPath);
    if (SUCCEEDED(file->Load(wide.get(), STGM_READ))) {
      if (!noResolve) link->Resolve(nullptr, SLR_NO_UI);
      wchar_t target[MAX_PATH] = {};
      WIN32_FIND_DATAW data;
      if (SUCCEEDED(link->GetPath(target, MAX_PATH, &data, SLGP_SHORTPATH)) && target[0])
        result = LongPathName(Utf8FromWide(target));
    }
  }
  Release(file);
  Release(link);
  if (com == S_OK || com == S_FALSE) CoUninitialize();
  return result;
}

bool FolderItemImpWin32::IsAlias() {
  if (mIsVolume || !MayBeShellLink(mPath)) return false;
  return !ResolveShortcut(true).EqualsNoCase(mPath);
}

FolderItemImp* FolderItemImpWin32::ResolveAlias(int32_t) {
  if (mIsVolume || !MayBeShellLink(mPath)) return Make(mPath, false, false, nullptr);
  return Make(ResolveShortcut(false), false, false, nullptr);
}
