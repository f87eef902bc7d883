#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

// Bytes read ahead of a reader, in one malloc block that grows by half again
// and reports when memory runs out instead of ending the process.
class ReadAheadBytes {
 public:
  ReadAheadBytes() = default;
  ReadAheadBytes(const ReadAheadBytes&) = delete;
  ReadAheadBytes& operator=(const ReadAheadBytes&) = delete;
  ~ReadAheadBytes() { std::free(data_); }

  uint8_t* Data() { return data_; }
  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Clear() { size_ = 0; }
  // Gives the block back, for after a reader held more than it could use.
  void Release() {
    std::free(std::exchange(data_, nullptr));
    size_ = capacity_ = 0;
  }
  void DropFront(size_t count) {
    std::memmove(data_, data_ + count, size_ - count);
    size_ -= count;
  }
  // Adds count unset bytes at the end; false, changing nothing, when they
  // cannot be had.
  bool Extend(size_t count) {
    if (count > SIZE_MAX - size_) return false;
    size_t wanted = size_ + count;
    if (wanted > capacity_ && !Reserve(wanted)) return false;
    size_ = wanted;
    return true;
  }
  void Shrink(size_t size) { size_ = size; }

 private:
  bool Reserve(size_t wanted) {
    size_t grown = capacity_ + capacity_ / 2;
    size_t capacity = grown > wanted && grown > capacity_ ? grown : wanted;
    auto* data = static_cast<uint8_t*>(std::realloc(data_, capacity));
    if (!data) return false;
    data_ = data;
    capacity_ = capacity;
    return true;
  }

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};
