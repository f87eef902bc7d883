#include "files/backends/GrowableMemoryMechanism.h"

#include <cstdlib>
#include <cstring>

GrowableMemoryMechanism::~GrowableMemoryMechanism() { std::free(buffer_); }

bool GrowableMemoryMechanism::Resize(uint32_t capacity) {
  void* grown = std::realloc(buffer_, capacity ? capacity : 1);
  if (!grown) return false;
  buffer_ = static_cast<uint8_t*>(grown);
  capacity_ = capacity;
  return true;
}

bool GrowableMemoryMechanism::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (count == 0) return true;
  if (position_ >= length_) return false;
  uint32_t n = length_ - position_ < count ? length_ - position_ : count;
  std::memcpy(buffer, buffer_ + position_, n);
  position_ += n;
  if (actual) *actual = n;
  return true;
}

// Growth takes at least the slack and at least half the capacity, so long
// runs of small writes copy the buffer only a logarithmic number of times.
bool GrowableMemoryMechanism::Write(const void* buffer, uint32_t count) {
  uint64_t end = uint64_t{position_} + count;
  if (end > UINT32_MAX) return false;
  if (end > capacity_) {
    uint64_t wanted = end + kGrowthSlack;
    uint64_t half = uint64_t{capacity_} + capacity_ / 2;
    if (half > wanted) wanted = half;
    if (wanted > UINT32_MAX) wanted = end;
    if (!Resize(static_cast<uint32_t>(wanted))) return false;
  }
  if (count) std::memcpy(buffer_ + position_, buffer, count);
  position_ = static_cast<uint32_t>(end);
  if (position_ > length_) length_ = position_;
  return true;
}

bool GrowableMemoryMechanism::SetPosition(int64_t position) {
  position_ = position < 0 || position > length_ ? length_ : static_cast<uint32_t>(position);
  return true;
}

// Bytes that a longer length brings in read as zeros, never as what an
// earlier, longer content or the heap left there.
bool GrowableMemoryMechanism::SetLength(int64_t length) {
  if (length < 0 || length > UINT32_MAX) return false;
  uint32_t n = static_cast<uint32_t>(length);
  if (n > capacity_ && !Resize(n)) return false;
  if (n > length_) std::memset(buffer_ + length_, 0, n - length_);
  length_ = n;
  if (position_ > n) position_ = n;
  return true;
}
