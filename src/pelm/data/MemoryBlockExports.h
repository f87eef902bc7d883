/*
 * Declares the exported functions through which a MemoryBlock is built, changed, cut, compared and
 * read, with the block passed as a plain object pointer. A constructor fills a block that already
 * exists, and the other calls then work on its bytes. Blocks come in two kinds: those that own
 * their bytes, and those that borrow a caller's pointer, with or without a known size. The kind
 * decides which calls work: joining and removing need owned bytes, and whatever counts from the
 * end needs a known size.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// Passed only by pointer here, so the full type is not needed.
struct ArrayObject;

// Offsets, counts and sizes are Integers compared as unsigned: a negative one
// is larger than any size.
QV_EXPORT void MemoryBlock_ConstructorFromSize(RuntimeObject* self, int32_t size);
// Copies the elements; an empty array raises.
QV_EXPORT void MemoryBlock_ConstructorFromBytes(RuntimeObject* self, ArrayObject* bytes);
// Takes no copy: the memory stays the caller's and must live as long as the block uses it. Calls
// that need the size will raise.
QV_EXPORT void MemoryBlock_ConstructorFromPtr(RuntimeObject* self, void* ptr);
// Borrows in the same way, but with a size to check against. The bytes can be overwritten, not
// inserted or removed.
QV_EXPORT void MemoryBlock_ConstructorFromPtrWithSize(RuntimeObject* self, void* ptr, int32_t size);
// Copies owned bytes, but a borrowing source gives a second borrower of the same memory. Copying a
// block onto itself does nothing.
QV_EXPORT void MemoryBlock_ConstructorCopy(RuntimeObject* self, RuntimeObject* other);
QV_EXPORT RuntimeObject* MemoryBlock_Clone(RuntimeObject* self);
QV_EXPORT void MemoryBlock_Destructor(RuntimeObject* self);
// Points at the block's own storage. For an owning block, a join, a removal, a constructor or the
// destructor may free it.
QV_EXPORT void* MemoryBlock_Data(RuntimeObject* self);
QV_EXPORT int32_t MemoryBlock_Size(RuntimeObject* self);
QV_EXPORT bool MemoryBlock_LittleEndian(RuntimeObject* self);
QV_EXPORT void MemoryBlock_SetLittleEndian(RuntimeObject* self, int32_t value);
// Nil sorts before any block, then the smaller size first, and only then do the bytes count: a
// block holding 9 sorts before one holding 1 2.
QV_EXPORT int32_t MemoryBlock_Compare(RuntimeObject* a, RuntimeObject* b);
// The result is counted from offset: a match at byte 5 searched from 2 gives 3. A result of 0 may
// also mean that an exception was raised.
QV_EXPORT int32_t MemoryBlock_IndexOf(RuntimeObject* self, int32_t offset, RuntimeObject* other);

QV_EXPORT void MemoryBlock_AppendMemoryBlock(RuntimeObject* self, RuntimeObject* other);
QV_EXPORT void MemoryBlock_AppendBytes(RuntimeObject* self, ArrayObject* bytes);
QV_EXPORT void MemoryBlock_InsertMemoryBlock(RuntimeObject* self, int32_t offset,
                                             RuntimeObject* other);
QV_EXPORT void MemoryBlock_InsertBytes(RuntimeObject* self, int32_t offset, ArrayObject* bytes);
QV_EXPORT void MemoryBlock_Remove(RuntimeObject* self, int32_t offset, int32_t count);

QV_EXPORT RuntimeObject* MemoryBlock_Left(RuntimeObject* self, int32_t count);
// Copies to the end when the size is known; otherwise the result shares the source's memory.
QV_EXPORT RuntimeObject* MemoryBlock_Mid(RuntimeObject* self, int32_t offset);
QV_EXPORT RuntimeObject* MemoryBlock_MidWithLength(RuntimeObject* self, int32_t offset,
                                                   int32_t length);
QV_EXPORT RuntimeObject* MemoryBlock_Right(RuntimeObject* self, int32_t count);

// Assigners overwrite the first, middle or last count bytes and never change the block's size.
QV_EXPORT void MemoryBlock_LeftAssignMemoryBlock(RuntimeObject* self, int32_t count,
                                                 RuntimeObject* other);
QV_EXPORT void MemoryBlock_LeftAssignBytes(RuntimeObject* self, int32_t count, ArrayObject* bytes);
QV_EXPORT void MemoryBlock_MidAssignMemoryBlock(RuntimeObject* self, int32_t offset, int32_t count,
                                                RuntimeObject* other);
QV_EXPORT void MemoryBlock_MidAssignBytes(RuntimeObject* self, int32_t offset, int32_t count,
                                          ArrayObject* bytes);
QV_EXPORT void MemoryBlock_RightAssignMemoryBlock(RuntimeObject* self, int32_t count,
                                                  RuntimeObject* other);
QV_EXPORT void MemoryBlock_RightAssignBytes(RuntimeObject* self, int32_t count,
                                            ArrayObject* bytes);

// Typed values in the block's byte order; one body serves the names of one
// width (the .def file lists them).
QV_EXPORT uint8_t MemoryBlock_UInt8Value(RuntimeObject* self, int32_t offset);
QV_EXPORT uint16_t MemoryBlock_UInt16Value(RuntimeObject* self, int32_t offset);
QV_EXPORT int16_t MemoryBlock_Int16Value(RuntimeObject* self, int32_t offset);
QV_EXPORT uint32_t MemoryBlock_UInt32Value(RuntimeObject* self, int32_t offset);
QV_EXPORT uint64_t MemoryBlock_UInt64Value(RuntimeObject* self, int32_t offset);
QV_EXPORT double MemoryBlock_DoubleValue(RuntimeObject* self, int32_t offset);
QV_EXPORT float MemoryBlock_SingleValue(RuntimeObject* self, int32_t offset);
QV_EXPORT void MemoryBlock_SetUInt8Value(RuntimeObject* self, int32_t offset, uint8_t value);
QV_EXPORT void MemoryBlock_SetUInt16Value(RuntimeObject* self, int32_t offset, uint16_t value);
QV_EXPORT void MemoryBlock_SetUInt32Value(RuntimeObject* self, int32_t offset, uint32_t value);
QV_EXPORT void MemoryBlock_SetUInt64Value(RuntimeObject* self, int32_t offset, uint64_t value);
QV_EXPORT void MemoryBlock_SetDoubleValue(RuntimeObject* self, int32_t offset, double value);
QV_EXPORT void MemoryBlock_SetSingleValue(RuntimeObject* self, int32_t offset, float value);

// String getters hand out buffers of the lock registries (one lock each).
QV_EXPORT const char* MemoryBlock_CStringValue(RuntimeObject* self, int32_t offset);
QV_EXPORT const uint16_t* MemoryBlock_WStringValue(RuntimeObject* self, int32_t offset);
// The terminator is stored too, so 3 characters take 4 bytes. A null or empty string stores
// nothing at all.
QV_EXPORT void MemoryBlock_SetCStringValue(RuntimeObject* self, int32_t offset, const char* s);
QV_EXPORT void MemoryBlock_SetWStringValue(RuntimeObject* self, int32_t offset,
                                           const uint16_t* s);
