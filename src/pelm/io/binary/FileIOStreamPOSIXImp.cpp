/*
 * Implements the byte stream over a C run-time FILE. Create, Open and FromHandle set file_ and the
 * lock mode; from then on a null file_ means closed. Operations first ask one of the refusal
 * helpers whether the file is open and allows the access, then do their work and answer failures
 * as results. Blocks and text go through ReadExactly and WriteExactly, while typed values go
 * through ReadWord and WriteWord, which also apply the byte order.
 */
#include "pelm/io/binary/FileIOStreamPOSIXImp.h"

#include <io.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "pelm/data/PelmMemoryBlock.h"

namespace {

const char kReadFailure[] = "Error reading";
const char kWriteFailure[] = "Error writing";

std::wstring WidePathOf(const Text& path) {
  const uint16_t* units = path.Units();
  return units ? std::wstring(units, units + path.Length()) : std::wstring();
}

}  // namespace

FileIOStreamPOSIXImp::~FileIOStreamPOSIXImp() {
  // Close on a stream already closed would build an exception object that nobody takes, hence the
  // test.
  if (file_) Close();
}

// Closes a file still open, so that opening again does not leak it. Byte order becomes big-endian
// here, so a caller who wants little-endian sets it after Create or Open.
void FileIOStreamPOSIXImp::Reset(int32_t lockMode) {
  if (file_) fclose(file_);
  file_ = nullptr;
  lockMode_ = lockMode;
  needsFlush_ = false;
  littleEndian_ = false;
}

// The refusal helpers answer null when the operation may go on. Otherwise they answer a new
// exception object, which the caller must pass on, as the callers do with ErrorOrAdoptError.
RuntimeObject* FileIOStreamPOSIXImp::OpenRefusal() const {
  return file_ ? nullptr : NewIOException(0, "File is not open");
}

RuntimeObject* FileIOStreamPOSIXImp::ReadRefusal() const {
  // A closed file is reported as not open, before its lock mode is considered.
  if (!file_) return OpenRefusal();
  return Readable() ? nullptr : NewIOException(0, "File is not readable");
}

RuntimeObject* FileIOStreamPOSIXImp::WriteRefusal() const {
  if (!file_) return OpenRefusal();
  return Writeable() ? nullptr : NewIOException(0, "File is not writeable");
}

ErrorOr<bool> FileIOStreamPOSIXImp::Close() {
  if (!file_) return IOErrorResult(0, "File already closed");
  fclose(file_);
  file_ = nullptr;
  return ErrorOrFromValue(true);
}

bool FileIOStreamPOSIXImp::IsAtEnd() {
  ErrorOr<int64_t> position = Position();
  // A stream that cannot tell its position or length counts as being at its end, so a loop that
  // reads until the end also stops on a closed one. A position beyond the end, possible after
  // SetPosition, counts as well.
  if (!position.Valid()) return true;
  ErrorOr<int64_t> length = Length();
  return !length.Valid() || position.ValueRef() >= length.ValueRef();
}

ErrorOr<bool> FileIOStreamPOSIXImp::Flush() {
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  int result = fflush(file_);
  if (result != 0) return IOErrorResult(result, "Error while flushing");
  needsFlush_ = false;
  return ErrorOrFromValue(true);
}

ErrorOr<int64_t> FileIOStreamPOSIXImp::Length() {
  if (RuntimeObject* refusal = OpenRefusal()) return ErrorOrAdoptError<int64_t>(refusal);
  const char failure[] = "Error getting length";
  // The length is found by seeking to the end, so the position is kept here and restored below;
  // otherwise asking for the length would move the next read or write.
  int64_t position = _ftelli64(file_);
  if (_fseeki64(file_, 0, SEEK_END) == -1) return IOErrorResult<int64_t>(errno, failure);
  int64_t length = _ftelli64(file_);
  if (_fseeki64(file_, position, SEEK_SET) == -1 || length == -1)
    return IOErrorResult<int64_t>(errno, failure);
  return ErrorOrFromValue(length);
}

// Buffered bytes are written first, so that they cannot lengthen the file
// again after it was cut.
ErrorOr<bool> FileIOStreamPOSIXImp::SetLength(int64_t length) {
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  fflush(file_);
  // A negative length is turned away before _chsize_s sees it and is reported as EINVAL. The tests
  // run left to right, so the file is not touched in that case.
  if (length < 0 || _chsize_s(_fileno(file_), length) != 0 || ferror(file_))
    return IOErrorResult(length < 0 ? EINVAL : errno, "Error setting length");
  return ErrorOrFromValue(true);
}

ErrorOr<int64_t> FileIOStreamPOSIXImp::Position() {
  if (RuntimeObject* refusal = OpenRefusal()) return ErrorOrAdoptError<int64_t>(refusal);
  int64_t position = _ftelli64(file_);
  if (ferror(file_)) return IOErrorResult<int64_t>(errno, "Error getting position");
  return ErrorOrFromValue(position);
}

