#include "files/places/TrashFolderItemImp.h"

#include <new>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "core/exceptions/Raise.h"
#include "files/items/FolderItemFactories.h"
#include "files/paths/WidePath.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr int32_t kDesktopCode = 1009;
constexpr int32_t kByName = -1;

// The query record as the shell fills it: 20 bytes, no padding.
#pragma pack(push, 1)
struct RecycleBinQuery {
  DWORD size;
  int64_t totalSize;
  int64_t itemCount;
};
#pragma pack(pop)
static_assert(sizeof(RecycleBinQuery) == 20);

using QueryRecycleBinFunction = HRESULT(WINAPI*)(const char* root, RecycleBinQuery* query);
using StrRetToStrFunction = HRESULT(WINAPI*)(STRRET* name, const ITEMIDLIST* entry, wchar_t** text);

// COM for one call: the apartment is left again when this call entered it.
class ComScope {
 public:
  ComScope() : result_(CoInitialize(nullptr)) {}
  ~ComScope() {
    if (result_ == S_OK || result_ == S_FALSE) CoUninitialize();
  }
  // The apartment began with this call and ends with it.
  bool Created() const { return result_ == S_OK; }

 private:
  HRESULT result_;
};

template <typename T>
void Release(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// The number of entries the shell reports for drive C:; a failed query
// leaves its zeroed record, so 0.
int32_t QueryRecycleBin() {
  HMODULE shell = LoadLibraryW(L"Shell32.dll");
  auto query = shell ? reinterpret_cast<QueryRecycleBinFunction>(
                           reinterpret_cast<void*>(GetProcAddress(shell, "SHQueryRecycleBinA")))
                     : nullptr;
  if (!query) {
    if (shell) FreeLibrary(shell);
    RaiseExceptionNamed("ServiceNotAvailableException", 0,
                        "SHQueryRecycleBin requires Windows 95/NT4 with IE greater than 4.0");
    return 0;
  }
  RecycleBinQuery record = {};
  record.size = sizeof record;
  if (FAILED(query("c:\\", &record))) record = {};
  FreeLibrary(shell);
  return int32_t(uint32_t(record.itemCount));
}

// A name the shell keeps inside the entry is read only within the entry,
// and an 8-bit name only within its buffer; anything else reads as empty.
void KeepWithinBounds(STRRET* name, const ITEMIDLIST* entry) {
  if (name->uType == STRRET_CSTR) name->cStr[MAX_PATH - 1] = 0;
  if (name->uType != STRRET_OFFSET) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(entry);
  uint32_t size = entry->mkid.cb;
  bool terminated = false;
  for (uint32_t i = name->uOffset; i < size && !terminated; ++i) terminated = bytes[i] == 0;
  if (terminated) return;
  name->uType = STRRET_CSTR;
  name->cStr[0] = 0;
}

// The entry's display name as UTF-8 (UTF-16 from the shell, so names in any
// script survive).
MORVstring DisplayNameOf(IShellFolder* folder, const ITEMIDLIST* entry) {
  STRRET name = {};
  if (FAILED(folder->GetDisplayNameOf(entry, SHGDN_INFOLDER, &name))) return MORVstring();
  HMODULE shlwapi = LoadLibraryW(L"Shlwapi.dll");
  auto convert = shlwapi ? reinterpret_cast<StrRetToStrFunction>(
                               reinterpret_cast<void*>(GetProcAddress(shlwapi, "StrRetToStrW")))
                         : nullptr;
  if (!convert) {
    if (shlwapi) FreeLibrary(shlwapi);
    if (name.uType == STRRET_WSTR) CoTaskMemFree(name.pOleStr);
    RaiseExceptionNamed("ServiceNotAvailableException", 0,
                        "StrRetToStr requires Win 98 (or Win 95 & IE 5.0 or greater) or Win2k "
                        "(or NT 4 with IE 5.0 or greater)");
    return MORVstring();
  }
  KeepWithinBounds(&name, entry);
  wchar_t* text = nullptr;
  MORVstring result;
  if (SUCCEEDED(convert(&name, entry, &text)) && text) result = Utf8FromWide(text);
  CoTaskMemFree(text);
  FreeLibrary(shlwapi);
  return result;
}

// Calls visit(bin, entry) for the bin's entries in the shell's order until it
// answers false.
template <typename Visit>
void ForEachBinEntry(IShellFolder* desktop, Visit visit) {
  ITEMIDLIST* location = nullptr;
  IShellFolder* bin = nullptr;
  IEnumIDList* entries = nullptr;
  if (desktop && SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &location)) &&
      SUCCEEDED(desktop->BindToObject(location, nullptr, IID_IShellFolder,
                                      reinterpret_cast<void**>(&bin))) &&
      bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &entries) == S_OK) {
    ITEMIDLIST* entry = nullptr;
    ULONG fetched = 0;
    bool more = true;
    while (more && entries->Next(1, &entry, &fetched) == S_OK && fetched == 1) {
      more = visit(bin, entry);
      CoTaskMemFree(entry);
    }
  }
  Release(entries);
  Release(bin);
  CoTaskMemFree(location);
}

bool SameNameNoCase(const MORVstring& a, const MORVstring& b) {
  WidePath wideA(a), wideB(b);
  return CompareStringOrdinal(wideA.get(), int(wideA.size()), wideB.get(), int(wideB.size()),
                              TRUE) == CSTR_EQUAL;
}

}  // namespace

TrashFolderItemImp* TrashFolderItemImp::Make() { return new (std::nothrow) TrashFolderItemImp; }

TrashFolderItemImp::~TrashFolderItemImp() { Release(desktop_); }

MORVstring TrashFolderItemImp::Name() { return MORVstring("Recycle Bin", kEncodingASCII); }

MORVstring TrashFolderItemImp::AbsolutePath() {
  FolderItemImp* desktop = NewSpecialFolderImp(kDesktopCode);
  if (!desktop) return MORVstring();
  MORVstring path = StringConcat(StringToUtf8(desktop->AbsolutePath()),
                                 MORVstring("Recycle Bin\\", kEncodingUTF8));
  delete desktop;
  return path;
}

FolderItemImp* TrashFolderItemImp::Parent() { return NewSpecialFolderImp(kDesktopCode); }

FolderItemImp* TrashFolderItemImp::Child(const MORVstring& name, int32_t) {
  return FindEntry(kByName, name);
}

FolderItemImp* TrashFolderItemImp::Item(int32_t index, int32_t) {
  return index < 0 ? nullptr : FindEntry(index, MORVstring());
}

int32_t TrashFolderItemImp::Count() { return QueryRecycleBin(); }

FolderItemImp* TrashFolderItemImp::FindEntry(int32_t index, const MORVstring& name) {
  ComScope com;
  if (!desktop_ && FAILED(SHGetDesktopFolder(&desktop_))) desktop_ = nullptr;
  MORVstring found;
  int32_t counter = 0;
  ForEachBinEntry(desktop_, [&](IShellFolder* bin, const ITEMIDLIST* entry) {
    MORVstring display = DisplayNameOf(bin, entry);
    bool match = index == kByName ? SameNameNoCase(display, name) : counter++ == index;
    if (match) found = display;
    return !match;
  });
  // The shell's objects live only as long as the apartment they were made in.
  if (com.Created()) Release(desktop_);
  if (found.IsEmpty()) return nullptr;
  FolderItemImpWin32* imp =
      FolderItemImpWin32::Make(StringConcat(AbsolutePath(), found), false, false, nullptr);
  if (imp) imp->MarkRecycleBinEntry();
  return imp;
}
