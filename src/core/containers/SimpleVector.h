#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>

#include "core/exceptions/Assert.h"

// A growable vector with an explicit growth step (0: grow by the current
// capacity), at least 16 elements at a time; it gives storage back when more
// than two steps stand empty. Storage comes from the C heap.
template <typename T>
class SimpleVector {
 public:
  explicit SimpleVector(uint32_t growthStep = 0) : mGrowth(growthStep) {}
  SimpleVector(const SimpleVector& other) : mGrowth(0) { *this = other; }
  ~SimpleVector() { Release(); }

  SimpleVector& operator=(const SimpleVector& other) {
    if (this == &other) return *this;
    Release();
    mGrowth = other.mGrowth;
    if (other.mCapacity == 0) return *this;
    mBuf = NewStorage(other.mCapacity);
    if (!QV_CHECK(mBuf)) return *this;
    mCapacity = other.mCapacity;
    mCount = other.mCount;
    for (uint32_t i = 0; i < mCount; ++i) mBuf[i] = other.mBuf[i];
    return *this;
  }

  uint32_t Count() const { return mCount; }
  uint32_t Capacity() const { return mCapacity; }
  uint32_t GrowthStep() const { return mGrowth; }

  // For writing: the count grows to cover the index.
  T* At(uint32_t index) {
    if (!QV_CHECK_TEXT(index < mCapacity, "0") && !SetCapacity(index + 1)) return nullptr;
    if (index >= mCount) mCount = index + 1;
    return &mBuf[index];
  }

  // For reading: the count is not changed.
  const T* Get(uint32_t index) const {
    if (!QV_CHECK_TEXT(index < mCapacity, "0")) return nullptr;
    return &mBuf[index];
  }
  T& operator[](uint32_t index) { return mBuf[index]; }
  const T& operator[](uint32_t index) const { return mBuf[index]; }

  bool Append(const T& element) {
    while (mCount >= mCapacity) {
      uint32_t step = mGrowth ? mGrowth : mCapacity;
      if (!SetCapacity(mCapacity + (step < kMinimumGrowth ? kMinimumGrowth : step))) return false;
    }
    mBuf[mCount++] = element;
    return true;
  }

  // False when the storage cannot be had; the vector is then unchanged.
  bool SetCapacity(uint32_t n) {
    if (n == mCapacity) return true;
    T* storage = n ? NewStorage(n) : nullptr;
    if (n && !storage) return false;
    uint32_t kept = mCount < n ? mCount : n;
    for (uint32_t i = 0; i < kept; ++i) storage[i] = mBuf[i];
    FreeStorage(mBuf, mCapacity);
    mBuf = storage;
    mCapacity = n;
    mCount = kept;
    return true;
  }

  // Later elements move up; an index past the count is reported and appends.
  bool InsertAt(uint32_t index, const T& element) {
    if (!QV_CHECK(index <= mCount)) index = mCount;
    if (!Append(element)) return false;
    for (uint32_t i = mCount - 1; i > index; --i) mBuf[i] = mBuf[i - 1];
    mBuf[index] = element;
    return true;
  }

  void RemoveAt(uint32_t index) {
    if (!QV_CHECK(index < mCount)) return;
    for (uint32_t i = index + 1; i < mCount; ++i) mBuf[i - 1] = mBuf[i];
    mBuf[--mCount] = T();
    Shrink();
  }

  // Keeps the first `count` elements and gives storage back as RemoveAt does.
  void Truncate(uint32_t count) {
    if (count >= mCount) return;
    for (uint32_t i = count; i < mCount; ++i) mBuf[i] = T();
    mCount = count;
    Shrink();
  }

  T PopBack() {
    if (!QV_CHECK_TEXT(mCount > 0 && mCount <= mCapacity, "0")) return T();
    T last = mBuf[--mCount];
    mBuf[mCount] = T();
    return last;
  }

 private:
  static constexpr uint32_t kMinimumGrowth = 16;

  void Shrink() {
    uint32_t empty = mCapacity - mCount;
    if (mGrowth > 0 && empty > 2 * mGrowth)
      SetCapacity((mCount / mGrowth + 1) * mGrowth);
    else if (mGrowth == 0 && empty > 2 * mCount)
      SetCapacity((mCount / kMinimumGrowth + 1) * kMinimumGrowth);
  }

  static T* NewStorage(uint32_t n) {
    if (n > UINT32_MAX / sizeof(T)) return nullptr;
    T* storage = static_cast<T*>(std::malloc(sizeof(T) * n));
    if (storage)
      for (uint32_t i = 0; i < n; ++i) new (&storage[i]) T();
    return storage;
  }

  static void FreeStorage(T* storage, uint32_t n) {
    if (!storage) return;
    for (uint32_t i = 0; i < n; ++i) storage[i].~T();
    std::free(storage);
  }

  void Release() {
    FreeStorage(mBuf, mCapacity);
    mBuf = nullptr;
    mCount = mCapacity = 0;
  }

  uint32_t mGrowth;
  T* mBuf = nullptr;
  uint32_t mCount = 0;
  uint32_t mCapacity = 0;
};
// Other code lays out {growth step, data, count, capacity} itself.
static_assert(sizeof(void*) != 4 || sizeof(SimpleVector<void*>) == 16);
