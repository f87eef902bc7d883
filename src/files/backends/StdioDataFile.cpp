/*
 * Serves byte reads, writes and seeks from the one FILE held in file_. Opening by path, making a
 * temporary file and attaching a descriptor all end in Adopt, which closes the FILE held before.
 * Read and Write pass through TurnTo, which remembers the last direction in writing_. Failures of
 * the stream travel from errno into lastError. Close and CloseDescriptor leave file_ null, after
 * which Write and SetPosition fail and Length gives -1.
 */
#include "files/backends/StdioDataFile.h"

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <io.h>

#include <new>

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "files/paths/WidePath.h"
#include "strings/classic/StringDerivations.h"

// The run-time has it; the headers of this tool chain do not declare it.
extern "C" __declspec(dllimport) errno_t __cdecl tmpfile_s(FILE** file);

namespace {

// A temporary file's name must stay a name: no folder, drive or parent step.
bool IsPlainFileName(const MORVstring& name) {
  const uint8_t* bytes = name.DataPtr();
  uint32_t n = name.ByteLength();
  // Refuses "." and "..": with one byte both tests look at the same byte, with two they look at
  // both. A name such as ".a" passes.
  if (n == 0 || (n <= 2 && bytes[0] == '.' && bytes[n - 1] == '.')) return false;
  // Testing single bytes is enough in UTF-8, because these ASCII values never occur inside a
  // multi-byte character.
  for (uint32_t i = 0; i < n; ++i)
    if (bytes[i] == '\\' || bytes[i] == '/' || bytes[i] == ':' || bytes[i] == 0) return false;
  return true;
}

}  // namespace

StdioDataFile::~StdioDataFile() { Close(); }

void StdioDataFile::StoreErrno() { lastError = static_cast<uint32_t>(errno); }

// True when the stream reports an error with errno set, which becomes the
// last error; the error indicator is cleared for the next call.
bool StdioDataFile::StreamFailed() {
  if (!ferror(file_)) return false;
  clearerr(file_);
  if (errno == 0) return false;
  StoreErrno();
  return true;
}

// The C run-time needs a seek between writing and reading the same FILE.
void StdioDataFile::TurnTo(bool writing) {
  // A seek by 0 from the current position satisfies that rule without moving the stream; calls in
  // the same direction skip it.
  if (writing != writing_) _fseeki64(file_, 0, SEEK_CUR);
  writing_ = writing;
}

void StdioDataFile::Adopt(FILE* file) {
  // Runs only once the new FILE exists, so a failed open leaves the earlier one in use.
  if (file_) fclose(file_);
  file_ = file;
  writing_ = false;
}

bool StdioDataFile::OpenWide(const wchar_t* path, const wchar_t* mode) {
  FILE* file = nullptr;
  errno_t result = _wfopen_s(&file, path, mode);
  // Stored on success too, so a successful open resets lastError to 0.
  lastError = static_cast<uint32_t>(result);
  if (!file) return false;
  Adopt(file);
  return true;
}

bool StdioDataFile::Create(const MORVstring& path) {
  WidePath wide(path);
  return OpenWide(wide.get(), L"w+b");
}

bool StdioDataFile::Open(const MORVstring& path, int32_t mode) {
  // Mode 1 reads and mode 3 reads and writes; others are refused with lastError unchanged. Both
  // need an existing file, since neither "rb" nor "r+b" creates one.
  if (mode != 1 && mode != 3) return false;
  WidePath wide(path);
  return OpenWide(wide.get(), mode == 1 ? L"rb" : L"r+b");
}

bool StdioDataFile::CreateTemporary(const MORVstring& name) {
  if (name.IsEmpty()) {
    FILE* file = nullptr;
    errno_t result = tmpfile_s(&file);
    lastError = static_cast<uint32_t>(result);
    if (!file) return false;
    Adopt(file);
    return true;
  }
  if (!IsPlainFileName(StringToUtf8(name))) {
    lastError = EINVAL;
    return false;
  }
  wchar_t folder[MAX_PATH + 1] = {};
  if (!QV_CHECK_TEXT(GetTempPathW(MAX_PATH, folder) != 0, "0 != ::GetTempPathW( _MAX_PATH, dir )"))
    return false;
  WidePath wide(name);
  size_t folderLength = std::wcslen(folder);
  // GetTempPathW ends the folder with a backslash, so the two parts join without a separator; the
  // extra unit holds the terminator copied along with the name.
  wchar_t* path = new (std::nothrow) wchar_t[folderLength + wide.size() + 1];
  if (!path) return false;
  std::wmemcpy(path, folder, folderLength);
  std::wmemcpy(path + folderLength, wide.get(), wide.size() + 1);
  // An existing file of that name in the folder is emptied by "w+b".
  bool opened = OpenWide(path, L"w+b");
  delete[] path;
  return opened;
}

