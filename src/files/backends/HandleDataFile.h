#pragma once
#include <cstdio>

#include "files/backends/DataFile.h"

// A back-end over a Win32 file handle. The C run-time descriptor and FILE
// view that native code may ask for are made once and kept; closing goes
// through the outermost of them, so the handle is closed exactly once.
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
  void ReleaseHandle();

  void* handle_ = nullptr;  // none: null
  int descriptor_ = -1;     // owns the handle once made
  FILE* view_ = nullptr;    // owns the descriptor once made
};
