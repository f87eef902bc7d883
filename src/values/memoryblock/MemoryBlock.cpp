/*
 * Creates, resizes and releases the storage behind memory blocks. ownsData decides what happens to
 * it: owned storage comes from malloc or calloc and is freed here, while a foreign pointer is only
 * dropped. OwnStorage and FreeOwnedStorage are the two halves of a replacement, and the new
 * storage is obtained before the old is given up wherever that can fail.
 */
#include "values/memoryblock/MemoryBlock.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/memoryblock/NativeFields.h"

namespace {

RuntimeObject* NewBlockObject() {
  return RuntimeNewObject(BuiltinClassNamed(kMemoryBlockClassName));
}

// Leaves size and ownsData as they are, so a caller that goes on using the block must set them
// next. The null pointer makes a second call harmless.
void FreeOwnedStorage(MemoryBlockFields* fields) {
  if (fields->ownsData && fields->size >= 0) std::free(fields->data);
  fields->data = nullptr;
}

// Overwrites the pointer without freeing what it held; earlier storage must be gone already.
void OwnStorage(MemoryBlockFields* fields, uint8_t* data, int32_t size) {
  fields->data = data;
  fields->size = size;
  fields->ownsData = true;
}

// Zero-filled storage of size bytes (none for 0), or false when it cannot be had.
bool AllocateZeroed(MemoryBlockFields* fields, int32_t size) {
  uint8_t* data =
      size > 0 ? static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1)) : nullptr;
  if (size > 0 && !data) return false;
  OwnStorage(fields, data, size);
  return true;
}

}  // namespace

RuntimeObject* NewMemoryBlockWithBytes(const void* bytes, int32_t size, bool littleEndian) {
  if (size < 0) return nullptr;
  uint8_t* data = nullptr;
  if (size > 0 && !(data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)))))
    return nullptr;
  RuntimeObject* block = NewBlockObject();
  if (!block) {
    // No block owns the bytes yet, so they are freed by hand.
    std::free(data);
    return nullptr;
  }
  if (size > 0) std::memcpy(data, bytes, static_cast<size_t>(size));
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  OwnStorage(fields, data, size);
  fields->littleEndian = littleEndian;
  return block;
}

uint8_t* RefuseMemoryBlockAccess(RuntimeObject* block) {
  if (block)
    RaiseOutOfBoundsException();
  else
    RaiseNilObjectException();
  return nullptr;
}

RuntimeObject* newMemoryBlock(int32_t size) {
  // A negative size gives nil without an exception, whereas memoryBlockNewConstructor treats it as
  // 0.
  if (size < 0) return nullptr;
  RuntimeObject* block = NewBlockObject();
  if (block && !AllocateZeroed(MemoryBlockFieldsOf(block), size)) {
    RuntimeUnlockObject(block);
    return nullptr;
  }
  return block;
}

void memoryBlockNewConstructor(RuntimeObject* block, int32_t size) {
  if (!block) return RaiseNilObjectException();
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  if (!AllocateZeroed(fields, size < 0 ? 0 : size)) {
    // Leaves a valid empty block, whose size reads as 0, before raising.
    OwnStorage(fields, nullptr, 0);
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
  }
}

RuntimeObject* PtrToMemoryBlock(void* pointer) {
  RuntimeObject* block = NewBlockObject();
  if (block) ConvertPtrToMemoryBlock(block, pointer);
  return block;
}

// Storage the block owned is freed first: it would otherwise be lost.
void ConvertPtrToMemoryBlock(RuntimeObject* block, void* pointer) {
  if (!block) {
    AssertFailed(__FILE__, __LINE__, "self", "", "");
    return;
  }
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  FreeOwnedStorage(fields);
  fields->size = 0;
  fields->data = static_cast<uint8_t*>(pointer);
  fields->ownsData = false;
}

void MemoryBlockInitializer(RuntimeObject* block) {
  if (block) MemoryBlockFieldsOf(block)->littleEndian = true;
}

void MemoryBlockFinalizer(RuntimeObject* block) {
  if (block) FreeOwnedStorage(MemoryBlockFieldsOf(block));
}

int32_t memoryBlockGetSize(RuntimeObject* block) {
  if (!block) {
    RaiseNilObjectException();
    return 0;
  }
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  // The stored size is 0 over foreign memory; -1 tells the program that the size is unknown, as
  // opposed to an empty block.
  return fields->ownsData ? fields->size : -1;
}

void memoryBlockSetSize(RuntimeObject* block, int32_t, int32_t newSize) {
  if (!block) return RaiseNilObjectException();
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  if (newSize == fields->size) return;
  if (newSize < 0) return RaiseOutOfBoundsException();
  if (newSize == 0) {
    FreeOwnedStorage(fields);
    return OwnStorage(fields, nullptr, 0);
  }
  // A fresh allocation leaves the old storage untouched if memory runs out.
  auto* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(newSize)));
  if (!data) return RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
  // Growing from 4 to 10 bytes copies 4 and clears 6; shrinking from 10 to 4 copies 4 and clears
  // none. Over foreign memory nothing is copied: the block gets owned, zeroed storage and the
  // foreign bytes stay where they are.
  int32_t kept = fields->size < newSize ? fields->size : newSize;
  if (kept > 0) std::memcpy(data, fields->data, static_cast<size_t>(kept));
  std::memset(data + kept, 0, static_cast<size_t>(newSize - kept));
  FreeOwnedStorage(fields);
  OwnStorage(fields, data, newSize);
}

bool MemoryBlockLittleEndianGetter(RuntimeObject* block) {
  if (!block) {
    RaiseNilObjectException();
    return false;
  }
  return MemoryBlockFieldsOf(block)->littleEndian;
}

void MemoryBlockLittleEndianSetter(RuntimeObject* block, int32_t, bool value) {
  if (!block) return RaiseNilObjectException();
  // Changes only how values are read and written from now on; bytes already stored are not
  // swapped.
  MemoryBlockFieldsOf(block)->littleEndian = value;
}
