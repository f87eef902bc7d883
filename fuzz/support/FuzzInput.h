#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>  // for the case lists the targets loop over
#include <sanitizer/asan_interface.h>

// For a target's own checking loops: their branches tell the fuzzer nothing
// new, and tracing every comparison in a loop over a whole text would cost
// most of a run. The address sanitizer still checks every read.
#define FUZZ_UNTRACED __attribute__((no_sanitize("coverage")))

// Number of assertion reports made so far in this process.
int32_t HostAssertReports();

// Splits a fuzzer input into parameters taken from its front and the bytes
// left. Taking past the end gives zeros, so every input is usable.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return static_cast<uint8_t>(Take(1)); }
  uint32_t Word() { return static_cast<uint32_t>(Take(4)); }
  int64_t Signed64() { return static_cast<int64_t>(Take(8)); }
  bool Flag() { return Byte() & 1; }
  // Any bit pattern, NaNs and infinities included.
  double Double() {
    uint64_t bits = Take(8);
    double value;
    memcpy(&value, &bits, sizeof value);
    return value;
  }

  // n bytes copied out at once, zeros past the end.
  void Bytes(uint8_t* out, size_t n) {
    size_t taken = n < size_ ? n : size_;
    if (taken) memcpy(out, data_, taken);
    if (n > taken) memset(out + taken, 0, n - taken);
    Skip(taken);
  }
  void Skip(size_t n) {
    if (n > size_) n = size_;
    data_ += n;
    size_ -= n;
  }

  const uint8_t* Rest() const { return data_; }
  size_t RestSize() const { return size_; }

 private:
  uint64_t Take(size_t n) {
    uint64_t value = 0;
    for (size_t i = 0; i < n && size_ > 0; ++i, ++data_, --size_) value |= uint64_t(*data_) << (8 * i);
    return value;
  }

  const uint8_t* data_;
  size_t size_;
};

// A heap copy of exactly `size` bytes, so the address sanitizer sees any read
// past the end of what the parser was given (the fuzzer's own buffer may be
// larger). Null-safe for size 0.
class ExactCopy {
 public:
  ExactCopy(const uint8_t* data, size_t size)
      : bytes_(static_cast<uint8_t*>(malloc(size ? size : 1))), size_(size) {
    if (size) memcpy(bytes_, data, size);
  }
  ~ExactCopy() { free(bytes_); }
  ExactCopy(const ExactCopy&) = delete;
  ExactCopy& operator=(const ExactCopy&) = delete;

  uint8_t* Data() const { return bytes_; }
  size_t Size() const { return size_; }
  const uint8_t* End() const { return bytes_ + size_; }

 private:
  uint8_t* bytes_;
  size_t size_;
};

// One heap block that holds copies of up to `capacity` bytes in turn, each
// at the block's start with the bytes after it poisoned: the sanitizer sees
// a read past either end of a copy as it would for an ExactCopy, for the cost
// of the copy alone where a run makes many of them.
class ExactWindow {
 public:
  explicit ExactWindow(size_t capacity)
      : block_(static_cast<uint8_t*>(malloc(capacity ? capacity : 1))), capacity_(capacity) {}
  ~ExactWindow() {
    ASAN_UNPOISON_MEMORY_REGION(block_, capacity_);
    free(block_);
  }
  ExactWindow(const ExactWindow&) = delete;
  ExactWindow& operator=(const ExactWindow&) = delete;

  // The copy of n bytes (at most the capacity), valid until the next one.
  uint8_t* Hold(const void* bytes, size_t n) {
    ASAN_UNPOISON_MEMORY_REGION(block_, capacity_);
    if (n) memcpy(block_, bytes, n);
    ASAN_POISON_MEMORY_REGION(block_ + n, capacity_ - n);
    return block_;
  }

 private:
  uint8_t* block_;
  size_t capacity_;
};

// Stops the run with a message when a parser breaks a promise of its interface.
#define FUZZ_EXPECT(condition)                                                  \
  do {                                                                          \
    if (!(condition)) {                                                         \
      fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      abort();                                                                  \
    }                                                                           \
  } while (0)
