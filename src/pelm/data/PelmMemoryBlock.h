#pragma once
// The layer's other classes use MemoryBlock objects through this header.
#include <cstddef>
#include <cstdint>

#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/core/ObjectRef.h"
#include "pelm/core/PelmFrame.h"

struct ArrayObject;

constexpr uint32_t kMemoryBlockUnknownSize = 0xFFFFFFFFu;

// The native data of a pelm.Core.MemoryBlock. Owned bytes come from the C
// heap; an owned block of size 0 has nil bytes, so no two blocks ever own one
// pointer. Borrowed bytes are never freed or resized.
struct MemoryBlockData {
  uint8_t* bytes;
  uint32_t size;  // kMemoryBlockUnknownSize when the block does not know it
  uint8_t littleEndian;
  uint8_t knowsSize;
  uint8_t ownsBytes;
  uint8_t reserved;

  bool KnowsSize() const { return size != kMemoryBlockUnknownSize; }
  // The block's end when it knows it; an unsized block is never tested.
  bool Holds(uint32_t offset, uint32_t count) const {
    return !KnowsSize() || uint64_t(offset) + count <= size;
  }
};
static_assert(offsetof(MemoryBlockData, bytes) == 0);
static_assert(offsetof(MemoryBlockData, size) == 4);
static_assert(offsetof(MemoryBlockData, littleEndian) == 8);
static_assert(offsetof(MemoryBlockData, knowsSize) == 9);
static_assert(offsetof(MemoryBlockData, ownsBytes) == 10);
static_assert(sizeof(MemoryBlockData) == 12);

extern const PelmClass kMemoryBlockClass;
// Construct and destruct do nothing: the zero fill leaves an empty block, and
// MemoryBlock_Destructor frees owned bytes.
extern const GlueOperations kMemoryBlockOperations;

// The block's data, or null after the frame's report.
MemoryBlockData* MemoryBlockDataOf(RuntimeObject* block);

// Internal operations for the layer's other classes; none raises.
// An owned, zero-filled block of the size (nil bytes for 0).
ErrorOr<bool> MemoryBlockInitWithSize(MemoryBlockData* data, uint32_t size);
// A new owned block holding a copy of the bytes (may be null when count is 0).
ErrorOr<ObjectRef> NewMemoryBlockWithBytes(const void* source, uint32_t count);
// The block must know its size. Owned blocks are reallocated (bytes gained are
// zero); a borrowed block may only shrink.
ErrorOr<bool> MemoryBlockResize(MemoryBlockData* data, uint32_t size);
// Grows a sized block first when the bytes reach past its end.
ErrorOr<bool> MemoryBlockWriteBytesAt(MemoryBlockData* data, uint32_t offset, const void* source,
                                      uint32_t count);
GlueDecl* OutOfMemoryDecl();
GlueDecl* UnsupportedOperationDecl();
// A failed result holding a new OutOfMemoryException with the reason (null:
// none).
template <typename T = bool>
ErrorOr<T> ErrorOrOutOfMemory(const char* reason) {
  return ErrorOrFromException<T>(OutOfMemoryDecl(), reason);
}
// What changing the length of borrowed bytes answers: the block must never
// free or move memory it does not own.
template <typename T = bool>
ErrorOr<T> UnsupportedForBorrowedBytes() {
  return ErrorOrFromException<T>(UnsupportedOperationDecl(),
                                 "Cannot resize a MemoryBlock that does not own its bytes");
}
// For a bytes argument: nil raises NilObjectException, other than a
// one-dimensional UInt8 array is reported; true when the array can be read.
bool CheckByteArray(ArrayObject* bytes);
uint32_t ByteArrayCount(ArrayObject* bytes);
const uint8_t* ByteArrayBytes(ArrayObject* bytes);

// Typed values at an offset in the block's byte order; a value that does not
// fit before the end of a sized block fails with OutOfBoundsException. Writes
// never grow the block.
ErrorOr<uint8_t> MemoryBlockReadUInt8(const MemoryBlockData* data, uint32_t offset);
ErrorOr<uint16_t> MemoryBlockReadUInt16(const MemoryBlockData* data, uint32_t offset);
ErrorOr<uint32_t> MemoryBlockReadUInt32(const MemoryBlockData* data, uint32_t offset);
ErrorOr<uint64_t> MemoryBlockReadUInt64(const MemoryBlockData* data, uint32_t offset);
ErrorOr<double> MemoryBlockReadDouble(const MemoryBlockData* data, uint32_t offset);
ErrorOr<float> MemoryBlockReadSingle(const MemoryBlockData* data, uint32_t offset);
ErrorOr<bool> MemoryBlockWriteUInt8(MemoryBlockData* data, uint32_t offset, uint8_t value);
ErrorOr<bool> MemoryBlockWriteUInt16(MemoryBlockData* data, uint32_t offset, uint16_t value);
ErrorOr<bool> MemoryBlockWriteUInt32(MemoryBlockData* data, uint32_t offset, uint32_t value);
ErrorOr<bool> MemoryBlockWriteUInt64(MemoryBlockData* data, uint32_t offset, uint64_t value);
ErrorOr<bool> MemoryBlockWriteDouble(MemoryBlockData* data, uint32_t offset, double value);
ErrorOr<bool> MemoryBlockWriteSingle(MemoryBlockData* data, uint32_t offset, float value);
