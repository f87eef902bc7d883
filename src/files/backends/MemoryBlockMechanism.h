#pragma once
#include "files/backends/StreamMechanism.h"

struct RuntimeObject;

// A stream's bytes in a classic MemoryBlock: an owning block grows as writing
// passes its end and is trimmed to the written length when the stream ends.
class MemoryBlockMechanism : public StreamMechanism {
 public:
  static constexpr uint32_t kMaxPosition = 0x7FFFFFFF;

  MemoryBlockMechanism() = default;
  ~MemoryBlockMechanism() override;
  MemoryBlockMechanism(const MemoryBlockMechanism&) = delete;
  MemoryBlockMechanism& operator=(const MemoryBlockMechanism&) = delete;

  // Holds the block with one added reference, from position 0 over its size.
  void Attach(RuntimeObject* block);

  bool Read(void* buffer, uint32_t count, uint32_t* actual) override;
  bool Write(const void* buffer, uint32_t count) override;
  bool Close() override;
  bool IsEOF() override;
  bool SetPosition(int64_t position) override;
  int64_t Length() override;
  bool SetLength(int64_t length) override;
  int64_t Position() override { return position_; }

 private:
  bool Foreign() const;
  void Release();
  bool Grow(uint32_t end);

  RuntimeObject* block_ = nullptr;
  uint32_t position_ = 0;
  uint32_t length_ = 0;
};

// A new back-end over the block, with the stream's initial Close already run.
MemoryBlockMechanism* NewMemoryBlockMechanism(RuntimeObject* block);
