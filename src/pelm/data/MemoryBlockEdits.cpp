// Changing a MemoryBlock's bytes: joining, removing and assigning runs.
#include <cstdlib>
#include <cstring>

#include "core/exceptions/ExceptionData.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/data/PelmMemoryBlock.h"

namespace {

const char kAssignTooLong[] = "Amount to assign is greater than MemoryBlock size";
const char kOffsetTooLarge[] = "Offset is greater than MemoryBlock size";

// A run of bytes to put into a block.
struct Run {
  // Borrowed, never freed through the Run; may be null when count is 0.
  const uint8_t* bytes;
  uint32_t count;
};

// A null reason is allowed and is passed on as it is.
void RaiseOutOfBounds(const char* reason) { FrameRaise(&gOutOfBoundsExceptionDecl, reason); }

void RaiseUnsupported(const char* reason) { FrameRaise(UnsupportedOperationDecl(), reason); }

// Bytes the block does not own may be neither moved nor freed.
bool OwnsItsBytes(const MemoryBlockData& data) {
  if (data.ownsBytes) return true;
  FrameResult(UnsupportedForBorrowedBytes());
  return false;
}

// A new buffer holding the block's bytes with `run` put in at `offset`, in
// place of `removed` bytes there; the old bytes are freed.
void Splice(MemoryBlockData* data, uint32_t offset, uint32_t removed, Run run) {
  // Worked out in 64 bits so that a large sum cannot wrap before the limit is tested. Callers
  // guarantee that offset + removed lies within the block.
  uint64_t size = uint64_t(data->size) - removed + run.count;
  // Sizes are handed out as int32_t, so a block may not grow past that. This and a failed malloc
  // leave the block as it was.
  if (size > INT32_MAX) return FrameRaise(OutOfMemoryDecl(), nullptr);
  uint8_t* spliced = nullptr;
  if (size && !(spliced = static_cast<uint8_t*>(std::malloc(size_t(size)))))
    return FrameRaise(OutOfMemoryDecl(), nullptr);
  if (size) {
    // Three pieces: the head, the run, the tail. Removing 3 bytes at offset 4 from a block of 10
    // copies bytes 0 to 3, no run, then bytes 7 to 9, giving 7.
    std::memcpy(spliced, data->bytes, offset);
    std::memcpy(spliced + offset, run.bytes, run.count);
    std::memcpy(spliced + offset + run.count, data->bytes + offset + removed,
                data->size - offset - removed);
  }
  // Freed only after copying, because the run may point into these very bytes when a block is
  // joined to itself. If nothing is left, the block ends with a null pointer and size 0.
  std::free(data->bytes);
  data->bytes = spliced;
  data->size = uint32_t(size);
}

void Insert(MemoryBlockData* data, uint32_t offset, Run run) {
  // An empty run would reallocate the block for no change.
  if (run.count) Splice(data, offset, 0, run);
}

Run RunOf(const MemoryBlockData& data) { return {data.bytes, data.size}; }

Run RunOf(ArrayObject* bytes) { return {ByteArrayBytes(bytes), ByteArrayCount(bytes)}; }

// The block of an assigner's other block, or null after raising.
MemoryBlockData* AssignedFrom(RuntimeObject* other) {
  // Callers look up the other block before their own, so a Nil argument is reported first.
  if (FrameNilArgument(other, "Cannot assign a Nil MemoryBlock")) return nullptr;
  return MemoryBlockDataOf(other);
}

// The first count elements of an array that has them; null after raising.
const uint8_t* AssignedElements(ArrayObject* bytes, uint32_t count, const char* reason) {
  uint32_t available = ByteArrayCount(bytes);
  // An empty array is refused even for a count of 0; a caller that wants a zero count to pass must
  // return before calling this.
  if (available == 0 || count > available) {
    RaiseOutOfBounds(reason);
    return nullptr;
  }
  return ByteArrayBytes(bytes);
}

void CopyInto(MemoryBlockData* data, uint32_t offset, const uint8_t* source, uint32_t count) {
  // memmove, since source and target may be the same block: assigning the first 3 bytes of 1 2 3 4
  // 5 to its own offset 1 gives 1 1 2 3 5. The bytes are written in place, so assigners do not ask
  // for ownership and write straight through a borrowed pointer. A zero count is skipped because
  // an empty block may have a null pointer.
  if (count) std::memmove(data->bytes + offset, source, count);
}

}  // namespace