ErrorOr<bool> FileIOStreamPOSIXImp::SetPosition(int64_t position) {
  if (RuntimeObject* refusal = OpenRefusal()) return ErrorOrAdoptError<bool>(refusal);
  if (_fseeki64(file_, position, SEEK_SET) == -1)
    return IOErrorResult(errno, "Error setting position");
  return ErrorOrFromValue(true);
}

ErrorOr<uint32_t> FileIOStreamPOSIXImp::Handle(int32_t type) {
  // A FILE pointer fits the 32-bit answer because the layer is built with 4-byte pointers. This
  // type is answered before the open test, so a closed stream gives 0 instead of an error.
  if (type == 1) return ErrorOrFromValue(uint32_t(reinterpret_cast<uintptr_t>(file_)));
  if (type != 2) return IOErrorResult<uint32_t>(0, "The handle type requested is not supported");
  if (RuntimeObject* refusal = OpenRefusal()) return ErrorOrAdoptError<uint32_t>(refusal);
  return ErrorOrFromValue(uint32_t(_fileno(file_)));
}

// Limits a request to the bytes left in the file, so that a huge count does not cause a huge
// allocation. With 10 bytes left, a count of 1000000 gives 10 and a count of 4 stays 4. When the
// position or the end cannot be found, the count is returned unchanged and the read itself
// decides.
uint32_t FileIOStreamPOSIXImp::ReadableCount(uint32_t count) {
  int64_t position = _ftelli64(file_);
  if (position < 0 || _fseeki64(file_, 0, SEEK_END) == -1) return count;
  int64_t length = _ftelli64(file_);
  _fseeki64(file_, position, SEEK_SET);
  // A position past the end leaves zero bytes, not a negative number that the cast would turn into
  // a large one.
  int64_t remaining = length > position ? length - position : 0;
  return remaining < int64_t(count) ? uint32_t(remaining) : count;
}

ErrorOr<bool> FileIOStreamPOSIXImp::ReadExactly(std::unique_ptr<uint8_t[]>* bytes, uint32_t count) {
  uint32_t readable = ReadableCount(count);
  bytes->reset(new (std::nothrow) uint8_t[readable ? readable : 1]);
  if (!*bytes) return ErrorOrOutOfMemory("");
  size_t got = readable ? fread(bytes->get(), 1, readable, file_) : 0;
  // The comparison is with the count asked for, not the reduced one, so a short file is a failure
  // and not a partial answer. The bytes that were there have been consumed by then, and the
  // position stands after them.
  if (got < count || ferror(file_)) return IOErrorResult(ferror(file_), kReadFailure);
  return ErrorOrFromValue(true);
}

ErrorOr<ObjectRef> FileIOStreamPOSIXImp::Read(int32_t count) {
  if (RuntimeObject* refusal = ReadRefusal()) return ErrorOrAdoptError<ObjectRef>(refusal);
  if (count < 0) return OutOfBoundsResult<ObjectRef>("The count cannot be negative");
  // An empty read gives an empty block, even at the end of the file.
  if (count == 0) return NewMemoryBlockWithBytes(nullptr, 0);
  std::unique_ptr<uint8_t[]> bytes;
  ErrorOr<bool> read = ReadExactly(&bytes, uint32_t(count));
  if (!read.Valid()) return ErrorOrPassError<ObjectRef>(read);
  return NewMemoryBlockWithBytes(bytes.get(), uint32_t(count));
}

ErrorOr<Text> FileIOStreamPOSIXImp::ReadText(int32_t count, TextEncodingImp& encoding) {
  if (RuntimeObject* refusal = ReadRefusal()) return ErrorOrAdoptError<Text>(refusal);
  if (count < 0) return OutOfBoundsResult<Text>("The count cannot be negative");
  if (count == 0) return ErrorOrFromValue(Text());
  std::unique_ptr<uint8_t[]> bytes;
  ErrorOr<bool> read = ReadExactly(&bytes, uint32_t(count));
  if (!read.Valid()) return ErrorOrPassError<Text>(read);
  return encoding.ConvertDataToText(bytes.get(), count, true);
}

ErrorOr<uint64_t> FileIOStreamPOSIXImp::ReadWord(uint32_t width) {
  if (RuntimeObject* refusal = ReadRefusal()) return ErrorOrAdoptError<uint64_t>(refusal);
  // The C run-time requires a flush or a seek between writing to a stream and reading from it.
  // WriteWord sets the flag, and the flush happens here only when a read really follows.
  if (needsFlush_) Flush();
  needsFlush_ = false;
  // Starts at zero because fread fills only the low bytes; the others must be clear for narrow
  // values.
  uint64_t word = 0;
  if (fread(&word, 1, width, file_) < width || ferror(file_))
    return IOErrorResult<uint64_t>(ferror(file_), kReadFailure);
  // The bytes 01 02 read with width 2 make the word 0201 in memory order; a big-endian stream
  // reverses that to 0102, which is 258.
  return ErrorOrFromValue(littleEndian_ ? word : ReverseWord(word, width));
}

