#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// A byte buffer on the C heap for text engines that must not throw: a failed
// growth sets a flag and drops the write, so callers check Failed() once.
class GrowableBytes {
 public:
  GrowableBytes() = default;
  GrowableBytes(const GrowableBytes&) = delete;
  GrowableBytes& operator=(const GrowableBytes&) = delete;
  ~GrowableBytes() { free(data_); }

  bool Reserve(size_t capacity) {
    if (capacity <= capacity_) return true;
    void* grown = realloc(data_, capacity);
    if (!grown) {
      failed_ = true;
      return false;
    }
    data_ = static_cast<uint8_t*>(grown);
    capacity_ = capacity;
    return true;
  }
  void Append(const void* bytes, size_t n) {
    if (n == 0 || !Grow(n)) return;
    memcpy(data_ + length_, bytes, n);
    length_ += n;
  }
  void Append(uint8_t byte) { Append(&byte, 1); }
  void Append(const char* text) { Append(text, strlen(text)); }
  // n writable bytes at the end, counted as written; null when growth failed.
  uint8_t* Extend(size_t n) {
    if (!Grow(n)) return nullptr;
    length_ += n;
    return data_ + length_ - n;
  }
  void Truncate(size_t length) {
    if (length < length_) length_ = length;
  }
  void Erase(size_t at) {
    memmove(data_ + at, data_ + at + 1, length_ - at - 1);
    --length_;
  }
  void Clear() { length_ = 0; }

  const uint8_t* Data() const { return data_; }
  uint8_t* Data() { return data_; }
  size_t Length() const { return length_; }
  bool Failed() const { return failed_; }
  uint8_t operator[](size_t i) const { return data_[i]; }
  uint8_t Last() const { return data_[length_ - 1]; }

 private:
  bool Grow(size_t n) {
    if (failed_) return false;
    if (length_ + n <= capacity_) return true;
    size_t wanted = capacity_ * 2 > length_ + n ? capacity_ * 2 : length_ + n + 32;
    return Reserve(wanted);
  }

  uint8_t* data_ = nullptr;
  size_t length_ = 0;
  size_t capacity_ = 0;
  bool failed_ = false;
};
