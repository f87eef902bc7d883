/*
 * Links each entry into two lists: its bucket's chain for lookup and one list in insertion order.
 * The destructor follows the second, reaching each entry once without scanning the buckets.
 */
#include "core/containers/IntHashMap.h"

#include <new>

IntHashMap::~IntHashMap() {
  for (Entry* entry = head_; entry;) {
    Entry* next = entry->nextInOrder;
    delete entry;
    entry = next;
  }
}

IntHashMap::Entry* IntHashMap::Find(uint32_t key) const {
  for (Entry* entry = buckets_[BucketOf(key)]; entry; entry = entry->nextInBucket)
    if (entry->key == key) return entry;
  return nullptr;
}

bool IntHashMap::Set(uint32_t key, uint32_t value) {
  if (Entry* entry = Find(key)) {
    entry->value = value;
    return true;
  }
  // A reference to the slot itself, so the assignment below makes the new entry the chain's front,
  // with the former front behind it.
  Entry*& bucket = buckets_[BucketOf(key)];
  auto* entry = new (std::nothrow) Entry{bucket, nullptr, key, value};
  if (!entry) return false;
  bucket = entry;
  (tail_ ? tail_->nextInOrder : head_) = entry;
  tail_ = entry;
  return true;
}

bool IntHashMap::Get(uint32_t key, uint32_t* value) const {
  Entry* entry = Find(key);
  if (entry) *value = entry->value;
  return entry != nullptr;
}
