/*
 * Holds the entries in one array sorted by key, so lookups and inserts share the binary search in
 * LowerBound. The map owns a copy of each key, but the values stay the caller's and are not freed
 * here.
 */
#include "core/containers/ByteKeyMap.h"

#include <cstdlib>
#include <cstring>

namespace {

int CompareKeys(const uint8_t* a, uint32_t aLength, const uint8_t* b, uint32_t bLength) {
  int order = std::memcmp(a, b, aLength < bLength ? aLength : bLength);
  if (order != 0) return order;
  // When one key is the start of the other, the shorter sorts first: "ab" comes before "abc".
  return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

}  // namespace

ByteKeyMap::~ByteKeyMap() {
  for (uint32_t i = 0; i < count_; ++i) std::free(entries_[i].key);
  std::free(entries_);
}

uint32_t ByteKeyMap::LowerBound(const uint8_t* key, uint32_t length) const {
  uint32_t low = 0, high = count_;
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    if (CompareKeys(entries_[middle].key, entries_[middle].length, key, length) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool ByteKeyMap::Find(const uint8_t* key, uint32_t length, void** value) const {
  uint32_t at = LowerBound(key, length);
  if (at == count_ || CompareKeys(entries_[at].key, entries_[at].length, key, length) != 0)
    return false;
  *value = entries_[at].value;
  return true;
}

bool ByteKeyMap::Insert(const uint8_t* key, uint32_t length, void* value) {
  uint32_t at = LowerBound(key, length);
  if (at < count_ && CompareKeys(entries_[at].key, entries_[at].length, key, length) == 0) {
    // A present key keeps its place and its copy; only the value pointer is replaced.
    entries_[at].value = value;
    return true;
  }
  if (count_ == capacity_) {
    uint32_t capacity = capacity_ ? capacity_ * 2 : 8;
    // The result goes to a separate pointer because a failed realloc leaves the old block valid
    // and still in use.
    void* grown = std::realloc(entries_, capacity * sizeof(Entry));
    if (!grown) return false;
    entries_ = static_cast<Entry*>(grown);
    capacity_ = capacity;
  }
  // An empty key still asks for one byte, since malloc(0) may return null and would look like a
  // failure.
  uint8_t* copy = static_cast<uint8_t*>(std::malloc(length ? length : 1));
  if (!copy) return false;
  std::memcpy(copy, key, length);
  std::memmove(entries_ + at + 1, entries_ + at, (count_ - at) * sizeof(Entry));
  entries_[at] = {copy, length, value};
  ++count_;
  return true;
}
