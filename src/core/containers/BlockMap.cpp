/*
 * Keeps the list of block entries of a volume and converts it to and from its big-endian record.
 * The map owns its heap-allocated entries. Every way of adding one passes through NoteAppended,
 * which tells IndexOf whether it may still search by halves. The free count follows each change of
 * owner, while the change count starts again from zero after a record is loaded.
 */
#include "core/containers/BlockMap.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr uint8_t kTag[4] = {'B', 'M', 'a', 'p'};
constexpr size_t kHeaderSize = 8;
constexpr size_t kEntrySize = 12;

uint32_t ReadBigEndian(const uint8_t* at) {
  // Widening before the shift matters: a plain byte of 0x80 or more would become an int and reach
  // its sign bit at 24. The bytes 00 00 01 02 give 258.
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// Returns the position after the word, so that calls can be chained.
uint8_t* WriteBigEndian(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 24);
  at[1] = static_cast<uint8_t>(value >> 16);
  at[2] = static_cast<uint8_t>(value >> 8);
  at[3] = static_cast<uint8_t>(value);
  return at + 4;
}

}  // namespace

void BlockMap::SetEntry(uint32_t block, uint32_t owner, uint32_t mark) {
  int32_t index = IndexOf(block);
  if (index >= 0) SetEntryAt(static_cast<uint32_t>(index), owner, mark);
}

void BlockMap::SetEntryAt(uint32_t index, uint32_t owner, uint32_t mark) {
  if (index >= entries_.Count()) return;
  Entry* entry = entries_[index];
  // Only a real change between used and free moves the free count.
  if (entry->owner != 0 && owner == 0) ++freeCount_;
  if (entry->owner == 0 && owner != 0) --freeCount_;
  entry->owner = owner;
  // The all-ones mark keeps the old one, so that value cannot be stored from here.
  if (mark != kUnchangedMark) entry->mark = mark;
  ++changeCount_;
}

bool BlockMap::Append(uint32_t block, uint32_t owner, uint32_t mark) {
  auto* entry = new (std::nothrow) Entry{block, owner, mark};
  // Either the entry or room in the vector may be refused; both end here with the counts
  // untouched, and deleting null does nothing.
  if (!entry || !entries_.Append(entry)) {
    delete entry;
    return false;
  }
  NoteAppended(block);
  if (owner == 0) ++freeCount_;
  ++changeCount_;
  return true;
}

// Must run after the entry is in the vector, since it compares with the one before it. Equal
// neighbours still count as rising: 3, 7, 7 keeps the flag, a following 5 drops it until Clear.
void BlockMap::NoteAppended(uint32_t block) {
  uint32_t count = entries_.Count();
  if (count > 1 && entries_[count - 2]->block > block) rising_ = false;
}

int32_t BlockMap::IndexOf(uint32_t block) const {
  uint32_t count = entries_.Count();
  if (!rising_) {
    for (uint32_t i = 0; i < count; ++i)
      if (entries_[i]->block == block) return static_cast<int32_t>(i);
    return -1;
  }
  uint32_t low = 0, high = count;  // the first entry not below the block
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    // An equal block moves high, not low, so duplicates end at the first. For 7 in 3, 7, 7, 9 the
    // middles are 2, 1 and 0, and low stops at 1.
    if (entries_[middle]->block < block)
      low = middle + 1;
    else
      high = middle;
  }
  return low < count && entries_[low]->block == block ? static_cast<int32_t>(low) : -1;
}

// Owner 0 finds free blocks; passing the last result plus one continues the search.
int32_t BlockMap::Find(uint32_t owner, uint32_t* block, uint32_t start) const {
  for (uint32_t i = start, count = entries_.Count(); i < count; ++i) {
    const Entry* entry = entries_[i];
    if (entry->owner != owner || entry->mark != 0) continue;
    *block = entry->block;
    return static_cast<int32_t>(i);
  }
  *block = 0xFFFFFFFFu;
  return -1;
}

uint32_t BlockMap::Serialize(uint8_t** record) const {
  *record = nullptr;
  // Computed in 64 bits so the limit test sees the true size: two entries take 8 + 24 = 32 bytes,
  // an empty map 8.
  uint64_t length = kHeaderSize + uint64_t{kEntrySize} * entries_.Count();
  if (length > UINT32_MAX) return 0;
  auto* bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
  if (!bytes) return 0;
  std::memcpy(bytes, kTag, sizeof kTag);
  uint8_t* at = WriteBigEndian(bytes + 4, entries_.Count());
  for (uint32_t i = 0; i < entries_.Count(); ++i) {
    at = WriteBigEndian(at, entries_[i]->block);
    at = WriteBigEndian(at, entries_[i]->owner);
    at = WriteBigEndian(at, entries_[i]->mark);
  }
  *record = bytes;
  return static_cast<uint32_t>(length);
}

bool BlockMap::Deserialize(const uint8_t* record, size_t length) {
  if (!record || length < kHeaderSize || std::memcmp(record, kTag, sizeof kTag) != 0)
    return false;
  uint32_t count = ReadBigEndian(record + 4);
  // Dividing the space instead of multiplying the count avoids overflow. A length of 32 has room
  // for (32 - 8) / 12 = 2 entries; bytes beyond the counted entries are ignored.
  if (count > (length - kHeaderSize) / kEntrySize) return false;
  if (!AppendEntries(record + kHeaderSize, count)) return false;
  changeCount_ = 0;
  return true;
}

// All or nothing: a failed allocation takes back what it added.
bool BlockMap::AppendEntries(const uint8_t* words, uint32_t count) {
  uint32_t before = entries_.Count();
  // Room for the whole record is obtained first, so the appends below need no growth.
  if (uint64_t{before} + count > UINT32_MAX / sizeof(Entry*) ||
      (before + count > entries_.Capacity() && !entries_.SetCapacity(before + count)))
    return false;
  for (uint32_t i = 0; i < count; ++i, words += kEntrySize) {
    auto* entry = new (std::nothrow)
        Entry{ReadBigEndian(words), ReadBigEndian(words + 4), ReadBigEndian(words + 8)};
    if (!entry) {
      while (entries_.Count() > before) delete entries_.PopBack();
      return false;
    }
    entries_.Append(entry);
    NoteAppended(entry->block);
  }
  // Free entries are counted only once all are in, so the rollback above has no count to restore.
  for (uint32_t i = before; i < entries_.Count(); ++i)
    if (entries_[i]->owner == 0) ++freeCount_;
  return true;
}

void BlockMap::Clear() {
  while (entries_.Count() > 0) {
    uint32_t last = entries_.Count() - 1;
    delete entries_[last];
    entries_.RemoveAt(last);
  }
  entries_.SetCapacity(0);
  freeCount_ = 0;
  rising_ = true;
}