bool StdioDataFile::AttachDescriptor(intptr_t descriptor, int32_t kind) {
  FILE* file = nullptr;
  if (kind == kStdioFile) file = reinterpret_cast<FILE*>(descriptor);
  if (kind == kRuntimeDescriptor) file = _fdopen(int(descriptor), "r+b");
  if (!file) return false;
  Adopt(file);
  // From here on the FILE belongs to this object, which closes it in Close or when another one is
  // adopted.
  return true;
}

int32_t StdioDataFile::NativeDescriptor(int32_t kind) {
  if (kind == kStdioFile) return file_ ? int32_t(reinterpret_cast<intptr_t>(file_)) : -1;
  if (kind == kRuntimeDescriptor) return file_ ? _fileno(file_) : -1;
  return -1;
}

bool StdioDataFile::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (count == 0) return true;
  if (!QV_CHECK_TEXT(buffer, "data") || !file_) return false;
  TurnTo(false);
  // Zeroed so that StreamFailed sees only a code set by this read, not one left by an earlier
  // call.
  errno = 0;
  size_t got = fread(buffer, 1, count, file_);
  if (actual) *actual = static_cast<uint32_t>(got);
  if (StreamFailed()) return false;
  // A short read succeeds, and only one that gets nothing fails. With 10 bytes left, a request for
  // 16 returns true with actual 10, and the next returns false with actual 0.
  return got > 0;
}

bool StdioDataFile::Write(const void* buffer, uint32_t count) {
  if (!file_) return false;
  TurnTo(true);
  errno = 0;
  size_t written = fwrite(buffer, 1, count, file_);
  // Must be taken before StreamFailed, which clears the error indicator. It also catches an error
  // that left errno at 0.
  bool failed = ferror(file_) != 0;
  StreamFailed();
  return written == count && !failed;
}

// Without a FILE this compares 0 with -1 and answers true.
bool StdioDataFile::IsEOF() { return Position() >= Length(); }

int64_t StdioDataFile::Position() {
  if (!file_) return 0;
  errno = 0;
  int64_t position = _ftelli64(file_);
  if (position < 0) {
    StoreErrno();
    return 0;
  }
  return position;
}

bool StdioDataFile::SetPosition(int64_t position) {
  if (!file_) return false;
  errno = 0;
  if (_fseeki64(file_, position, SEEK_SET) == 0) return true;
  if (errno != 0) StoreErrno();
  return false;
}

int64_t StdioDataFile::Length() {
  if (!file_) return -1;
  errno = 0;
  // The length is found by seeking to the end, so the position is remembered here and restored
  // before returning.
  int64_t remembered = _ftelli64(file_);
  if (remembered < 0 || _fseeki64(file_, 0, SEEK_END) != 0) {
    StoreErrno();
    return -1;
  }
  int64_t length = _ftelli64(file_);
  if (length < 0) StoreErrno();
  if (_fseeki64(file_, remembered, SEEK_SET) != 0) {
    StoreErrno();
    return -1;
  }
  return length;
}

bool StdioDataFile::SetLength(int64_t length) {
  if (!file_ || length < 0) return false;
  // _chsize_s works on the descriptor below the FILE's buffer, so buffered bytes have to reach the
  // file first.
  fflush(file_);
  return _chsize_s(_fileno(file_), length) == 0;
}

void StdioDataFile::Flush() {
  if (file_ && fflush(file_) != 0 && errno != 0) StoreErrno();
}

bool StdioDataFile::Close() {
  if (CloseThroughCleaner()) return true;
  if (!file_) return false;
  // Flushing separately records a write error in lastError even if fclose then succeeds.
  Flush();
  bool closed = fclose(file_) == 0;
  if (!closed) StoreErrno();
  // Cleared even when fclose fails, because the FILE may not be used after that call either way.
  file_ = nullptr;
  return closed;
}

// As Close without the flush: the FILE is released once, never twice.
void StdioDataFile::CloseDescriptor() {
  if (!file_) return;
  if (fclose(file_) != 0) StoreErrno();
  file_ = nullptr;
}