QV_EXPORT void MemoryBlock_AppendMemoryBlock(RuntimeObject* self, RuntimeObject* other) {
  if (FrameNilArgument(other, "Cannot append a Nil MemoryBlock")) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  MemoryBlockData* tail = data ? MemoryBlockDataOf(other) : nullptr;
  if (!tail) return;
  // Both sizes are needed: one gives the joining point, the other the length of the run.
  if (!data->KnowsSize() || !tail->KnowsSize())
    return RaiseUnsupported("Cannot append to/from MemoryBlock with unknown size");
  // An empty tail is dropped before ownership is asked, so appending nothing to a borrowed block
  // raises nothing. RunOf takes pointer and size by value, so a block of 4 appended to itself
  // becomes 8.
  if (tail->size && OwnsItsBytes(*data)) Insert(data, data->size, RunOf(*tail));
}

QV_EXPORT void MemoryBlock_AppendBytes(RuntimeObject* self, ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  if (!data->KnowsSize()) return RaiseUnsupported("Cannot append to MemoryBlock with unknown size");
  // Unlike an empty MemoryBlock, an empty array is an error here.
  if (ByteArrayCount(bytes) == 0) return RaiseOutOfBounds(nullptr);
  if (OwnsItsBytes(*data)) Insert(data, data->size, RunOf(bytes));
}

QV_EXPORT void MemoryBlock_InsertMemoryBlock(RuntimeObject* self, int32_t offset,
                                             RuntimeObject* other) {
  if (FrameNilArgument(other, "Cannot insert a Nil MemoryBlock")) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  MemoryBlockData* inserted = data ? MemoryBlockDataOf(other) : nullptr;
  if (!inserted) return;
  if (!data->KnowsSize() || !inserted->KnowsSize())
    return RaiseUnsupported("Cannot insert MemoryBlock with unknown size");
  // An offset equal to the size is allowed and makes the insertion an append. As unsigned, -1
  // becomes 4294967295 and is refused.
  if (uint32_t(offset) > data->size) return RaiseOutOfBounds(kOffsetTooLarge);
  if (inserted->size && OwnsItsBytes(*data)) Insert(data, uint32_t(offset), RunOf(*inserted));
}

QV_EXPORT void MemoryBlock_InsertBytes(RuntimeObject* self, int32_t offset, ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  if (!data->KnowsSize()) return RaiseUnsupported("Cannot insert to MemoryBlock with unknown size");
  // Tested before the array's length, so when both are wrong the offset is what gets reported.
  if (uint32_t(offset) > data->size) return RaiseOutOfBounds(kOffsetTooLarge);
  if (ByteArrayCount(bytes) == 0) return RaiseOutOfBounds(nullptr);
  if (OwnsItsBytes(*data)) Insert(data, uint32_t(offset), RunOf(bytes));
}

QV_EXPORT void MemoryBlock_Remove(RuntimeObject* self, int32_t offset, int32_t count) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  if (!data->KnowsSize())
    return RaiseUnsupported("Cannot remove bytes of a MemoryBlock with unknown size");
  // Splice relies on this range check, as its subtractions would wrap otherwise.
  if (!data->Holds(uint32_t(offset), uint32_t(count)))
    return RaiseOutOfBounds("Bytes to remove overruns MemoryBlock bounds");
  // Removal is a splice with an empty run. A count of 0 does nothing, even on a borrowed block.
  if (count && OwnsItsBytes(*data)) Splice(data, uint32_t(offset), uint32_t(count), {nullptr, 0});
}

