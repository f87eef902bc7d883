#include "core/containers/StringMap.h"

#include <cstring>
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

namespace {

// The ASCII lower-case letters of four bytes made capitals, all at once.
uint32_t UpperWord(uint32_t w) {
  uint32_t low = w & 0x7F7F7F7Fu;
  uint32_t fromA = low + 0x1F1F1F1Fu;  // high bit where a byte is 'a' or above
  uint32_t pastZ = low + 0x05050505u;  // high bit where a byte is past 'z'
  uint32_t lower = fromA & ~pastZ & ~w & 0x80808080u;
  return w - (lower >> 2);
}

uint32_t WordAt(const uint8_t* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

uint8_t AsciiUpper(uint8_t b) { return b >= 'a' && b <= 'z' ? b - 32 : b; }

uint32_t SignedByte(uint32_t word, int k) {
  return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(word >> (8 * k))));
}

// b0 31^3 + b1 31^2 + b2 31 + b3 over the four bytes as unsigned values, the
// first byte lowest: two Horner steps run side by side in 16-bit lanes (a
// lane holds at most 255 * 32), then the two lanes join.
uint32_t WordPolynomial(uint32_t w) {
  uint32_t pairs = (w & 0x00FF00FFu) * 31u + ((w >> 8) & 0x00FF00FFu);
  return (pairs & 0xFFFFu) * 961u + (pairs >> 16);
}

// The same over the bytes as signed values: each byte from 0x80 up counts
// 256 less.
uint32_t SignedWordPolynomial(uint32_t w) {
  uint32_t value = WordPolynomial(w);
  uint32_t high = (w >> 7) & 0x01010101u;
  if (high) value -= WordPolynomial(high) << 8;
  return value;
}

bool SameIgnoringAsciiCase(const uint8_t* a, const uint8_t* b, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32_t x = WordAt(a + i), y = WordAt(b + i);
    if (x != y && UpperWord(x) != UpperWord(y)) return false;
  }
  for (; i < n; ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

// The same encoding, length and bytes: equal under any key comparison. Both
// texts are followed by four zero bytes, so whole words cover a short tail.
bool SameRecordText(const StringRecord* a, const StringRecord* b) {
  if (a == b) return true;
  if (!a || !b || a->length != b->length || a->mEncoding != b->mEncoding) return false;
  const uint8_t* x = a->Text();
  const uint8_t* y = b->Text();
  for (uint32_t i = 0; i < a->length; i += 4)
    if (WordAt(x + i) != WordAt(y + i)) return false;
  return true;
}

}  // namespace

// h = 31 h + b over the bytes as signed values, lower-case ASCII letters as
// capitals; four bytes make one step of 31^4 so the chain of products stays
// short.
uint32_t StringMap::Hash(const MORVstring& key) const {
  const uint8_t* text = key.DataPtr();
  size_t n = key.ByteLength(), i = 0;
  uint32_t h = 0;
  for (; i + 4 <= n; i += 4) {
    h = h * 923521u + SignedWordPolynomial(UpperWord(WordAt(text + i)));
  }
  for (; i < n; ++i) h = h * 31 + SignedByte(AsciiUpper(text[i]), 0);
  return h;
}

// Keys of one encoding (or unlabelled) compare by their bytes; others through
// the string comparison, which brings them to a common encoding first.
bool StringMap::Equal(const MORVstring& entryKey, const MORVstring& key) const {
  if (entryKey.Record() == key.Record()) return true;
  TextEncodingCode a = entryKey.Encoding(), b = key.Encoding();
  if (a != b && a != kEncodingUndetermined && b != kEncodingUndetermined)
    return entryKey.CompareNoCase(key) == 0;
  return entryKey.ByteLength() == key.ByteLength() &&
         SameIgnoringAsciiCase(entryKey.DataPtr(), key.DataPtr(), key.ByteLength());
}

void StringMap::Set(const MORVstring& key, uint32_t value) {
  if (!buckets_) {
    buckets_ = new (std::nothrow) StringMapEntry*[bucketCount_]();
    if (!buckets_) return;
  }
  uint32_t hash = Hash(key);
  StringMapEntry** bucket = BucketOf(hash);
  for (StringMapEntry* entry = *bucket; entry; entry = entry->nextInBucket) {
    if (entry->hash == hash && Equal(entry->key, key)) {
      entry->value = value;
      return;
    }
  }
  auto* entry = new (std::nothrow) StringMapEntry{*bucket, nullptr, key, value, hash};
  if (!entry) return;
  *bucket = entry;
  (tail_ ? tail_->nextInOrder : head_) = entry;
  tail_ = entry;
  if (++entryCount_ > bucketCount_ * 3 / 4) Resize(bucketCount_ * 2);
}

bool StringMap::Lookup(const MORVstring& key, uint32_t* value) const {
  if (!buckets_) return false;
  uint32_t hash = Hash(key);
  for (StringMapEntry* entry = *BucketOf(hash); entry; entry = entry->nextInBucket) {
    if (entry->hash == hash &&
        (SameRecordText(entry->key.Record(), key.Record()) || Equal(entry->key, key))) {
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
  uint32_t hash = Hash(key);
  for (StringMapEntry** link = BucketOf(hash); *link; link = &(*link)->nextInBucket) {
    if ((*link)->hash == hash && Equal((*link)->key, key)) {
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
    StringMapEntry** bucket = BucketOf(entry->hash);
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
