#pragma once
#include <cstdint>

// A map from 32-bit keys to 32-bit values over a fixed table of 1024 buckets
// kept inside the object; it never rehashes and keeps insertion order.
class IntHashMap {
 public:
  static constexpr uint32_t kBucketCount = 1024;

  IntHashMap() = default;
  IntHashMap(const IntHashMap&) = delete;
  IntHashMap& operator=(const IntHashMap&) = delete;
  virtual ~IntHashMap();

  static uint32_t BucketOf(uint32_t key) {
    return (((key >> 8) & 0xFF) | ((key & 3) << 8)) ^ ((key >> 16) & 0x3FF);
  }

  // False only when a new entry could not be allocated.
  bool Set(uint32_t key, uint32_t value);
  bool Get(uint32_t key, uint32_t* value) const;

 private:
  struct Entry {
    Entry* nextInBucket;
    Entry* nextInOrder;
    uint32_t key;
    uint32_t value;
  };
  Entry* Find(uint32_t key) const;

  Entry* buckets_[kBucketCount] = {};
  Entry* head_ = nullptr;
  Entry* tail_ = nullptr;
};
