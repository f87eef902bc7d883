#pragma once
#include <cstdint>

// An ordered map from byte strings (compared byte by byte) to pointers, for
// caches that live for the process. Allocation failures are reported by
// Insert returning false; nothing throws.
class ByteKeyMap {
 public:
  ByteKeyMap() = default;
  ~ByteKeyMap();
  ByteKeyMap(const ByteKeyMap&) = delete;
  ByteKeyMap& operator=(const ByteKeyMap&) = delete;

  // True when the key is present; its value (possibly null) goes to *value.
  bool Find(const uint8_t* key, uint32_t length, void** value) const;
  bool Insert(const uint8_t* key, uint32_t length, void* value);
  uint32_t Count() const { return count_; }

 private:
  struct Entry {
    uint8_t* key;
    uint32_t length;
    void* value;
  };
  // The first index whose key is not less than the given one.
  uint32_t LowerBound(const uint8_t* key, uint32_t length) const;

  Entry* entries_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};
