/*
 * Builds a Windows item from a path and answers for its existence, attributes, size, name and
 * place. The constructor brings the path to one form, absolute if asked and without a trailing
 * backslash, and settles whether it names a volume. The methods then split that text or widen it
 * for Win32 calls. Parent makes a new item one level up and ends at a volume, which lets URLPath
 * climb to the top and write the names in reverse.
 */
#include "files/items/FolderItemImpWin32.h"

#include <new>

#include <windows.h>

#include "files/items/AppBaseFolder.h"
#include "files/items/FileErrors.h"
#include "files/items/Win32Paths.h"
#include "files/paths/WinPathText.h"
#include "files/paths/WidePath.h"
#include "core/containers/GrowableBytes.h"
#include "strings/classic/StringDerivations.h"
#include "strings/numbers/RadixText.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr DWORD kLogicalDrivesBuffer = 255;

bool DriveIsPresent(const MORVstring& drive) {
  wchar_t drives[kLogicalDrivesBuffer + 1] = {};
  DWORD n = GetLogicalDriveStringsW(kLogicalDrivesBuffer, drives);
  const uint8_t* letter = drive.DataPtr();
  // The buffer holds strings such as "C:\" one after another, each with its NUL, so the step from
  // one to the next is the length plus 1, here 4.
  for (DWORD i = 0; i < n && i < kLogicalDrivesBuffer; i += DWORD(wcslen(drives + i)) + 1)
    if (towlower(drives[i]) == towlower(letter[0]) && drives[i + 1] == L':') return true;
  return false;
}

bool EndsWithColon(const MORVstring& path) {
  return path.ByteLength() && path.DataPtr()[path.ByteLength() - 1] == ':';
}

MORVstring Utf8Text(const char* text) { return MORVstring(text, kEncodingUTF8); }

}  // namespace

FolderItemImpWin32::FolderItemImpWin32(const MORVstring& path, bool makeAbsolute, bool isVolume,
                                       bool* invalid) {
  MORVstring utf8 = StringToUtf8(path);
  mPath = makeAbsolute
              ? JoinToBase(StripTrailingBackslash(AppBaseFolder()), utf8, JoinMode::Append)
              : utf8;
  mPath = LongPathName(mPath);
  mIsVolume = IsVolumePathText(mPath) || isVolume;
  mPath = StripTrailingBackslash(mPath);
  // The file system is asked only for callers that want the answer.
  if (!invalid) return;
  WidePath wide(mPath);
  if (GetFileAttributesW(wide.get()) == INVALID_FILE_ATTRIBUTES) {
    // "File not found" means that only the last name is missing, which can still be created, and
    // "not ready" a drive that may become ready. Other errors, such as a missing folder, make the
    // path invalid.
    DWORD error = GetLastError();
    *invalid = !(error == ERROR_FILE_NOT_FOUND || error == ERROR_NOT_READY);
  }
}

FolderItemImpWin32* FolderItemImpWin32::Make(const MORVstring& path, bool makeAbsolute,
                                             bool isVolume, bool* invalid) {
  return new (std::nothrow) FolderItemImpWin32(path, makeAbsolute, isVolume, invalid);
}

// The copy is made from the path alone, so the tag and the Recycle Bin mark start at their
// defaults.
FolderItemImp* FolderItemImpWin32::Clone() { return Make(mPath, false, false, nullptr); }

void FolderItemImpWin32::SetPath(const MORVstring& path) { mPath = path; }

bool FolderItemImpWin32::Failed() {
  // Must run straight after the call that failed, because a later Win32 call may replace the error
  // code.
  mLastError = MapFileError(int32_t(GetLastError()));
  return false;
}

bool FolderItemImpWin32::Exists() {
  WIN32_FIND_DATAW entry;
  if (FindFirstEntry(mPath, &entry)) return true;
  // A drive root such as "C:" has no directory entry to find, so it is looked up among the drives
  // present.
  return EndsWithColon(mPath) && mPath.ByteLength() == 2 && DriveIsPresent(mPath);
}

