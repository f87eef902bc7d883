/*
 * Creates, resizes and fills the byte storage behind MemoryBlock objects, and checks byte arrays
 * handed to the layer. New blocks get zeroed C heap memory, which only blocks that own their bytes
 * may reallocate or free. Writing raw bytes goes through the resize when a sized block is too
 * short, so the ownership and size limits are enforced there. Failures travel back as ErrorOr
 * results, and the block keeps its old bytes and size when a resize fails.
 */
#include "pelm/data/PelmMemoryBlock.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/Raise.h"
#include "core/objects/StaticDescriptors.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

void KeepBlock(RuntimeObject*) {}

const PelmClass kOutOfMemory("OutOfMemoryException");
const PelmClass kUnsupportedOperation("UnsupportedOperationException");

}  // namespace

GlueDecl* OutOfMemoryDecl() { return kOutOfMemory.Decl(); }
GlueDecl* UnsupportedOperationDecl() { return kUnsupportedOperation.Decl(); }

const PelmClass kMemoryBlockClass("pelm.Core.MemoryBlock");
const GlueOperations kMemoryBlockOperations = {KeepBlock, KeepBlock};

MemoryBlockData* MemoryBlockDataOf(RuntimeObject* block) {
  return FrameData<MemoryBlockData>(kMemoryBlockClass, block);
}

// Overwrites the bytes pointer without freeing it, so the block must not own bytes yet. Size 0
// allocates nothing and still succeeds.
ErrorOr<bool> MemoryBlockInitWithSize(MemoryBlockData* data, uint32_t size) {
  data->bytes = nullptr;
  // Beyond 2 GiB is what a negative Integer asks for; it never fits.
  if (size > INT32_MAX) return ErrorOrOutOfMemory("");
  if (size && !(data->bytes = static_cast<uint8_t*>(std::calloc(1, size))))
    return ErrorOrOutOfMemory("");
  *data = {data->bytes, size, 1, 1, 1, 0};
  return ErrorOrFromValue(true);
}

ErrorOr<ObjectRef> NewMemoryBlockWithBytes(const void* source, uint32_t count) {
  ObjectRef block = NewLayerObject(kMemoryBlockClass);
  MemoryBlockData* data = block ? MemoryBlockDataOf(block.Get()) : nullptr;
  if (!data) return ErrorOrOutOfMemory<ObjectRef>(nullptr);
  ErrorOr<bool> made = MemoryBlockInitWithSize(data, count);
  if (!made.Valid()) return ErrorOrPassError<ObjectRef>(made);
  // Without a source the block simply stays zero-filled at the requested size.
  if (data->bytes && source) std::memcpy(data->bytes, source, count);
  return ErrorOrFromValue(std::move(block));
}

ErrorOr<bool> MemoryBlockResize(MemoryBlockData* data, uint32_t size) {
  if (!QV_CHECK_TEXT(data->KnowsSize(), "data.knowsSize")) return ErrorOrFromValue(false);
  if (!data->ownsBytes) {
    // Shrinking borrowed bytes only lowers the recorded size; the memory itself is left alone.
    if (size > data->size) return UnsupportedForBorrowedBytes<bool>();
    data->size = size;
    return ErrorOrFromValue(true);
  }
  // Handled apart because what realloc does with size 0 varies; freeing here keeps an empty owned
  // block at nil bytes.
  if (size == 0) {
    std::free(data->bytes);
    data->bytes = nullptr;
  } else {
    // The result goes into a separate variable because a failed realloc leaves the old memory
    // allocated, and the block must still point to it. For an empty block the pointer is null and
    // realloc allocates afresh.
    void* grown = size <= INT32_MAX ? std::realloc(data->bytes, size) : nullptr;
    if (!grown) return ErrorOrOutOfMemory("Not enough memory to resize MemoryBlock");
    data->bytes = static_cast<uint8_t*>(grown);
    // Growing from 4 to 10 bytes clears the six bytes from offset 4 on, which realloc leaves
    // undefined.
    if (size > data->size) std::memset(data->bytes + data->size, 0, size - data->size);
  }
  data->size = size;
  return ErrorOrFromValue(true);
}

ErrorOr<bool> MemoryBlockWriteBytesAt(MemoryBlockData* data, uint32_t offset, const void* source,
                                      uint32_t count) {
  // Four bytes at offset 6 of an 8-byte block end at 10, so the block grows to 10. A gap between
  // the old end and the offset reads as zeros. Even a count of 0 grows the block when the offset
  // lies past its end.
  if (!data->Holds(offset, count)) {
    uint64_t end = uint64_t(offset) + count;
    if (end > INT32_MAX) return ErrorOrOutOfMemory("Not enough memory to resize MemoryBlock");
    ErrorOr<bool> resized = MemoryBlockResize(data, uint32_t(end));
    if (!resized.Valid()) return resized;
  }
  if (count) std::memmove(data->bytes + offset, source, count);
  return ErrorOrFromValue(true);
}

// The order of the tests matters: nil is ruled out before the header is used, and the object is
// known to be an array before its element type is asked for.
bool CheckByteArray(ArrayObject* bytes) {
  if (FrameNilArgument(bytes, "Cannot perform this operation with a Nil array")) return false;
  if (!QV_CHECK_TEXT(ObjectIsArray(&bytes->header), "ObjectIsArray(bytes)")) return false;
  if (!QV_CHECK_TEXT(RuntimeUBound2Param(bytes, -1) == 1, "1 == dimensions")) return false;
  return QV_CHECK_TEXT(bytes->ops->elementType(bytes) == RuntimeArray::kUInt8,
                       "RuntimeArray::Types::UInt8 == elementTypePtr(bytes)");
}

// The upper bound is the last index, so an empty array's -1 gives 0 and a bound of 3 gives 4.
uint32_t ByteArrayCount(ArrayObject* bytes) { return uint32_t(RuntimeUBound(bytes) + 1); }

const uint8_t* ByteArrayBytes(ArrayObject* bytes) { return static_cast<const uint8_t*>(bytes->data); }

namespace {

const StaticDescriptorRow kMemoryBlockRows[] = {
    {33, "pelm.Core.MemoryBlock", nullptr, sizeof(MemoryBlockData), &kMemoryBlockOperations},
};
QV_STATIC_DESCRIPTORS(gMemoryBlockDescriptors, kMemoryBlockRows);

}  // namespace
