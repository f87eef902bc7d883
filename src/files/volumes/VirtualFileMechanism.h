#pragma once
#include <cstdint>

#include "files/backends/StreamMechanism.h"
#include "files/volumes/VFSCore.h"

// The back-end of a stream on a file inside a volume: content bytes after
// the file's 256-byte record, up to the length the record holds, which is
// written back at Flush and Close. The item layer hands it a hold on the
// volume object, dropped at Close, so the volume outlives its streams.
class VirtualFileMechanism : public StreamMechanism {
 public:
  VirtualFileMechanism(VFSCore* store, int16_t handle, int32_t length)
      : store_(store), handle_(handle), length_(length) {}
  ~VirtualFileMechanism() override;
  VirtualFileMechanism(const VirtualFileMechanism&) = delete;
  VirtualFileMechanism& operator=(const VirtualFileMechanism&) = delete;

  // Reads stop at the length, also from a position past it.
  bool Read(void* buffer, uint32_t count, uint32_t* actual) override;
  bool Write(const void* buffer, uint32_t count) override;
  bool Close() override;
  bool IsEOF() override { return position_ >= length_; }
  bool SetPosition(int64_t position) override;
  int64_t Length() override { return length_; }
  // A longer length exposes zeros, never bytes the blocks held before.
  bool SetLength(int64_t length) override;
  int64_t Position() override { return position_; }
  void Flush() override;

  void SetOwner(void* owner, void (*release)(void* owner));

 private:
  bool SeekIfNeeded();
  bool WriteLengthBack();

  VFSCore* store_;  // null once closed
  void* owner_ = nullptr;
  void (*releaseOwner_)(void*) = nullptr;
  int16_t handle_;
  int32_t position_ = 0;
  bool needsSeek_ = true;
  int32_t length_;
};
