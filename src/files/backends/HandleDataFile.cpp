/*
 * Runs a stream over a Win32 handle, with a read-ahead block between the caller and the system.
 * Creating, opening and attaching all end in Bind, which takes the handle and joins the file's
 * shared write count; ReleaseHandle undoes both. While a block is filled, the handle stands at the
 * block's end and the stream's position lies inside the block, so code that uses the handle at the
 * stream's position must call DropAhead first. Writes and length changes raise the shared count,
 * by which other back-ends of the process see that their blocks are stale.
 */
#include "files/backends/HandleDataFile.h"

#include <fcntl.h>
#include <io.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "files/backends/DataFileCleaner.h"
#include "files/backends/FileWrites.h"
#include "files/paths/LongPathForm.h"
#include "files/paths/WidePath.h"
#include "strings/encodings/WideText.h"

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
  Bind(handle);
  return true;
}

bool HandleDataFile::Create(const MORVstring& path) {
  return OpenPath(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL);
}

bool HandleDataFile::Open(const MORVstring& path, int32_t mode) {
  // Mode 11 (1 + 2 + 8) reads and writes, shares everything and makes a missing file; mode 5 (1 +
  // 4) reads an existing file and shares nothing.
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
    // Given 0 as its number, GetTempFileNameW picks a unique name and creates the empty file,
    // which is why OPEN_EXISTING follows.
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
  // From here on Close goes through the cleaner. Without memory for one the file still works, and
  // Close releases the handle directly.
  cleaner = new (std::nothrow) DataFileCleaner(this);
  return true;
}

bool HandleDataFile::AttachDescriptor(intptr_t descriptor, int32_t kind) {
  // A FILE* is reduced to its run-time descriptor, which the steps below turn into the Win32
  // handle to bind.
  if (kind == kStdioFile) {
    int fd = descriptor ? _fileno(reinterpret_cast<FILE*>(descriptor)) : -1;
    if (fd == -1) return false;
    descriptor = fd;
    kind = kRuntimeDescriptor;
  }
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (kind == kWin32Handle) handle = reinterpret_cast<HANDLE>(descriptor);
  if (kind == kRuntimeDescriptor) handle = reinterpret_cast<HANDLE>(_get_osfhandle(int(descriptor)));
  // Null is refused as well, since a null handle_ stands for no handle.
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
  Bind(handle);
  return true;
}

// Whoever holds the descriptor may read, write or move the handle itself:
// from here on the handle stands where the stream does.
int32_t HandleDataFile::NativeDescriptor(int32_t kind) {
  if (handle_ && (kind == kWin32Handle || kind == kStdioFile || kind == kRuntimeDescriptor)) {
    DropAhead();
    handedOut_ = true;
  }
  if (kind == kWin32Handle) return handle_ ? int32_t(reinterpret_cast<intptr_t>(handle_)) : -1;
  if (kind == kRuntimeDescriptor) {
    // Made on the first request only. The descriptor then owns the handle, so ReleaseHandle closes
    // the descriptor instead.
    if (descriptor_ == -1 && handle_)
      descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_BINARY | _O_RDWR);
    return descriptor_;
  }
  if (kind == kStdioFile) {
    // The inner call makes sure that descriptor_ exists, because the FILE is built on top of it.
    if (!view_ && NativeDescriptor(kRuntimeDescriptor) != -1) view_ = _fdopen(descriptor_, "r+b");
    return view_ ? int32_t(reinterpret_cast<intptr_t>(view_)) : -1;
  }
  return -1;
}

// Any earlier handle is released first. When the join gives null, reads go directly to the handle.
void HandleDataFile::Bind(void* handle) {
  ReleaseHandle();
  handle_ = handle;
  writes_ = JoinFileWrites(handle);
}

void HandleDataFile::ReleaseHandle() {
  LeaveFileWrites(writes_);
  writes_ = nullptr;
  handedOut_ = false;
  std::free(ahead_);
  ahead_ = nullptr;
  aheadFill_ = aheadNext_ = 0;
  // fclose also closes the descriptor below it, and _close the handle below that, so just one
  // branch may run. The resets that follow make a second release do nothing.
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
  // A temporary file passes here twice: the cleaner's destructor calls Close again, and by then
  // cleaner is null, so the second pass releases the handle.
  if (!CloseThroughCleaner()) ReleaseHandle();
  return true;
}

// The handle is released as by Close, so that a later Close cannot close a
// handle value the system has given to someone else.
void HandleDataFile::CloseDescriptor() { ReleaseHandle(); }

bool HandleDataFile::ReadDirect(void* buffer, uint32_t count, uint32_t* actual) {
  // At the end of a disk file ReadFile succeeds with 0 bytes, so true does not mean that anything
  // arrived.
  DWORD got = 0;
  if (!ReadFile(AsHandle(handle_), buffer, count, &got, nullptr)) {
    StoreLastError();
    return false;
  }
  if (actual) *actual = got;
  return true;
}

// A block is filled only while writes_ is set, so writes_ needs no test of its own.
bool HandleDataFile::Changed() const { return aheadFill_ && writes_->count != writesSeen_; }

