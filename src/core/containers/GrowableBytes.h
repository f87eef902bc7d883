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

// A byte buffer for text engines that must not throw: a failed growth sets a
// flag and drops the write, so callers check Failed() once. The first bytes
// live in the object itself, so a short text (a number, a field) costs no heap
// call; longer ones move to the C heap.
class GrowableBytes {
 public:
  GrowableBytes() = default;
  GrowableBytes(const GrowableBytes&) = delete;
  GrowableBytes& operator=(const GrowableBytes&) = delete;
  ~GrowableBytes() {
    if (!OnHeap()) return;
    QV_MARK_CONTAINER(data_, capacity_, length_, capacity_);
    free(data_);
  }

  bool Reserve(size_t capacity) {
    if (capacity <= capacity_) return true;
    if (!OnHeap()) return MoveToHeap(capacity);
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
  // Short appends, the engines' usual ones, copy inline.
  void Append(const void* bytes, size_t n) {
    if (n == 0 || !Grow(n)) return;
    uint8_t* to = data_ + length_;
    SetLength(length_ + n);
    if (n > 16) {
      memcpy(to, bytes, n);
      return;
    }
    for (size_t i = 0; i < n; ++i) to[i] = static_cast<const uint8_t*>(bytes)[i];
  }
  void Append(uint8_t byte) {
    if (!Grow(1)) return;
    SetLength(length_ + 1);
    data_[length_ - 1] = byte;
  }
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
  // Removes the first n bytes.
  void DropFront(size_t n) {
    memmove(data_, data_ + n, length_ - n);
    SetLength(length_ - n);
  }
  // Empty again, with the heap block given back and a failed growth forgotten,
  // for a buffer that outgrew what memory holds and serves on.
  void Reset() {
    if (OnHeap()) {
      QV_MARK_CONTAINER(data_, capacity_, length_, capacity_);
      free(data_);
    }
    data_ = inline_;
    length_ = 0;
    capacity_ = kInlineBytes;
    failed_ = false;
  }

  const uint8_t* Data() const { return data_; }
  uint8_t* Data() { return data_; }
  size_t Length() const { return length_; }
  bool Failed() const { return failed_; }
  uint8_t operator[](size_t i) const { return data_[i]; }
  uint8_t Last() const { return data_[length_ - 1]; }

 private:
  static constexpr size_t kInlineBytes = 64;

  bool OnHeap() const { return data_ != inline_; }
  // Only heap bytes are marked: the sanitizer's container marks need a block
  // of their own.
  void SetLength(size_t length) {
    if (OnHeap()) QV_MARK_CONTAINER(data_, capacity_, length_, length);
    length_ = length;
  }
  bool MoveToHeap(size_t capacity) {
    auto* heap = static_cast<uint8_t*>(malloc(capacity));
    if (!heap) {
      failed_ = true;
      return false;
    }
    memcpy(heap, inline_, length_);
    data_ = heap;
    capacity_ = capacity;
    QV_MARK_CONTAINER(data_, capacity_, capacity_, length_);
    return true;
  }
  bool Grow(size_t n) {
    if (failed_) return false;
    // A count near the top of the address space would wrap the sums below.
    if (n > SIZE_MAX / 2 - length_) {
      failed_ = true;
      return false;
    }
    if (length_ + n <= capacity_) return true;
    size_t wanted = capacity_ * 2 > length_ + n ? capacity_ * 2 : length_ + n + 32;
    return Reserve(wanted);
  }

  uint8_t inline_[kInlineBytes];
  uint8_t* data_ = inline_;
  size_t length_ = 0;
  size_t capacity_ = kInlineBytes;
  bool failed_ = false;
};
