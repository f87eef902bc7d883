#pragma once
#include <cstdio>

#include "files/backends/DataFile.h"

struct FileWrites;

// Bytes a disk file back-end reads ahead of its position in one system call.
constexpr uint32_t kReadAheadBytes = 32 * 1024;

// A back-end over a Win32 file handle. The C run-time descriptor and FILE
// view that native code may ask for are made once and kept; closing goes
// through the outermost of them, so the handle is closed exactly once.
//
// Reads of a disk file come from a block read ahead, so small reads cost no
// system call. Every answer stays that of the handle read directly: the
// block is dropped, and the handle set to the stream's position, before a
// write or length change, when another back-end of the process has written
// the file since it was read, and for good once the native descriptor is
// handed out. Writes go straight to the file, so a failing write is reported
// by its own call.
class HandleDataFile : public DataFile {
 public:
  HandleDataFile() = default;
  ~HandleDataFile() override;
  HandleDataFile(const HandleDataFile&) = delete;
  HandleDataFile& operator=(const HandleDataFile&) = delete;

  bool Read(void* buffer, uint32_t count, uint32_t* actual) override;
  bool Write(const void* buffer, uint32_t count) override;
  bool Close() override;
  bool IsEOF() override;
  bool SetPosition(int64_t position) override;
  int64_t Length() override;
  bool SetLength(int64_t length) override;
  int64_t Position() override;
  void Flush() override;
  int32_t NativeDescriptor(int32_t kind) override;

  bool AttachDescriptor(intptr_t descriptor, int32_t kind) override;
  bool CreateTemporary(const MORVstring& name) override;
  void CloseDescriptor() override;
  bool Create(const MORVstring& path) override;
  bool Open(const MORVstring& path, int32_t mode) override;

 private:
  bool OpenPath(const MORVstring& path, uint32_t access, uint32_t share, uint32_t disposition,
                uint32_t flags);
  void StoreLastError();
  void Bind(void* handle);
  void ReleaseHandle();
  bool ReadDirect(void* buffer, uint32_t count, uint32_t* actual);

  // The block read ahead: bytes [next, fill) follow the position, and the
  // handle stands at start + fill while fill is not 0.
  bool ReadsAhead() const { return writes_ && !handedOut_; }
  bool Changed() const;
  uint32_t TakeAhead(uint8_t* buffer, uint32_t count);
  bool ReadAhead();
  bool DropAhead();
  void CountWrite();

  void* handle_ = nullptr;  // none: null
  FileWrites* writes_ = nullptr;  // null: no disk file, read directly
  bool handedOut_ = false;        // a native descriptor was given out
  uint8_t* ahead_ = nullptr;      // kReadAheadBytes, made at the first read
  int64_t aheadStart_ = 0;
  uint32_t aheadFill_ = 0;
  uint32_t aheadNext_ = 0;
  uint32_t writesSeen_ = 0;  // the file's write count when the block was read
  int descriptor_ = -1;     // owns the handle once made
  FILE* view_ = nullptr;    // owns the descriptor once made
};
