#include <cstdlib>
#include <memory>

#include <windows.h>

#include "files/items/FolderItemImpWin32.h"
#include "files/items/Win32Paths.h"
#include "files/registry/RegKey.h"
#include "files/paths/WidePath.h"
#include "values/date/ClassicDate.h"

// Dates, access rights and the shell's extension setting.

namespace {

uint64_t Ticks(const FILETIME& time) {
  return uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

double SecondsOfFileTime(const FILETIME& time) {
  std::unique_ptr<DateImp> date(NewDateImp());
  if (!date) return 0.0;
  date->SetFileTime(Ticks(time));
  return date->TotalSeconds();
}

bool FileTimeOfSeconds(double seconds, FILETIME* time) {
  std::unique_ptr<DateImp> date(NewDateImp());
  if (!date) return false;
  date->SetTotalSeconds(seconds);
  uint64_t ticks = date->GetFileTime();
  time->dwLowDateTime = DWORD(ticks);
  time->dwHighDateTime = DWORD(ticks >> 32);
  return true;
}

// Whether the user's shell settings hide file-name extensions.
bool ShellHidesExtensions() {
  RegKey key;
  if (!key.Open(MORVstring("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                           "Explorer\\Advanced",
                           kEncodingASCII),
                false))
    return false;
  MORVstring name("HideFileExt", kEncodingASCII);
  return key.ValueExists(name) && key.GetDWORD(name) == 1;
}

}  // namespace

bool FolderItemImpWin32::FileTimes(bool creation, double* seconds) {
  FILETIME created = {}, written = {};
  bool found = false;
  if (IsDirectory()) {
    WidePath wide(LongPathForm(mPath));
    HANDLE handle = CreateFileW(wide.get(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      found = GetFileTime(handle, &created, nullptr, &written);
      CloseHandle(handle);
    }
  }
  WIN32_FIND_DATAW entry;
  if (!found && FindFirstEntry(mPath, &entry)) {
    created = entry.ftCreationTime;
    written = entry.ftLastWriteTime;
    found = true;
  }
  *seconds = found ? SecondsOfFileTime(creation ? created : written) : 0.0;
  return found;
}

bool FolderItemImpWin32::StoreFileTime(bool creation, double seconds) {
  FILETIME time;
  if (!FileTimeOfSeconds(seconds, &time)) return false;
  WidePath wide(LongPathForm(mPath));
  HANDLE handle = CreateFileW(wide.get(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              IsDirectory() ? FILE_FLAG_BACKUP_SEMANTICS : 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  SetFileTime(handle, creation ? &time : nullptr, nullptr, creation ? nullptr : &time);
  CloseHandle(handle);
  return true;
}

double FolderItemImpWin32::CreationDate() {
  double seconds = 0.0;
  FileTimes(true, &seconds);
  return seconds;
}

double FolderItemImpWin32::ModificationDate() {
  double seconds = 0.0;
  FileTimes(false, &seconds);
  return seconds;
}

bool FolderItemImpWin32::SetCreationDate(double seconds) { return StoreFileTime(true, seconds); }

bool FolderItemImpWin32::SetModificationDate(double seconds) {
  return StoreFileTime(false, seconds);
}

// An item that does not exist yet is checked at its nearest existing folder.
bool FolderItemImpWin32::CheckFileAccess(uint32_t desiredAccess) {
  MORVstring target;
  if (Exists()) {
    target = mPath;
  } else {
    for (FolderItemImp* up = Parent(); up;) {
      if (up->Exists()) target = up->AbsolutePath();
      FolderItemImp* next = target.IsEmpty() ? up->Parent() : nullptr;
      delete up;
      up = next;
    }
    if (target.IsEmpty()) return false;
  }
  WidePath wide(target);
  const SECURITY_INFORMATION what =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  GetFileSecurityW(wide.get(), what, nullptr, 0, &size);
  if (size == 0) return false;
  auto* security = static_cast<PSECURITY_DESCRIPTOR>(std::malloc(size));
  bool granted = false;
  HANDLE token = nullptr;
  if (security && GetFileSecurityW(wide.get(), what, security, size, &size) &&
      ImpersonateSelf(SecurityImpersonation)) {
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
      GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                                 FILE_ALL_ACCESS};
      DWORD access = desiredAccess;
      MapGenericMask(&access, &mapping);
      BYTE privileges[20] = {};
      DWORD privilegesSize = sizeof privileges;
      DWORD grantedAccess = 0;
      BOOL status = FALSE;
      granted = AccessCheck(security, token, access, &mapping,
                            reinterpret_cast<PPRIVILEGE_SET>(privileges), &privilegesSize,
                            &grantedAccess, &status) &&
                status;
      CloseHandle(token);
    }
    RevertToSelf();
  }
  std::free(security);
  return granted;
}

bool FolderItemImpWin32::IsReadable() { return CheckFileAccess(GENERIC_READ); }

bool FolderItemImpWin32::IsWriteable() { return CheckFileAccess(GENERIC_READ | GENERIC_WRITE); }

bool FolderItemImpWin32::ExtensionVisible() { return !ShellHidesExtensions(); }
