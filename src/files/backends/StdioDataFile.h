#pragma once
#include <cstdio>

#include "files/backends/DataFile.h"

// A back-end over a C run-time FILE, always in binary mode: the bytes on the
// medium are the bytes written.
class StdioDataFile : public DataFile {
 public:
  StdioDataFile() = default;
  ~StdioDataFile() override;
  StdioDataFile(const StdioDataFile&) = delete;
  StdioDataFile& operator=(const StdioDataFile&) = delete;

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
  // An empty name makes an anonymous file that the run-time deletes when it
  // closes; a name is a file name inside the system's temporary folder.
  bool CreateTemporary(const MORVstring& name) override;
  void CloseDescriptor() override;
  bool Create(const MORVstring& path) override;
  bool Open(const MORVstring& path, int32_t mode) override;

 private:
  bool OpenWide(const wchar_t* path, const wchar_t* mode);
  void StoreErrno();
  bool StreamFailed();
  void TurnTo(bool writing);
  void Adopt(FILE* file);

  FILE* file_ = nullptr;
  bool writing_ = false;
};
