/*
 * Reads sequentially from the bytes of the String in data_, with position_ kept between 0 and
 * length_. That bound lets Read subtract the two without wrapping.
 */
#include "files/backends/StringMemoryMechanism.h"

#include <cstring>

bool StringMemoryMechanism::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (count == 0) return true;
  // At the end a read fails, but a request for 0 bytes has already succeeded above.
  if (position_ >= length_) return false;
  uint32_t n = length_ - position_ < count ? length_ - position_ : count;
  std::memcpy(buffer, data_.DataPtr() + position_, n);
  position_ += n;
  if (actual) *actual = n;
  return true;
}

bool StringMemoryMechanism::Write(const void*, uint32_t) {
  lastError = kReadOnlyViewError;
  return false;
}

bool StringMemoryMechanism::SetLength(int64_t) {
  lastError = kReadOnlyViewError;
  return false;
}

bool StringMemoryMechanism::SetPosition(int64_t position) {
  // Positions outside the view go to its end: with length 10, both -1 and 11 become 10.
  position_ = position < 0 || position > length_ ? length_ : static_cast<uint32_t>(position);
  return true;
}

bool StringMemoryMechanism::Close() {
  data_ = MORVstring();
  length_ = 0;
  position_ = 0;
  return true;
}
