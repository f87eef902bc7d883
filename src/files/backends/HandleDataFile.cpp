#include "files/backends/HandleDataFile.h"

#include <fcntl.h>
#include <io.h>

#include <new>

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "files/backends/DataFileCleaner.h"
#include "files/paths/LongPathForm.h"
#include "files/paths/WidePath.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kTemporaryFlags = FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE;

HANDLE AsHandle(void* handle) { return static_cast<HANDLE>(handle); }

}  // namespace

HandleDataFile::~HandleDataFile() { Close(); }

void HandleDataFile::StoreLastError() { lastError = GetLastError(); }

bool HandleDataFile::OpenPath(const MORVstring& path, uint32_t access, uint32_t share,
                              uint32_t disposition, uint32_t flags) {
  WidePath wide(LongPathForm(path));
  HANDLE handle = CreateFileW(wide.get(), access, share, nullptr, disposition, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    StoreLastError();
    return false;
  }
  ReleaseHandle();
  handle_ = handle;
  return true;
}

bool HandleDataFile::Create(const MORVstring& path) {
  return OpenPath(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL);
}

bool HandleDataFile::Open(const MORVstring& path, int32_t mode) {
  DWORD access = ((mode & 1) ? GENERIC_READ : 0) | ((mode & 2) ? GENERIC_WRITE : 0);
  DWORD share = (mode & 4) ? 0 : kShareAll;
  DWORD disposition = (mode & 8) ? OPEN_ALWAYS : OPEN_EXISTING;
  return OpenPath(path, access, share, disposition, FILE_ATTRIBUTE_NORMAL);
}

// An anonymous file gets a unique "qvt" name in the temporary folder; the
// system deletes it when its last handle closes.
bool HandleDataFile::CreateTemporary(const MORVstring& name) {
  if (!name.IsEmpty()) {
    if (!OpenPath(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                  kTemporaryFlags))
      return false;
  } else {
    wchar_t dir[MAX_PATH + 1] = {};
    wchar_t filePath[MAX_PATH + 1] = {};
    QV_CHECK_TEXT(GetTempPathW(MAX_PATH, dir) != 0, "0 != ::GetTempPathW( _MAX_PATH, dir )");
    QV_CHECK_TEXT(GetTempFileNameW(dir, L"qvt", 0, filePath) != 0,
                  "0 != ::GetTempFileNameW( dir, L\"qvt\", 0, filePath )");
    MORVstring path = Utf8FromWide(filePath);
    if (!OpenPath(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                  kTemporaryFlags)) {
      // The name was made as an empty file; it must not stay behind.
      if (filePath[0]) DeleteFileW(filePath);
      return false;
    }
  }
  cleaner = new (std::nothrow) DataFileCleaner(this);
  return true;
}

bool HandleDataFile::AttachDescriptor(intptr_t descriptor, int32_t kind) {
  if (kind == kStdioFile) {
    int fd = descriptor ? _fileno(reinterpret_cast<FILE*>(descriptor)) : -1;
    if (fd == -1) return false;
    descriptor = fd;
    kind = kRuntimeDescriptor;
  }
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (kind == kWin32Handle) handle = reinterpret_cast<HANDLE>(descriptor);
  if (kind == kRuntimeDescriptor) handle = reinterpret_cast<HANDLE>(_get_osfhandle(int(descriptor)));
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
  ReleaseHandle();
  handle_ = handle;
  return true;
}

int32_t HandleDataFile::NativeDescriptor(int32_t kind) {
  if (kind == kWin32Handle) return handle_ ? int32_t(reinterpret_cast<intptr_t>(handle_)) : -1;
  if (kind == kRuntimeDescriptor) {
    if (descriptor_ == -1 && handle_)
      descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_BINARY | _O_RDWR);
    return descriptor_;
  }
  if (kind == kStdioFile) {
    if (!view_ && NativeDescriptor(kRuntimeDescriptor) != -1) view_ = _fdopen(descriptor_, "r+b");
    return view_ ? int32_t(reinterpret_cast<intptr_t>(view_)) : -1;
  }
  return -1;
}

void HandleDataFile::ReleaseHandle() {
  if (view_)
    fclose(view_);
  else if (descriptor_ != -1)
    _close(descriptor_);
  else if (handle_)
    CloseHandle(AsHandle(handle_));
  view_ = nullptr;
  descriptor_ = -1;
  handle_ = nullptr;
}

bool HandleDataFile::Close() {
  if (!CloseThroughCleaner()) ReleaseHandle();
  return true;
}

// The handle is released as by Close, so that a later Close cannot close a
// handle value the system has given to someone else.
void HandleDataFile::CloseDescriptor() { ReleaseHandle(); }

bool HandleDataFile::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (count == 0) return true;
  DWORD got = 0;
  if (!ReadFile(AsHandle(handle_), buffer, count, &got, nullptr)) {
    StoreLastError();
    return false;
  }
  if (actual) *actual = got;
  return true;
}

bool HandleDataFile::Write(const void* buffer, uint32_t count) {
  DWORD written = 0;
  if (WriteFile(AsHandle(handle_), buffer, count, &written, nullptr)) return true;
  StoreLastError();
  return false;
}

bool HandleDataFile::IsEOF() { return Position() >= Length(); }

int64_t HandleDataFile::Position() {
  LARGE_INTEGER zero = {}, position = {};
  if (SetFilePointerEx(AsHandle(handle_), zero, &position, FILE_CURRENT)) return position.QuadPart;
  StoreLastError();
  return -1;
}

bool HandleDataFile::SetPosition(int64_t position) {
  LARGE_INTEGER target;
  target.QuadPart = position;
  if (SetFilePointerEx(AsHandle(handle_), target, nullptr, FILE_BEGIN)) return true;
  StoreLastError();
  return false;
}

int64_t HandleDataFile::Length() {
  LARGE_INTEGER size = {};
  if (GetFileSizeEx(AsHandle(handle_), &size)) return size.QuadPart;
  StoreLastError();
  return 0;
}

bool HandleDataFile::SetLength(int64_t length) {
  int64_t remembered = Position();
  SetPosition(length);
  bool ok = SetEndOfFile(AsHandle(handle_));
  if (!ok) StoreLastError();
  SetPosition(remembered);
  return ok;
}

void HandleDataFile::Flush() {
  if (!FlushFileBuffers(AsHandle(handle_))) StoreLastError();
}
