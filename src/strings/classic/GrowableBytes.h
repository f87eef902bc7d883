#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Under the address sanitizer the bytes between the length and the capacity
// are marked unreadable, so a read past the text is caught even inside the buffer.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define QV_MARK_CONTAINER(data, capacity, oldLength, newLength)                  \
  (data ? __sanitizer_annotate_contiguous_container(data, data + capacity,      \
                                                    data + oldLength, data + newLength) \
        : void())
#endif
#endif
#ifndef QV_MARK_CONTAINER
#define QV_MARK_CONTAINER(data, capacity, oldLength, newLength) ((void)0)
#endif

// A byte buffer on the C heap for text engines that must not throw: a failed
// growth sets a flag and drops the write, so callers check Failed() once.
class GrowableBytes {
 public:
  GrowableBytes() = default;
  GrowableBytes(const GrowableBytes&) = delete;
  GrowableBytes& operator=(const GrowableBytes&) = delete;
  ~GrowableBytes() {
    QV_MARK_CONTAINER(data_, capacity_, length_, capacity_);
    free(data_);
  }

  bool Reserve(size_t capacity) {
    if (capacity <= capacity_) return true;
    QV_MARK_CONTAINER(data_, capacity_, length_, capacity_);
    void* grown = realloc(data_, capacity);
    if (!grown) {
      failed_ = true;
      QV_MARK_CONTAINER(data_, capacity_, capacity_, length_);
      return false;
    }
    data_ = static_cast<uint8_t*>(grown);
    capacity_ = capacity;
    QV_MARK_CONTAINER(data_, capacity_, capacity_, length_);
    return true;
  }
  void Append(const void* bytes, size_t n) {
    if (n == 0 || !Grow(n)) return;
    SetLength(length_ + n);
    memcpy(data_ + length_ - n, bytes, n);
  }
  void Append(uint8_t byte) { Append(&byte, 1); }
  void Append(const char* text) { Append(text, strlen(text)); }
  // n writable bytes at the end, counted as written; null when growth failed.
  uint8_t* Extend(size_t n) {
    if (!Grow(n)) return nullptr;
    SetLength(length_ + n);
    return data_ + length_ - n;
  }
  void Truncate(size_t length) {
    if (length < length_) SetLength(length);
  }
  void Erase(size_t at) {
    memmove(data_ + at, data_ + at + 1, length_ - at - 1);
    SetLength(length_ - 1);
  }
  void Clear() { SetLength(0); }

  const uint8_t* Data() const { return data_; }
  uint8_t* Data() { return data_; }
  size_t Length() const { return length_; }
  bool Failed() const { return failed_; }
  uint8_t operator[](size_t i) const { return data_[i]; }
  uint8_t Last() const { return data_[length_ - 1]; }

 private:
  void SetLength(size_t length) {
    QV_MARK_CONTAINER(data_, capacity_, length_, length);
    length_ = length;
  }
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