ErrorOr<bool> FileIOStreamPOSIXImp::WriteExactly(const void* bytes, uint32_t count) {
  size_t written = fwrite(bytes, 1, count, file_);
  if (written < count || ferror(file_)) return IOErrorResult(ferror(file_), kWriteFailure);
  return ErrorOrFromValue(true);
}

ErrorOr<bool> FileIOStreamPOSIXImp::Write(ObjectRef block) {
  if (!block) return NilObjectResult();
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  MemoryBlockData* data = MemoryBlockDataOf(block.Get());
  if (!data) return NilObjectResult();
  // A block of unknown size gives no count of bytes to write, so it is refused before its size is
  // used.
  if (!data->KnowsSize())
    return IOErrorResult(0, "Cannot perform this operation with a MemoryBlock of unknown size");
  return data->size ? WriteExactly(data->bytes, data->size) : ErrorOrFromValue(true);
}

ErrorOr<bool> FileIOStreamPOSIXImp::WriteBytes(const void* bytes, uint32_t length) {
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  return length ? WriteExactly(bytes, length) : ErrorOrFromValue(true);
}

ErrorOr<bool> FileIOStreamPOSIXImp::WriteText(const Text& text, TextEncodingImp& encoding) {
  // Empty text succeeds before the file is looked at, even when the stream is closed.
  if (text.IsEmpty()) return ErrorOrFromValue(true);
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  ByteBlock bytes;
  ErrorOr<bool> converted = encoding.ConvertTextToData(text, true, bytes);
  // Returns the converter's own result both when it failed and when it succeeded with no bytes, as
  // neither leaves anything to write.
  if (!converted.Valid() || bytes.Size() == 0) return converted;
  return WriteExactly(bytes.Bytes(), bytes.Size());
}

ErrorOr<bool> FileIOStreamPOSIXImp::WriteWord(uint64_t word, uint32_t width) {
  if (RuntimeObject* refusal = WriteRefusal()) return ErrorOrAdoptError<bool>(refusal);
  if (!littleEndian_) word = ReverseWord(word, width);
  size_t written = fwrite(&word, 1, width, file_);
  // Even a partial write leaves output in the buffer, so the flag is set before the failure test.
  if (written) needsFlush_ = true;
  if (written < width || ferror(file_)) return IOErrorResult(ferror(file_), kWriteFailure);
  return ErrorOrFromValue(true);
}

ErrorOr<bool> FileIOStreamPOSIXImp::OpenPath(const Text& path, const wchar_t* mode,
                                             const char* failure) {
  std::wstring wide = WidePathOf(path);
  // An empty path is refused without calling the C run-time. On failure file_ is null again, so
  // the stream counts as closed.
  if (wide.empty() || _wfopen_s(&file_, wide.c_str(), mode) != 0 || !file_) {
    file_ = nullptr;
    return IOErrorResult(0, failure);
  }
  return ErrorOrFromValue(true);
}

ErrorOr<bool> FileIOStreamPOSIXImp::Create(const Text& path) {
  // Lock mode 2 goes with the mode below, which allows both reading and writing. Unlike Open with
  // lock mode 2, it empties a file that exists.
  Reset(2);
  return OpenPath(path, L"wb+", "This file could not be created");
}

ErrorOr<bool> FileIOStreamPOSIXImp::Open(const Text& path, int32_t lockMode) {
  Reset(lockMode);
  // Indexed by lock mode: 0 reads, 1 writes to a new or emptied file, 2 reads and writes a file
  // that must exist. The range test below has to come before the lookup.
  static const wchar_t* const kModes[] = {L"rb", L"wb", L"rb+"};
  if (lockMode < 0 || lockMode > 2) return IOErrorResult(lockMode, "Bad LockMode");
  return OpenPath(path, kModes[lockMode], "This file could not be opened");
}

// A descriptor is tested before the C run-time sees it: one that is not open
// would reach its invalid-parameter handler.
ErrorOr<bool> FileIOStreamPOSIXImp::FromHandle(uint32_t handle, int32_t type) {
  // An unsupported type is refused before anything is closed, so the stream keeps the file it had.
  if (type != 1 && type != 2) return IOErrorResult(type, "The handle type is not supported");
  if (file_) fclose(file_);
  file_ = nullptr;
  lockMode_ = 2;
  if (type == 1) {
    // The pointer is taken over as given and will be closed with fclose by this stream; a zero
    // handle leaves the stream closed.
    file_ = reinterpret_cast<FILE*>(uintptr_t(handle));
    return ErrorOrFromValue(true);
  }
  if (_get_osfhandle(int(handle)) != -1) file_ = _fdopen(int(handle), "rb+");
  if (!file_) return IOErrorResult(EBADF, "This file could not be opened");
  return ErrorOrFromValue(true);
}

// Unlike ReadExactly, this may answer fewer bytes than asked for, and it builds no error: a closed
// or unreadable file gives 0, just as the end of the file does.
size_t FileIOStreamPOSIXImp::ReadAhead(void* buffer, size_t count) {
  if (!file_ || !Readable()) return 0;
  return fread(buffer, 1, count, file_);
}