uint32_t HandleDataFile::TakeAhead(uint8_t* buffer, uint32_t count) {
  uint32_t n = aheadFill_ - aheadNext_ < count ? aheadFill_ - aheadNext_ : count;
  if (n) std::memcpy(buffer, ahead_ + aheadNext_, n);
  aheadNext_ += n;
  return n;
}

// The next block from the position on, which the block read so far ends at.
bool HandleDataFile::ReadAhead() {
  // With a block the handle already stands at its end, so no system call is needed to learn the
  // position. This must be worked out before the fill is cleared.
  int64_t start = aheadFill_ ? aheadStart_ + aheadFill_ : Position();
  aheadFill_ = aheadNext_ = 0;
  if (start < 0) return false;
  DWORD got = 0;
  if (!ReadFile(AsHandle(handle_), ahead_, kReadAheadBytes, &got, nullptr)) {
    StoreLastError();
    return false;
  }
  aheadStart_ = start;
  // At the end of the file this is 0, which means no block, and Position asks the system again.
  aheadFill_ = got;
  writesSeen_ = writes_->count;
  return true;
}

// Moves the handle back to where the stream stands. With a block from 0 to 32768 of which 100
// bytes were taken, the handle goes from 32768 back to 100; with the block used up it is there
// already.
bool HandleDataFile::DropAhead() {
  if (!aheadFill_) return true;
  int64_t position = aheadStart_ + aheadNext_;
  bool atTheHandle = aheadNext_ == aheadFill_;
  // Cleared before SetPosition, which would otherwise just move within the block and leave the
  // handle where it is.
  aheadFill_ = aheadNext_ = 0;
  return atTheHandle || SetPosition(position);
}

void HandleDataFile::CountWrite() {
  if (writes_) ++writes_->count;
}

bool HandleDataFile::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (count == 0) return true;
  // If this allocation fails, the read goes directly to the handle and the next read tries again.
  if (ReadsAhead() && !ahead_) ahead_ = static_cast<uint8_t*>(std::malloc(kReadAheadBytes));
  if (!ReadsAhead() || !ahead_) return ReadDirect(buffer, count, actual);
  if (Changed() && !DropAhead()) return false;
  auto* bytes = static_cast<uint8_t*>(buffer);
  // The block's rest is served first. With 40 bytes left and 100 wanted, 40 are copied, a new
  // block is read and 60 come from it. With 1000 left and 40000 wanted, the remaining 39000 exceed
  // a block and are read directly.
  uint32_t got = TakeAhead(bytes, count);
  bool ok = true;
  if (got < count && count - got >= kReadAheadBytes) {
    // The block is used up, so the handle is at the position: a large rest
    // goes straight into the caller's buffer.
    aheadFill_ = aheadNext_ = 0;
    uint32_t direct = 0;
    ok = ReadDirect(bytes + got, count - got, &direct);
    got += direct;
  } else if (got < count) {
    ok = ReadAhead();
    got += TakeAhead(bytes + got, count - got);
  }
  // Set even when the second step failed, so the caller learns of the bytes that came from the old
  // block.
  if (actual) *actual = got;
  return ok;
}

bool HandleDataFile::Write(const void* buffer, uint32_t count) {
  // Otherwise the bytes would land at the end of the block instead of at the stream's position.
  if (!DropAhead()) return false;
  DWORD written = 0;
  bool ok = WriteFile(AsHandle(handle_), buffer, count, &written, nullptr);
  // Counted before the result is looked at, so that even a write that failed partway makes other
  // back-ends drop their blocks.
  CountWrite();
  if (!ok) StoreLastError();
  return ok;
}

bool HandleDataFile::IsEOF() {
  // Unread bytes in an unchanged block prove that the end is not reached. After a change the file
  // may have become shorter, so the system is asked.
  if (aheadNext_ < aheadFill_ && !Changed()) return false;
  return Position() >= Length();
}

int64_t HandleDataFile::Position() {
  if (aheadFill_) return aheadStart_ + aheadNext_;
  LARGE_INTEGER zero = {}, position = {};
  if (SetFilePointerEx(AsHandle(handle_), zero, &position, FILE_CURRENT)) return position.QuadPart;
  StoreLastError();
  return -1;
}

bool HandleDataFile::SetPosition(int64_t position) {
  // The block's end counts as inside, because the handle stands there: a block of 32768 bytes from
  // 32768 serves positions 32768 to 65536 without a system call.
  if (aheadFill_ && !Changed() && position >= aheadStart_ && position - aheadStart_ <= aheadFill_) {
    aheadNext_ = uint32_t(position - aheadStart_);
    return true;
  }
  if (position < 0) DropAhead();  // the refused seek leaves the position where it was
  // The block can simply be forgotten here, since the seek below sets the handle anew.
  aheadFill_ = aheadNext_ = 0;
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
  DropAhead();
  // SetEndOfFile cuts or extends at the handle's position, so the handle is moved to the new
  // length and then put back. A position past a shortened end is kept: at 50 in a file cut to 10,
  // the stream stays at 50.
  int64_t remembered = Position();
  SetPosition(length);
  bool ok = SetEndOfFile(AsHandle(handle_));
  CountWrite();
  if (!ok) StoreLastError();
  SetPosition(remembered);
  return ok;
}

void HandleDataFile::Flush() {
  if (!FlushFileBuffers(AsHandle(handle_))) StoreLastError();
}
