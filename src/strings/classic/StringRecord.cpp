#include "strings/classic/StringRecord.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/memory/SmallBlocks.h"
#include "strings/classic/StringDerivations.h"

const uint8_t kEmptyRecordText[4] = {};

// Only records made here qualify: records of compiled code may live outside
// the heap.
StringRoomyRecord gStringRoomyRecord = {nullptr, 0, 0, 0};

namespace {

size_t RoomFor(size_t length) { return length + length / 2 + kStringRecordOverhead; }

// Makes the record the roomy one, its block blockSize bytes.
void MakeRoomy(StringRecord* record, size_t blockSize) {
  gStringRoomyRecord = {record, blockSize, StringRoomStamp(blockSize),
                        static_cast<uint32_t>(blockSize - kStringRecordOverhead)};
  record->reserved = gStringRoomyRecord.stamp;
}

void PlaceBuffer(StringRecord* record) {
  record->buffer = reinterpret_cast<uint8_t*>(record) + kStringTextOffset - 1;
}

// The record's block grown to blockSize bytes: where it lies when the heap
// allows, else moved with only the header and the used bytes copied (a
// reallocation would copy the whole old block, under Wine's heap a byte at a
// time).
StringRecord* Regrown(StringRecord* record, size_t blockSize) {
  if (SmallBlockGrowInPlace(record, blockSize)) return record;
  auto* moved = static_cast<StringRecord*>(SmallBlockAlloc(blockSize));
  if (!moved) return nullptr;
  std::memcpy(moved, record, kStringTextOffset + size_t(record->length) + 4);
  SmallBlockFree(record);
  return moved;
}

StringRecord* AllocBlock(uint32_t n, size_t blockSize) {
  if (n == 0 || n > UINT32_MAX / 2 - kStringRecordOverhead) return nullptr;
  auto* record = static_cast<StringRecord*>(SmallBlockAlloc(blockSize));
  if (!record) return nullptr;
  record->usageCount = 1;
  PlaceBuffer(record);
  record->variantBox = nullptr;
  record->mEncoding = kEncodingUndetermined;
  record->reserved = 0;
  StringRecordSetLength(record, n);
  return record;
}
}  // namespace

StringRecord* StringRecordAlloc(uint32_t n) { return AllocBlock(n, size_t(n) + kStringRecordOverhead); }

StringRecord* StringRecordAllocRoomy(uint32_t n) {
  StringRecord* record = AllocBlock(n, RoomFor(n));
  if (!record) return nullptr;
  MakeRoomy(record, RoomFor(n));
  return record;
}

StringRecord* StringRecordReserve(StringRecord* record, uint32_t extra) {
  if (StringRecordHasRoom(record, extra)) return record;
  if (!record || record != gStringRoomyRecord.record || record->usageCount != 1) return nullptr;
  if (record->reserved != gStringRoomyRecord.stamp) return nullptr;
  size_t needed = size_t(record->length) + extra + kStringRecordOverhead;
  if (extra > UINT32_MAX / 2 - record->length) return nullptr;
  size_t grown = RoomFor(needed);
  StringRecord* moved = Regrown(record, grown);
  if (!moved) return nullptr;
  PlaceBuffer(moved);
  MakeRoomy(moved, grown);
  return moved;
}

void StringRelease(StringRecord* record) {
  if (!record) return;
  // A count already at 0 means the block was over-released: keep it rather
  // than free it twice.
  if (record->usageCount == 0) {
    AssertFailed(__FILE__, __LINE__, "usageCount", "", "");
    return;
  }
  if (--record->usageCount != 0) return;
  if (record == gStringRoomyRecord.record) gStringRoomyRecord = {};
  SmallBlockFree(record);
}

StringRecord* StringRetain(StringRecord* record) {
  if (record) ++record->usageCount;
  return record;
}

QV_EXPORT void RuntimeLockString(StringRecord* record) { StringRetain(record); }

QV_EXPORT void RuntimeUnlockString(StringRecord* record) { StringRelease(record); }

QV_EXPORT void RuntimeLockUnlockStrings(StringRecord* newString, StringRecord* oldString) {
  if (newString == oldString) return;
  StringRetain(newString);
  StringRelease(oldString);
}

QV_EXPORT StringRecord* RuntimeAddString(StringRecord* a, StringRecord* b) {
  return StringConcat(MORVstring(a), MORVstring(b)).Detach();
}
