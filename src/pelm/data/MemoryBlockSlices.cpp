// New MemoryBlocks cut out of another one.
#include "core/exceptions/ExceptionData.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/data/PelmMemoryBlock.h"

namespace {

const char kTooMuch[] = "Amount to retrieve is greater than MemoryBlock size";

RuntimeObject* RaiseOutOfBounds(const char* reason) {
  FrameRaise(&gOutOfBoundsExceptionDecl, reason);
  return nullptr;
}

// An owned copy of count bytes at offset, in the source's byte order.
RuntimeObject* Copy(const MemoryBlockData& source, uint32_t offset, uint32_t count) {
  // The bytes are copied, so the slice stays valid after the source changes or goes away.
  ErrorOr<ObjectRef> made = NewMemoryBlockWithBytes(source.bytes + offset, count);
  // The byte order can be set only once the block exists; without it, typed reads from the slice
  // could give other values than the source.
  if (made.Valid()) MemoryBlockDataOf(made.ValueRef().Get())->littleEndian = source.littleEndian;
  // Unpacks the outcome: the new object, or the raised error.
  return FrameResult(std::move(made));
}

}  // namespace

QV_EXPORT RuntimeObject* MemoryBlock_Left(RuntimeObject* self, int32_t count) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return nullptr;
  // The bounds are checked before Copy, which itself checks nothing.
  if (!data->Holds(0, uint32_t(count))) return RaiseOutOfBounds(kTooMuch);
  return Copy(*data, 0, uint32_t(count));
}

QV_EXPORT RuntimeObject* MemoryBlock_Mid(RuntimeObject* self, int32_t offset) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return nullptr;
  if (data->KnowsSize()) {
    // An offset equal to the size is accepted and gives an empty block.
    if (uint32_t(offset) > data->size) return RaiseOutOfBounds(kTooMuch);
    return Copy(*data, uint32_t(offset), data->size - uint32_t(offset));
  }
  // A view into the same bytes, which must outlive it.
  ObjectRef view = NewLayerObject(kMemoryBlockClass);
  // One null covers both a failed allocation and a missing data part. The view takes no reference
  // to self, and writes through it show up in the source.
  MemoryBlockData* viewData = view ? MemoryBlockDataOf(view.Get()) : nullptr;
  if (!viewData) {
    FrameRaise(OutOfMemoryDecl(), nullptr);
    return nullptr;
  }
  *viewData = {data->bytes + uint32_t(offset), kMemoryBlockUnknownSize, data->littleEndian, 0, 0, 0};
  return view.Detach();
}

QV_EXPORT RuntimeObject* MemoryBlock_MidWithLength(RuntimeObject* self, int32_t offset,
                                                   int32_t length) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return nullptr;
  if (!data->Holds(uint32_t(offset), uint32_t(length))) return RaiseOutOfBounds(kTooMuch);
  // At the known end of a block nothing is left to copy, so the count becomes 0 whatever length
  // was let through.
  bool empty = length == 0 || (data->KnowsSize() && uint32_t(offset) == data->size);
  return Copy(*data, uint32_t(offset), empty ? 0 : uint32_t(length));
}

QV_EXPORT RuntimeObject* MemoryBlock_Right(RuntimeObject* self, int32_t count) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return nullptr;
  if (!data->KnowsSize()) {
    FrameRaise(UnsupportedOperationDecl(), "This function requires a known MemoryBlock size");
    return nullptr;
  }
  // Guards the subtraction below: 4 bytes from a block of 10 start at offset 6, while a count of
  // 11 would wrap.
  if (uint32_t(count) > data->size) return RaiseOutOfBounds(kTooMuch);
  return Copy(*data, data->size - uint32_t(count), uint32_t(count));
}
