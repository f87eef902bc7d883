#include "strings/classic/StringRecord.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/memory/SmallBlocks.h"
#include "strings/classic/StringDerivations.h"

const uint8_t kEmptyRecordText[4] = {};

namespace {
// The one record allowed to grow in place, and its block size. Only records
// made here qualify: records of compiled code may live outside the heap. The
// record also carries its block size, stamped in its reserved word, so that a
// block freed by a second copy of this code (white-box tests link one) and
// reused at the same address is never taken for it.
struct RoomyRecord {
  StringRecord* record = nullptr;
  size_t blockSize = 0;
} gRoomy;

uint32_t RoomStamp(size_t blockSize) { return static_cast<uint32_t>(blockSize) ^ 0x524F4F4Du; }

size_t RoomFor(size_t length) { return length + length / 2 + kStringRecordOverhead; }

void PlaceBuffer(StringRecord* record) {
  record->buffer = reinterpret_cast<uint8_t*>(record) + kStringTextOffset - 1;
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
  gRoomy = {record, RoomFor(n)};
  record->reserved = RoomStamp(gRoomy.blockSize);
  return record;
}

StringRecord* StringRecordReserve(StringRecord* record, uint32_t extra) {
  if (!record || record != gRoomy.record || record->usageCount != 1) return nullptr;
  if (record->reserved != RoomStamp(gRoomy.blockSize)) return nullptr;
  size_t needed = size_t(record->length) + extra + kStringRecordOverhead;
  if (extra > UINT32_MAX / 2 - record->length) return nullptr;
  if (needed <= gRoomy.blockSize) return record;
  size_t grown = RoomFor(needed);
  auto* moved = static_cast<StringRecord*>(SmallBlockRealloc(record, grown));
  if (!moved) return nullptr;
  PlaceBuffer(moved);
  gRoomy = {moved, grown};
  moved->reserved = RoomStamp(grown);
  return moved;
}

void StringRecordSetLength(StringRecord* record, uint32_t length) {
  record->length = length;
  record->buffer[0] = SaturatedLengthByte(length);
  std::memset(record->Text() + length, 0, 4);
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
  if (record == gRoomy.record) gRoomy = {};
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
