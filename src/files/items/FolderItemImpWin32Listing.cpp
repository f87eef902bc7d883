#include <algorithm>
#include <cstdint>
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
// Count and Item read one listing that is kept while the folder's last-write
// and change times stay as they were (read through a handle held open on
// it, which costs far less than a look-up by path).

namespace {

bool IsDotEntry(const wchar_t* name) {
  return (name[0] == L'.' && name[1] == 0) || (name[0] == L'.' && name[1] == L'.' && name[2] == 0);
}

// Calls visit(name) for each entry until it answers false; false when the
// search cannot start.
template <typename Visit>
bool ForEachEntry(const MORVstring& folder, Visit visit) {
  WidePath pattern(StringConcat(LongPathForm(folder), MORVstring("\\*.*", kEncodingUTF8)));
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(pattern.get(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    if (!IsDotEntry(entry.cFileName) && !visit(entry.cFileName)) break;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return true;
}

// The folders' listings that Count and Item read by position.
// Timestamps of the file systems met (NTFS's clock tick, a Linux host's
// coarse clock) move in steps well below this, in 100 ns units.
constexpr uint64_t kClockStep = 1000000;  // 100 ms
constexpr uint64_t kSecond = 10000000;
constexpr int kKeptListings = 2;

uint64_t Ticks(LARGE_INTEGER time) { return static_cast<uint64_t>(time.QuadPart); }

const FolderListingClock* gClock = nullptr;

uint64_t Now() {
  if (gClock && gClock->now) return gClock->now();
  FILETIME clock;
  GetSystemTimeAsFileTime(&clock);
  return uint64_t{clock.dwHighDateTime} << 32 | clock.dwLowDateTime;
}

// The folder's last-write and change times, read through its open handle.
struct Stamps {
  uint64_t written = 0, changed = 0;
  bool operator==(const Stamps&) const = default;
  // Times on whole seconds come from a file system whose clock may step by
  // a second or two (a share's, a Linux host's older ones), beyond kClockStep.
  bool FineGrained() const { return written % kSecond != 0 && changed % kSecond != 0; }
};

bool StampsOf(HANDLE folder, Stamps* stamps) {
  if (gClock && gClock->folderTimes) return gClock->folderTimes(&stamps->written, &stamps->changed);
  FILE_BASIC_INFO info;
  if (!GetFileInformationByHandleEx(folder, FileBasicInfo, &info, sizeof info)) return false;
  *stamps = {Ticks(info.LastWriteTime), Ticks(info.ChangeTime)};
  return true;
}

// File systems that move a folder's times whenever an entry comes, goes or
// is renamed (FAT keeps a folder's times as they were made).
bool KeepsFolderTimes(HANDLE folder) {
  wchar_t name[32] = {};
  if (!GetVolumeInformationByHandleW(folder, nullptr, 0, nullptr, nullptr, nullptr, name, 32)) return false;
  return lstrcmpiW(name, L"NTFS") == 0 || lstrcmpiW(name, L"ReFS") == 0;
}

class Listing {
 public:
  Listing() = default;
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
  ~Listing() { Forget(); }

  bool Holds(const MORVstring& folder) const {
    return folder_.Record() && folder_.ByteLength() == folder.ByteLength() &&
           std::memcmp(folder_.DataPtr(), folder.DataPtr(), folder.ByteLength()) == 0;
  }
  // The kept names while the folder's times say nothing changed.
  bool Unchanged() const {
    Stamps now;
    return trusted_ && StampsOf(handle_, &now) && now == stamps_;
  }
  // The times and the clock are read before the names, so that a change
  // while they are read is seen at the next call; a listing made within a
  // clock step of the folder's last change is not kept, since a change in
  // the same step would leave the times as they are.
  void List(const MORVstring& folder) {
    if (!Holds(folder)) Open(folder);
    uint64_t now = Now();
    trusted_ = timesKept_ && StampsOf(handle_, &stamps_) && stamps_.FineGrained() &&
               now >= std::max(stamps_.written, stamps_.changed) + kClockStep;
    ReadNames();
  }
  const SimpleVector<MORVstring>* Names() const { return found_ ? &names_ : nullptr; }
  void Forget() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    folder_ = MORVstring();
    names_.Truncate(0);
    trusted_ = found_ = timesKept_ = false;
  }

 private:
  void Open(const MORVstring& folder) {
    Forget();
    folder_ = folder;
    WidePath wide(LongPathForm(folder));
    handle_ = CreateFileW(wide.get(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    timesKept_ = handle_ != INVALID_HANDLE_VALUE && KeepsFolderTimes(handle_);
  }
  void ReadNames() {
    names_.Truncate(0);
    found_ = ForEachEntry(folder_, [&](const wchar_t* name) {
      if (!names_.Append(Utf8FromWide(name))) trusted_ = false;
      return true;
    });
  }

  MORVstring folder_;
  SimpleVector<MORVstring> names_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  Stamps stamps_;
  bool timesKept_ = false;
  bool trusted_ = false;
  bool found_ = false;
};

Listing gListings[kKeptListings];
int gNextListing = 0;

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

// The names of the folder's entries, listed again only when the folder may
// have changed since the last call: a walk by index lists it once.
const SimpleVector<MORVstring>* EntryNames(const MORVstring& folder) {
  for (Listing& listing : gListings)
    if (listing.Holds(folder)) {
      if (!listing.Unchanged()) listing.List(folder);
      return listing.Names();
    }
  Listing& listing = gListings[gNextListing];
  gNextListing = (gNextListing + 1) % kKeptListings;
  listing.List(folder);
  return listing.Names();
}

}  // namespace

void ForgetFolderListings() {
  for (Listing& listing : gListings) listing.Forget();
}

void SetFolderListingClock(const FolderListingClock* clock) { gClock = clock; }

int32_t FolderItemImpWin32::Count() {
  if (recycleBinEntry) return 0;
  const SimpleVector<MORVstring>* names = EntryNames(mPath);
  return names ? static_cast<int32_t>(names->Count()) : 0;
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
  const SimpleVector<MORVstring>* names = EntryNames(mPath);
  if (!names || static_cast<uint32_t>(index) >= names->Count()) return nullptr;
  MORVstring name = (*names)[static_cast<uint32_t>(index)];  // the listing may change under ChildAt
  return ChildAt(name, flags, true);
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
