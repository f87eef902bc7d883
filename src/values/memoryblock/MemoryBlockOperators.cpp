/*
 * Copies slices of a block into new blocks, converts between blocks and strings, and compares and
 * joins blocks. The slicing operators turn their arguments into a start and a length and leave the
 * nil check and the clipping to one shared copier. Slicing and string assignment raise for a nil
 * block; the other operators accept one.
 */
#include <cstdlib>
#include <cstring>

#include "core/exceptions/Raise.h"
#include "values/memoryblock/MemoryBlock.h"

// Byte ranges copied into new blocks, and the block operators.
namespace {

MemoryBlockFields* FieldsOrNull(RuntimeObject* block) {
  return block ? MemoryBlockFieldsOf(block) : nullptr;
}

// The size the program sees: -1 over foreign memory.
int32_t ReportedSize(const MemoryBlockFields* fields) {
  return fields->ownsData ? fields->size : -1;
}

int32_t StoredSize(RuntimeObject* block) { return block ? MemoryBlockFieldsOf(block)->size : 0; }

RuntimeObject* CopyRange(RuntimeObject* block, int32_t start, int32_t length) {
  if (!block) {
    RaiseNilObjectException();
    return nullptr;
  }
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  if (!fields->data) return nullptr;
  // A negative start uses up part of the length: start -2 with length 5 copies bytes 0 to 2.
  if (start < 0) {
    length += start;
    start = 0;
  }
  // Foreign memory is not clipped. Taking start from size, instead of adding length to start,
  // cannot overflow: size 10, start 8, length 5 copies 2 bytes.
  if (fields->ownsData) {
    if (start >= fields->size) return nullptr;
    if (length > fields->size - start) length = fields->size - start;
  }
  if (length < 1) return nullptr;
  return NewMemoryBlockWithBytes(fields->data + start, length, fields->littleEndian);
}

int32_t CompareBytes(const MemoryBlockFields* a, const MemoryBlockFields* b) {
  if (a->data == b->data) return 0;
  int32_t shorter = a->size < b->size ? a->size : b->size;
  for (int32_t i = 0; i < shorter; ++i)
    if (a->data[i] != b->data[i]) return int32_t{a->data[i]} - int32_t{b->data[i]};
  if (a->size == b->size) return 0;
  return a->size < b->size ? -1 : 1;
}

bool IsForeignPointer(const MemoryBlockFields* fields) {
  return fields && !fields->ownsData && fields->data;
}

}  // namespace

RuntimeObject* MemoryBlockLeftB(RuntimeObject* block, int32_t count) {
  MemoryBlockFields* fields = FieldsOrNull(block);
  if (fields && fields->ownsData && fields->size < 1) return nullptr;
  return CopyRange(block, 0, count);
}

RuntimeObject* MemoryBlockMidB3(RuntimeObject* block, int32_t start, int32_t length) {
  return CopyRange(block, start, length);
}

RuntimeObject* MemoryBlockMidB2(RuntimeObject* block, int32_t start) {
  MemoryBlockFields* fields = FieldsOrNull(block);
  // Over foreign memory the reported -1 makes the length end up below 1, so the result is null:
  // start 3 gives -4.
  return CopyRange(block, start, fields ? ReportedSize(fields) - start : 0);
}

RuntimeObject* MemoryBlockRightB(RuntimeObject* block, int32_t count) {
  MemoryBlockFields* fields = FieldsOrNull(block);
  int32_t size = fields ? ReportedSize(fields) : 0;
  // A count above the size gives a negative start, which the copier clips: size 10, count 15
  // starts at -5 and yields all 10 bytes.
  return CopyRange(block, size - count, count);
}

StringRecord* MemoryBlockToStringOperator(RuntimeObject* block) {
  MemoryBlockFields* fields = FieldsOrNull(block);
  if (!fields || !fields->data || fields->size <= 0) return nullptr;
  return MORVstring::FromBytes(fields->data, static_cast<uint32_t>(fields->size),
                               kEncodingUndetermined)
      .Detach();
}

void MemoryBlockFromStringOperator(RuntimeObject* block, StringRecord* s) {
  if (!block) return RaiseNilObjectException();
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  uint32_t length = RecordLength(s);
  // Allocated before the fields change, so a failed allocation leaves the block as it was. An
  // empty string stores a null pointer and size 0.
  uint8_t* data = length ? static_cast<uint8_t*>(std::malloc(length)) : nullptr;
  if (length && !data) return RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
  if (length) std::memcpy(data, RecordText(s), length);
  fields->data = data;
  fields->size = static_cast<int32_t>(length);
  fields->ownsData = true;
}

int32_t MemoryBlockCompareOperator(RuntimeObject* a, RuntimeObject* b) {
  if (a == b) return 0;
  MemoryBlockFields* fa = FieldsOrNull(a);
  MemoryBlockFields* fb = FieldsOrNull(b);
  // Nil sorts below a non-null foreign pointer. This must precede the size test, which would call
  // them equal when the stored size is 0 or less.
  if (!fb && IsForeignPointer(fa)) return 1;
  if (!fa && IsForeignPointer(fb)) return -1;
  int32_t sizeA = fa ? fa->size : 0, sizeB = fb ? fb->size : 0;
  if (sizeA <= 0 && sizeB <= 0) return 0;
  if (!fa) return -1;
  if (!fb) return 1;
  return CompareBytes(fa, fb);
}

RuntimeObject* MemoryBlockAddOperator(RuntimeObject* a, RuntimeObject* b) {
  // Added in 64 bits, so two large sizes cannot wrap before the range check; nil counts as 0
  // bytes.
  int64_t total = int64_t{StoredSize(a)} + StoredSize(b);
  if (total < 0 || total > INT32_MAX) return nullptr;
  RuntimeObject* sum = newMemoryBlock(static_cast<int32_t>(total));
  if (!sum) return nullptr;
  uint8_t* data = MemoryBlockFieldsOf(sum)->data;
  if (StoredSize(a) > 0) std::memcpy(data, MemoryBlockFieldsOf(a)->data, StoredSize(a));
  if (StoredSize(b) > 0)
    std::memcpy(data + StoredSize(a), MemoryBlockFieldsOf(b)->data, StoredSize(b));
  return sum;
}
