#pragma once
#include <cstdint>

#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"

class DataFileCleaner;

// A back-end over a file of the platform: the stream interface, then the
// operations that bind it to a medium, in this slot order.
class DataFile : public StreamMechanism {
 public:
  // Adopts an open native descriptor of the given kind.
  virtual bool AttachDescriptor(intptr_t descriptor, int32_t kind) = 0;
  // Creates and opens a temporary file, deleted when it is closed.
  virtual bool CreateTemporary(const MORVstring& name) = 0;
  // Releases the native file without other bookkeeping.
  virtual void CloseDescriptor() = 0;
  virtual void Reserved() {}
  virtual void FlushBuffers() { Flush(); }
  // Creates or truncates the file for reading and writing.
  virtual bool Create(const MORVstring& path) = 0;
  // Opens an existing file; mode bit 0 reads, bit 1 writes, bit 2 shares
  // nothing, bit 3 (Win32 files) makes the file when it is missing.
  virtual bool Open(const MORVstring& path, int32_t mode) = 0;

  // The cleaner that deletes this temporary file at exit, or null. The
  // cleaner clears it before it closes the file.
  DataFileCleaner* cleaner = nullptr;

 protected:
  // Hands the closing to the cleaner, which closes through Close again;
  // false when there is none.
  bool CloseThroughCleaner();
};
