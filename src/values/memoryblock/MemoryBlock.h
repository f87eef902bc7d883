/*
 * Defines the fields of a memory block, the inline step from a block and an offset to a usable
 * address, and the functions the runtime exports for it. MemoryBlockAccess applies the bounds rule
 * and leaves raising to RefuseMemoryBlockAccess, so the usual path stays short and inline. A
 * caller has to test its result for null before touching memory, because raising returns normally
 * to it.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/memoryblock/NativeFields.h"

// The classic raw-memory object: owned, bounds-checked storage of a known size,
// or foreign memory at a bare pointer that is never checked nor freed.
struct MemoryBlockFields {
  // Compared with offsets as a signed number, and never negative when set by the functions that
  // allocate.
  int32_t size;   // bytes of owned storage; 0 over foreign memory
  uint8_t* data;  // null: no storage
  // Also true for an empty block with no storage. When false, size says nothing about the memory
  // behind data.
  bool ownsData;
  bool littleEndian;  // byte order of multi-byte values
};
// The offsets fix a layout with 4-byte pointers: 4 + 4 + 1 + 1 bytes, padded to 12. A build with
// 8-byte pointers stops here.
static_assert(offsetof(MemoryBlockFields, size) == 0);
static_assert(offsetof(MemoryBlockFields, data) == 4);
static_assert(offsetof(MemoryBlockFields, ownsData) == 8);
static_assert(offsetof(MemoryBlockFields, littleEndian) == 9);
static_assert(sizeof(MemoryBlockFields) == 12);

// The name under which the class is looked up when a new block is created.
constexpr char kMemoryBlockClassName[] = "MemoryBlock";

// Test the block for nil before using the fields.
inline MemoryBlockFields* MemoryBlockFieldsOf(RuntimeObject* block) {
  return NativeFieldsOf<MemoryBlockFields>(block);
}
// A new owning block holding a copy of the bytes, or nil when it cannot be made.
RuntimeObject* NewMemoryBlockWithBytes(const void* bytes, int32_t size, bool littleEndian);

// Raises for an access that the bounds rule refuses; null for the caller to return.
uint8_t* RefuseMemoryBlockAccess(RuntimeObject* block);
// The storage for width bytes at offset by the block's bounds rule, or null
// after raising (nil block, no storage, outside owned storage).
inline uint8_t* MemoryBlockAccess(RuntimeObject* block, int32_t offset, int64_t width) {
  MemoryBlockFields* fields = block ? MemoryBlockFieldsOf(block) : nullptr;
  // width is 64 bits wide, so the sum cannot overflow even for an offset near the 32-bit limit.
  // With 8 owned bytes and a width of 4, offset 4 passes because 4 + 4 is not above 8, and offset
  // 5 is refused. Over foreign memory any offset passes, negative ones included.
  if (!fields || !fields->data ||
      (fields->ownsData && (offset < 0 || offset + width > fields->size)))
    return RefuseMemoryBlockAccess(block);
  return fields->data + offset;
}

// The storage is zero-filled. Nil comes back for a negative size or when memory runs out, and
// nothing is raised for the size.
QV_EXPORT RuntimeObject* newMemoryBlock(int32_t size);
QV_EXPORT void memoryBlockNewConstructor(RuntimeObject* block, int32_t size);
// The block only points at the memory, without a copy, so that memory must outlive its use through
// the block.
QV_EXPORT RuntimeObject* PtrToMemoryBlock(void* pointer);
// Works on an existing block and makes it foreign: from then on its size reads as -1 and offsets
// are not checked.
QV_EXPORT void ConvertPtrToMemoryBlock(RuntimeObject* block, void* pointer);
// Sets the byte order to little-endian and touches no other field, so storage has to be set up
// separately.
QV_EXPORT void MemoryBlockInitializer(RuntimeObject* block);
QV_EXPORT void MemoryBlockFinalizer(RuntimeObject* block);
QV_EXPORT int32_t memoryBlockGetSize(RuntimeObject* block);
// The second parameter is not read. Any size other than the present one moves the storage, so an
// address obtained earlier from MemoryBlockAccess must not be kept across this call.
QV_EXPORT void memoryBlockSetSize(RuntimeObject* block, int32_t unused, int32_t newSize);
QV_EXPORT bool MemoryBlockLittleEndianGetter(RuntimeObject* block);
QV_EXPORT void MemoryBlockLittleEndianSetter(RuntimeObject* block, int32_t unused, bool value);

QV_EXPORT int32_t memoryGetInt8(RuntimeObject* block, int32_t offset);
QV_EXPORT int32_t memoryGetUInt8(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetUInt8(RuntimeObject* block, int32_t offset, int32_t value);
QV_EXPORT int32_t memoryGetInt16(RuntimeObject* block, int32_t offset);
QV_EXPORT int32_t memoryGetUInt16(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetUInt16(RuntimeObject* block, int32_t offset, int32_t value);
// The block cipher reads 8 bytes as two of these, at offset and offset + 4, and writes them back
// with memorySetUInt32; both must follow the same byte order or deciphering would not restore the
// data.
QV_EXPORT uint32_t memoryGetUInt32(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetUInt32(RuntimeObject* block, int32_t offset, uint32_t value);
QV_EXPORT uint64_t memoryGetUInt64(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetUInt64(RuntimeObject* block, int32_t offset, uint64_t value);
QV_EXPORT float memoryGetSingle(RuntimeObject* block, int32_t offset);
// The value arrives as a double but memoryGetSingle returns a float, so a number such as 0.1 does
// not come back with its full double precision.
QV_EXPORT void memorySetSingle(RuntimeObject* block, int32_t offset, double value);
QV_EXPORT double memoryGetDouble(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetDouble(RuntimeObject* block, int32_t offset, double value);
QV_EXPORT bool memoryGetBoolean(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetBoolean(RuntimeObject* block, int32_t offset, bool value);
QV_EXPORT RuntimeObject* memoryGetPtr(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetPtr(RuntimeObject* block, int32_t offset, RuntimeObject* value);
QV_EXPORT uint32_t memoryGetColor(RuntimeObject* block, int32_t offset, int32_t bits);
QV_EXPORT void memorySetColor(RuntimeObject* block, int32_t offset, int32_t bits, uint32_t color);

QV_EXPORT StringRecord* memoryGetString(RuntimeObject* block, int32_t offset, int32_t length,
                                        RuntimeObject* encoding);
QV_EXPORT void memorySetString(RuntimeObject* block, int32_t offset, int32_t length,
                               StringRecord* s);
QV_EXPORT StringRecord* memoryGetCString(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetCString(RuntimeObject* block, int32_t offset, StringRecord* s);
QV_EXPORT StringRecord* memoryGetPString(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetPString(RuntimeObject* block, int32_t offset, StringRecord* s);
QV_EXPORT StringRecord* memoryGetWString(RuntimeObject* block, int32_t offset);
QV_EXPORT void memorySetWString(RuntimeObject* block, int32_t offset, StringRecord* s);

QV_EXPORT RuntimeObject* MemoryBlockLeftB(RuntimeObject* block, int32_t count);
QV_EXPORT RuntimeObject* MemoryBlockMidB2(RuntimeObject* block, int32_t start);
QV_EXPORT RuntimeObject* MemoryBlockMidB3(RuntimeObject* block, int32_t start, int32_t length);
QV_EXPORT RuntimeObject* MemoryBlockRightB(RuntimeObject* block, int32_t count);
QV_EXPORT StringRecord* MemoryBlockToStringOperator(RuntimeObject* block);
QV_EXPORT void MemoryBlockFromStringOperator(RuntimeObject* block, StringRecord* s);
QV_EXPORT int32_t MemoryBlockCompareOperator(RuntimeObject* a, RuntimeObject* b);
QV_EXPORT RuntimeObject* MemoryBlockAddOperator(RuntimeObject* a, RuntimeObject* b);