QV_EXPORT void MemoryBlock_LeftAssignMemoryBlock(RuntimeObject* self, int32_t count,
                                                 RuntimeObject* other) {
  MemoryBlockData* source = AssignedFrom(other);
  MemoryBlockData* data = source ? MemoryBlockDataOf(self) : nullptr;
  if (!data) return;
  // Both blocks must hold the count before any byte is written, so a refused assignment changes
  // nothing. KnowsSize is not asked here; the bounds rest on Holds.
  if (!data->Holds(0, uint32_t(count)) || !source->Holds(0, uint32_t(count)))
    return RaiseOutOfBounds(kAssignTooLong);
  CopyInto(data, 0, source->bytes, uint32_t(count));
}

QV_EXPORT void MemoryBlock_LeftAssignBytes(RuntimeObject* self, int32_t count, ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  if (!data->Holds(0, uint32_t(count))) return RaiseOutOfBounds(kAssignTooLong);
  // Returns before AssignedElements, so a zero count with an empty array passes here.
  if (count == 0) return;
  if (const uint8_t* source = AssignedElements(bytes, uint32_t(count), nullptr))
    CopyInto(data, 0, source, uint32_t(count));
}

QV_EXPORT void MemoryBlock_MidAssignMemoryBlock(RuntimeObject* self, int32_t offset, int32_t count,
                                                RuntimeObject* other) {
  MemoryBlockData* source = AssignedFrom(other);
  MemoryBlockData* data = source ? MemoryBlockDataOf(self) : nullptr;
  if (!data) return;
  // The source is read from its start; offset applies only to the target.
  if (!source->Holds(0, uint32_t(count)) || !data->Holds(uint32_t(offset), uint32_t(count)))
    return RaiseOutOfBounds(kAssignTooLong);
  CopyInto(data, uint32_t(offset), source->bytes, uint32_t(count));
}

QV_EXPORT void MemoryBlock_MidAssignBytes(RuntimeObject* self, int32_t offset, int32_t count,
                                          ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  // Runs even for a count of 0, so here an empty array raises. It also comes before the target's
  // bounds, which decides the reason when both fail.
  const uint8_t* source = AssignedElements(bytes, uint32_t(count), nullptr);
  if (!source) return;
  if (!data->Holds(uint32_t(offset), uint32_t(count))) return RaiseOutOfBounds(kAssignTooLong);
  CopyInto(data, uint32_t(offset), source, uint32_t(count));
}

QV_EXPORT void MemoryBlock_RightAssignMemoryBlock(RuntimeObject* self, int32_t count,
                                                  RuntimeObject* other) {
  MemoryBlockData* source = AssignedFrom(other);
  MemoryBlockData* data = source ? MemoryBlockDataOf(self) : nullptr;
  if (!data) return;
  // Only the target needs a known size, since the position is counted back from its end.
  if (!data->KnowsSize()) return RaiseUnsupported("This function requires a known MemoryBlock size");
  if (!source->Holds(0, uint32_t(count)) || uint32_t(count) > data->size)
    return RaiseOutOfBounds(kAssignTooLong);
  // The count was checked against the size, so this cannot wrap. A block of 10 and a count of 3
  // write to offsets 7, 8 and 9.
  CopyInto(data, data->size - uint32_t(count), source->bytes, uint32_t(count));
}

QV_EXPORT void MemoryBlock_RightAssignBytes(RuntimeObject* self, int32_t count,
                                            ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return;
  if (!data->KnowsSize()) return RaiseUnsupported("This function requires a known MemoryBlock size");
  const uint8_t* source = AssignedElements(bytes, uint32_t(count), kAssignTooLong);
  if (!source) return;
  // Has to come before the subtraction below, which would wrap for a count above the size.
  if (uint32_t(count) > data->size) return RaiseOutOfBounds(kAssignTooLong);
  CopyInto(data, data->size - uint32_t(count), source, uint32_t(count));
}
