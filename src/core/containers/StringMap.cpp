#include "core/containers/StringMap.h"

#include <new>

#include "core/exceptions/Assert.h"

StringMap::~StringMap() {
  // Iterators that outlive the map are left with nothing to walk.
  for (StringMapIterator* it = iterators_; it; it = it->next_) {
    it->map_ = nullptr;
    it->current_ = nullptr;
  }
  for (StringMapEntry* entry = head_; entry;) {
    StringMapEntry* next = entry->nextInOrder;
    delete entry;
    entry = next;
  }
  delete[] buckets_;
}

uint32_t StringMap::Hash(const MORVstring& key) const {
  uint32_t h = 0;
  const uint8_t* text = key.DataPtr();
  for (uint32_t i = 0; i < key.ByteLength(); ++i) {
    int8_t b = static_cast<int8_t>(text[i]);
    if (b >= 'a' && b <= 'z') b = static_cast<int8_t>(b - 32);
    h = h * 31 + static_cast<uint32_t>(static_cast<int32_t>(b));
  }
  return h % bucketCount_;
}

bool StringMap::Equal(const MORVstring& entryKey, const MORVstring& key) const {
  return entryKey.CompareNoCase(key) == 0;
}

void StringMap::Set(const MORVstring& key, uint32_t value) {
  if (!buckets_) {
    buckets_ = new (std::nothrow) StringMapEntry*[bucketCount_]();
    if (!buckets_) return;
  }
  StringMapEntry** bucket = BucketOf(key);
  for (StringMapEntry* entry = *bucket; entry; entry = entry->nextInBucket) {
    if (Equal(entry->key, key)) {
      entry->value = value;
      return;
    }
  }
  auto* entry = new (std::nothrow) StringMapEntry{*bucket, nullptr, key, value};
  if (!entry) return;
  *bucket = entry;
  (tail_ ? tail_->nextInOrder : head_) = entry;
  tail_ = entry;
  if (++entryCount_ > bucketCount_ * 3 / 4) Resize(bucketCount_ * 2);
}

bool StringMap::Lookup(const MORVstring& key, uint32_t* value) const {
  if (!buckets_) return false;
  for (StringMapEntry* entry = *BucketOf(key); entry; entry = entry->nextInBucket) {
    if (Equal(entry->key, key)) {
      if (value) *value = entry->value;
      return true;
    }
  }
  return false;
}

void StringMap::UnlinkFromOrder(StringMapEntry* entry) {
  StringMapEntry* previous = nullptr;
  for (StringMapEntry* e = head_; e != entry; e = e->nextInOrder) previous = e;
  (previous ? previous->nextInOrder : head_) = entry->nextInOrder;
  if (tail_ == entry) tail_ = previous;
}

void StringMap::Remove(const MORVstring& key) {
  if (!buckets_) return;
  StringMapEntry* found = nullptr;
  for (StringMapEntry** link = BucketOf(key); *link; link = &(*link)->nextInBucket) {
    if (Equal((*link)->key, key)) {
      found = *link;
      *link = found->nextInBucket;
      break;
    }
  }
  bool foundInHash = found != nullptr, foundInOrder = false;
  for (StringMapEntry* e = head_; e && found; e = e->nextInOrder)
    if (e == found) foundInOrder = true;
  if (!QV_CHECK(foundInHash == foundInOrder) || !found) return;
  // An iterator standing on the entry moves on to its successor.
  for (StringMapIterator* it = iterators_; it; it = it->next_) {
    if (it->current_ != found) continue;
    it->current_ = found->nextInOrder;
    it->started_ = false;
  }
  UnlinkFromOrder(found);
  delete found;
  --entryCount_;
}

void StringMap::Resize(uint32_t newSize) {
  if (newSize == bucketCount_) return;
  if (!QV_CHECK(newSize > 0)) return;
  StringMapEntry** buckets = nullptr;
  if (buckets_) {
    buckets = new (std::nothrow) StringMapEntry*[newSize]();
    if (!buckets) return;
  }
  delete[] buckets_;
  buckets_ = buckets;
  bucketCount_ = newSize;
  if (!buckets_) return;
  for (StringMapEntry* entry = head_; entry; entry = entry->nextInOrder) {
    StringMapEntry** bucket = BucketOf(entry->key);
    entry->nextInBucket = *bucket;
    *bucket = entry;
  }
}

StringMapIterator::StringMapIterator(StringMap* map) : map_(map) {
  if (!QV_CHECK(map)) return;
  next_ = map->iterators_;
  map->iterators_ = this;
  current_ = map->head_;
}

StringMapIterator::~StringMapIterator() {
  if (!map_) return;
  for (StringMapIterator** link = &map_->iterators_; *link; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      return;
    }
  }
}

const StringMapEntry* StringMapIterator::Next() {
  if (started_ && current_) current_ = current_->nextInOrder;
  started_ = true;
  return current_;
}

void StringMapIterator::RemoveCurrent() {
  if (!started_ || !current_ || !map_) return;
  MORVstring key = current_->key;
  current_ = current_->nextInOrder;
  started_ = false;
  map_->Remove(key);
}

StringMapIterator* StringMapNewIterator(StringMap* map) {
  return new (std::nothrow) StringMapIterator(map);
}

uint32_t StringMapValueOrZero(const StringMap& map, MORVstring key) {
  uint32_t value = 0;
  return map.Lookup(key, &value) ? value : 0;
}
