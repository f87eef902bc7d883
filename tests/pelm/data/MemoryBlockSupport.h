/*
 * Builds memory blocks and byte arrays for tests and reads their bytes back. Blocks are created in
 * two steps, the object first and then one of its constructors, because a new object has no memory
 * of its own yet. Results are held by ObjectRef, which releases them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "pelm/core/ObjectRef.h"
#include "pelm/data/MemoryBlockExports.h"
#include "support/PelmClasses.h"
#include "values/arrays/RuntimeArray.h"

using Bytes = std::vector<uint8_t>;

// A block made as compiled code makes one: a new object, then a constructor.
inline ObjectRef NewBlock(void (*construct)(RuntimeObject*)) {
  ObjectRef block = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.Core.MemoryBlock")));
  construct(block.Get());
  return block;
}
inline ObjectRef OwnedBlock(const Bytes& bytes) {
  ObjectRef block = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.Core.MemoryBlock")));
  MemoryBlock_ConstructorFromSize(block.Get(), int32_t(bytes.size()));
  // With no bytes there is nothing to copy, and the data pointer is not asked for.
  if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(MemoryBlock_Data(block.Get())));
  return block;
}
// The memory stays the caller's, and ptr must be valid for size bytes.
inline ObjectRef BorrowedBlock(void* ptr, int32_t size) {
  ObjectRef block = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.Core.MemoryBlock")));
  MemoryBlock_ConstructorFromPtrWithSize(block.Get(), ptr, size);
  return block;
}
inline Bytes BytesOf(RuntimeObject* block) {
  auto* data = static_cast<const uint8_t*>(MemoryBlock_Data(block));
  int32_t size = MemoryBlock_Size(block);
  // A null pointer or a size of zero or less gives no bytes, since neither forms a range that can
  // be read.
  return data && size > 0 ? Bytes(data, data + size) : Bytes();
}
inline Bytes BytesOf(const ObjectRef& block) { return BytesOf(block.Get()); }

// A one-dimensional UInt8 array holding the bytes.
inline ObjectRef ByteArray(const Bytes& bytes) {
  // An upper bound of -1 makes an array without elements. An empty vector may have a null data
  // pointer, so it is not passed on.
  if (bytes.empty())
    return ObjectRef::Adopt(&CreateArray(1, RuntimeArray::kUInt8, -1)->header);
  return ObjectRef::Adopt(
      &RuntimeCreateByteArrayFromBuffer(bytes.data(), int32_t(bytes.size()))->header);
}
// Undoes the step to the header in ByteArray. The pointer is borrowed and lasts only as long as
// the ObjectRef.
inline ArrayObject* AsArray(const ObjectRef& array) {
  return reinterpret_cast<ArrayObject*>(array.Get());
}
