#pragma once
#include "files/backends/StreamMechanism.h"

// A back-end over a heap buffer that grows as writing passes its end.
// Positions and lengths are 32-bit; a request beyond them fails.
class GrowableMemoryMechanism : public StreamMechanism {
 public:
  // Growth adds at least this many bytes past the end of a write.
  static constexpr uint32_t kGrowthSlack = 2048;

  GrowableMemoryMechanism() = default;
  ~GrowableMemoryMechanism() override;
  GrowableMemoryMechanism(const GrowableMemoryMechanism&) = delete;
  GrowableMemoryMechanism& operator=(const GrowableMemoryMechanism&) = delete;

  bool Read(void* buffer, uint32_t count, uint32_t* actual) override;
  bool Write(const void* buffer, uint32_t count) override;
  bool Close() override { return true; }
  bool IsEOF() override { return position_ >= length_; }
  // A position past the end, or a negative one, stops at the end.
  bool SetPosition(int64_t position) override;
  int64_t Length() override { return length_; }
  bool SetLength(int64_t length) override;
  int64_t Position() override { return position_; }

  const uint8_t* Data() const { return buffer_; }

 private:
  bool Resize(uint32_t capacity);

  uint8_t* buffer_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t position_ = 0;
  uint32_t length_ = 0;
};
