#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

class StringMapIterator;

struct StringMapEntry {
  StringMapEntry* nextInBucket;
  StringMapEntry* nextInOrder;
  MORVstring key;  // the entry holds one count
  uint32_t value;  // not owned by the map
  uint32_t hash;   // Hash(key), so a look-up reads only the keys whose hash matches
};

// A hash map from strings to 32-bit words that ignores ASCII case and keeps
// insertion order. It keeps its load at most three quarters by doubling.
class StringMap {
 public:
  static constexpr uint32_t kInitialBuckets = 256;

  StringMap() = default;
  StringMap(const StringMap&) = delete;
  StringMap& operator=(const StringMap&) = delete;
  virtual ~StringMap();
  // Any 32-bit hash; the map takes the bucket from it.
  virtual uint32_t Hash(const MORVstring& key) const;
  virtual bool Equal(const MORVstring& entryKey, const MORVstring& key) const;

  // An equal key keeps its place and takes the new value.
  void Set(const MORVstring& key, uint32_t value);
  bool Lookup(const MORVstring& key, uint32_t* value) const;
  void Remove(const MORVstring& key);
  void Resize(uint32_t newSize);

  uint32_t Count() const { return entryCount_; }
  uint32_t BucketCount() const { return bucketCount_; }
  const StringMapEntry* First() const { return head_; }

 private:
  friend class StringMapIterator;
  // The doubled counts are powers of two, whose remainder is a mask.
  StringMapEntry** BucketOf(uint32_t hash) const {
    uint32_t count = bucketCount_;
    return &buckets_[(count & (count - 1)) == 0 ? hash & (count - 1) : hash % count];
  }
  void UnlinkFromOrder(StringMapEntry* entry);

  uint32_t bucketCount_ = kInitialBuckets;
  uint32_t entryCount_ = 0;
  StringMapEntry** buckets_ = nullptr;  // made on the first insertion
  StringMapEntry* head_ = nullptr;
  StringMapEntry* tail_ = nullptr;
  StringMapIterator* iterators_ = nullptr;
};

// Walks a map in insertion order. Entries may be removed while it walks,
// through the iterator or the map; entries added after it passed the tail
// are not visited.
class StringMapIterator {
 public:
  explicit StringMapIterator(StringMap* map);
  StringMapIterator(const StringMapIterator&) = delete;
  StringMapIterator& operator=(const StringMapIterator&) = delete;
  virtual ~StringMapIterator();

  // The next entry, or null at the end.
  const StringMapEntry* Next();
  // Removes the entry Next returned last; Next then returns its successor.
  void RemoveCurrent();

 private:
  friend class StringMap;
  StringMap* map_;
  bool started_ = false;
  StringMapEntry* current_ = nullptr;
  StringMapIterator* next_ = nullptr;
  uint32_t reserved_ = 0;
};

StringMapIterator* StringMapNewIterator(StringMap* map);
// The value of a key taken over, or 0.
uint32_t StringMapValueOrZero(const StringMap& map, MORVstring key);
