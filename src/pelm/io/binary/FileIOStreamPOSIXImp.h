#pragma once
#include <cstdio>
#include <memory>

#include "pelm/io/binary/BinaryStreamImp.h"

// A binary stream over a C standard-I/O stream, which it owns: a file opened
// by path or adopted from a caller's stream or descriptor. Lock mode 0
// reads, 1 writes, 2 does both.
class FileIOStreamPOSIXImp : public BinaryStreamImp {
 public:
  FileIOStreamPOSIXImp() = default;
  ~FileIOStreamPOSIXImp() override;

  ErrorOr<bool> Close() override;
  bool IsClosed() override { return !file_; }
  bool IsAtEnd() override;
  ErrorOr<bool> Flush() override;
  ErrorOr<int64_t> Length() override;
  ErrorOr<bool> SetLength(int64_t length) override;
  ErrorOr<int64_t> Position() override;
  ErrorOr<bool> SetPosition(int64_t position) override;
  ErrorOr<uint32_t> Handle(int32_t type) override;
  ErrorOr<ObjectRef> Read(int32_t count) override;
  ErrorOr<Text> ReadText(int32_t count, TextEncodingImp& encoding) override;
  ErrorOr<uint64_t> ReadWord(uint32_t width) override;
  ErrorOr<bool> Write(ObjectRef block) override;
  ErrorOr<bool> WriteBytes(const void* bytes, uint32_t length) override;
  ErrorOr<bool> WriteText(const Text& text, TextEncodingImp& encoding) override;
  ErrorOr<bool> WriteWord(uint64_t word, uint32_t width) override;

  // The path is opened as UTF-16. Create makes or empties the file for
  // reading and writing; both start big-endian.
  ErrorOr<bool> Create(const Text& path);
  ErrorOr<bool> Open(const Text& path, int32_t lockMode);
  // Type 1: a FILE pointer; type 2: a C run-time descriptor.
  ErrorOr<bool> FromHandle(uint32_t handle, int32_t type);

  // Up to `count` bytes into `buffer` for a reader that scans ahead; the
  // number read (0 at the end, closed or unreadable).
  size_t ReadAhead(void* buffer, size_t count);

 private:
  bool Readable() const { return lockMode_ == 0 || lockMode_ == 2; }
  bool Writeable() const { return lockMode_ == 1 || lockMode_ == 2; }
  void Reset(int32_t lockMode);
  ErrorOr<bool> OpenPath(const Text& path, const wchar_t* mode, const char* failure);
  // The guards of reading and writing operations: a new IOException (not
  // open, not readable or writeable) or null.
  RuntimeObject* OpenRefusal() const;
  RuntimeObject* ReadRefusal() const;
  RuntimeObject* WriteRefusal() const;
  // Reads exactly count bytes into a new buffer, or fails with "Error
  // reading" after reading what remains of the file; with
  // OutOfMemoryException, reading nothing, when no buffer can be made.
  ErrorOr<bool> ReadExactly(std::unique_ptr<uint8_t[]>* bytes, uint32_t count);
  ErrorOr<bool> WriteExactly(const void* bytes, uint32_t count);
  // The bytes a read of count may give: no more than remain of the file.
  uint32_t ReadableCount(uint32_t count);

  FILE* file_ = nullptr;
  int32_t lockMode_ = 0;
  bool needsFlush_ = false;
};
