#pragma once
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"

// Which owner uses each block of a virtual volume, stored in the volume as a
// big-endian "BMap" record. Plain C++ so that the reader builds for fuzzing.
class BlockMap {
 public:
  struct Entry {
    uint32_t block;
    uint32_t owner;  // 0: the block is free
    uint32_t mark;   // only entries with mark 0 are found
  };
  static constexpr uint32_t kUnchangedMark = 0xFFFFFFFFu;

  BlockMap() = default;
  BlockMap(const BlockMap&) = delete;
  BlockMap& operator=(const BlockMap&) = delete;
  ~BlockMap() { Clear(); }

  // Changes the first entry of that block; nothing when there is none.
  void SetEntry(uint32_t block, uint32_t owner, uint32_t mark);
  void SetEntryAt(uint32_t index, uint32_t owner, uint32_t mark);
  // Adds an entry at the end; false when memory ran out.
  bool Append(uint32_t block, uint32_t owner, uint32_t mark);
  // Index of the first entry of that block, or -1; a binary search while the
  // entries keep their blocks in rising order, as a volume lays them out.
  int32_t IndexOf(uint32_t block) const;
  // Index of the first entry from start on with that owner and mark 0, or -1
  // (block then all ones).
  int32_t Find(uint32_t owner, uint32_t* block, uint32_t start) const;
  // A new record from malloc for the caller to free; its length, 0 on failure.
  uint32_t Serialize(uint8_t** record) const;
  // Appends the record's entries; false and no change for a record that is
  // not a "BMap" record of at most length bytes.
  bool Deserialize(const uint8_t* record, size_t length);
  void Clear();

  uint32_t Count() const { return entries_.Count(); }
  const Entry& At(uint32_t index) const { return *entries_[index]; }
  uint32_t FreeCount() const { return freeCount_; }
  uint32_t ChangeCount() const { return changeCount_; }

 private:
  bool AppendEntries(const uint8_t* words, uint32_t count);
  void NoteAppended(uint32_t block);

  SimpleVector<Entry*> entries_{0};
  bool rising_ = true;  // blocks never fall from one entry to the next
  uint32_t freeCount_ = 0;
  uint32_t changeCount_ = 0;
};