bool FolderItemImpWin32::IsDirectory() {
  // A volume is a folder without asking, even when its drive is not ready.
  if (mIsVolume) return true;
  if (HasWildcard(mPath)) return false;
  WidePath wide(LongPathForm(mPath));
  DWORD attributes = GetFileAttributesW(wide.get());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

MORVstring FolderItemImpWin32::Name() {
  WinPathParts parts = SplitWinPath(mPath);
  // A drive or share root has no name part and goes by its volume text.
  return parts.name.IsEmpty() ? parts.volume : parts.name;
}

MORVstring FolderItemImpWin32::AbsolutePath() {
  // Folders get back the backslash that the stored path lacks: "C:" is answered as "C:\".
  return IsDirectory() ? StringConcat(mPath, Utf8Text("\\")) : mPath;
}

FolderItemImp* FolderItemImpWin32::Parent() {
  if (mIsVolume) return nullptr;
  WinPathParts parts = SplitWinPath(mPath);
  // With no folder part the item lies directly in its volume. Passing isVolume makes the next
  // Parent call return null, which ends a climb.
  if (parts.folder.IsEmpty()) return Make(parts.volume, false, true, nullptr);
  return Make(ParentPathOf(mPath), false, false, nullptr);
}

bool FolderItemImpWin32::Visible() {
  WIN32_FIND_DATAW entry;
  // An item that cannot be found counts as visible.
  return !(FindFirstEntry(mPath, &entry) && (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN));
}

bool FolderItemImpWin32::SetVisible(bool visible) {
  WIN32_FIND_DATAW entry;
  if (!FindFirstEntry(mPath, &entry)) return false;
  DWORD attributes = entry.dwFileAttributes;
  // Changes the one bit and keeps the other attributes.
  attributes = visible ? attributes & ~FILE_ATTRIBUTE_HIDDEN : attributes | FILE_ATTRIBUTE_HIDDEN;
  WidePath wide(LongPathForm(mPath));
  SetFileAttributesW(wide.get(), attributes);
  return true;
}

bool FolderItemImpWin32::Locked() {
  if (!Exists()) return false;
  WIN32_FIND_DATAW entry;
  // Something that exists without a directory entry, such as a drive root, counts as locked.
  if (!FindFirstEntry(mPath, &entry)) return true;
  return entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
}

bool FolderItemImpWin32::SetLocked(bool locked) {
  WIN32_FIND_DATAW entry;
  if (!Exists() || !FindFirstEntry(mPath, &entry)) return false;
  DWORD attributes = entry.dwFileAttributes;
  attributes = locked ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY;
  WidePath wide(LongPathForm(mPath));
  SetFileAttributesW(wide.get(), attributes);
  return true;
}

int64_t FolderItemImpWin32::Length() {
  WIN32_FIND_DATAW entry;
  if (!FindFirstEntry(mPath, &entry)) return 0;
  // Joins the two 32-bit halves: high 1 and low 5 give 4294967301.
  return int64_t(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow;
}

bool FolderItemImpWin32::SetTag(int32_t tag) {
  mTag = tag;
  return true;
}

MORVstring FolderItemImpWin32::ShellPath() {
  wchar_t shortPath[MAX_PATH] = {};
  WidePath wide(mPath);
  DWORD n = GetShortPathNameW(wide.get(), shortPath, MAX_PATH);
  // The call returns 0 on failure and the size needed when the buffer is too small; in both cases
  // the stored path is answered.
  return n >= 1 && n < MAX_PATH ? Utf8FromWide(shortPath, int32_t(n)) : mPath;
}

MORVstring FolderItemImpWin32::URLPath() {
  SimpleVector<StringRecord*> parts;
  FolderItemImp* item = this;
  for (;;) {
    FolderItemImp* parent = item->Parent();
    MORVstring part;
    if (parent) {
      MORVstring name = StringToUtf8(item->Name());
      GrowableBytes encoded;
      UrlPercentEncode(encoded, name.DataPtr(), name.ByteLength());
      part = MORVstring::FromBytes(encoded.Data(), uint32_t(encoded.Length()), kEncodingUTF8);
    } else {
      MORVstring top = StringToUtf8(item->AbsolutePath());
      if (top.ByteLength() >= 2 && top.DataPtr()[0] == '\\' && top.DataPtr()[1] == '\\') {
        GrowableBytes share;
        // Leaves out the final backslash that AbsolutePath added, as the joining below writes its
        // own slashes: "\\server\share\" becomes "//server/share".
        for (uint32_t i = 0; i + 1 < top.ByteLength(); ++i)
          share.Append(top.DataPtr()[i] == '\\' ? uint8_t('/') : top.DataPtr()[i]);
        part = MORVstring::FromBytes(share.Data(), uint32_t(share.Length()), kEncodingUTF8);
      } else {
        part = StringToUtf8(item->Name());
      }
    }
    parts.Append(part.Detach());
    // Deleted only after its parent and name have been read; the object that was asked is not
    // owned here.
    if (item != this) delete item;
    if (!parent) break;
    item = parent;
  }
  GrowableBytes url;
  url.Append("file://");
  for (uint32_t i = parts.Count(); i-- > 0;) {
    url.Append('/');
    url.Append(RecordText(parts[i]), RecordLength(parts[i]));
    // Gives up the reference that Detach left in the list.
    StringRelease(parts[i]);
  }
  if (IsDirectory()) url.Append('/');
  return MORVstring::FromBytes(url.Data(), uint32_t(url.Length()), kEncodingUTF8);
}
