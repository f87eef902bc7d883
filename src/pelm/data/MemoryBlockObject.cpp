// Making, copying and reading whole MemoryBlocks: constructors, the fields,
// comparison and search.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/exceptions/ExceptionData.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/data/PelmMemoryBlock.h"

namespace {

// A constructor replaces whatever the block held before. Only compiled code's
// own constructors call these, on live objects: nil is passed over quietly.
MemoryBlockData* EmptiedDataOf(RuntimeObject* self) {
  MemoryBlockData* data = self ? MemoryBlockDataOf(self) : nullptr;
  // Borrowed bytes belong to someone else and are only forgotten.
  if (data && data->ownsBytes) std::free(data->bytes);
  // Drops the old pointer and size, so a constructor that fails later does not leave the block
  // pointing at freed memory.
  if (data) *data = {};
  return data;
}

void Borrow(RuntimeObject* self, void* ptr, uint32_t size) {
  // Checked before the block is emptied, so a Nil pointer leaves the old contents alone.
  if (FrameNilArgument(ptr, "Cannot construct from a Nil pointer")) return;
  MemoryBlockData* data = EmptiedDataOf(self);
  if (!data) return;
  // The marker value itself stands for an unsized block, which lets both pointer constructors
  // share this path.
  bool knowsSize = size != kMemoryBlockUnknownSize;
  *data = {static_cast<uint8_t*>(ptr), size, 1, uint8_t(knowsSize), 0, 0};
}

// memcmp promises only the sign of its result, while Compare returns exactly -1, 0 or 1.
int32_t Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// The first position from offset on where the needle's bytes start, counted
// from offset; -1 when there is none.
int32_t Find(const MemoryBlockData& hay, uint32_t offset, const MemoryBlockData& needle) {
  // Needs offset <= hay.size, or the subtraction wraps. With 10 bytes and offset 8, a needle of 3
  // cannot fit in the remaining 2.
  if (hay.size - offset < needle.size) return -1;
  const uint8_t* begin = hay.bytes + offset;
  const uint8_t* end = hay.bytes + hay.size;
  const uint8_t* found = std::search(begin, end, needle.bytes, needle.bytes + needle.size);
  // std::search returns `end` for no match, which is unambiguous only because the caller refuses
  // empty needles. In 1 2 3 2 3 from offset 2, the needle 2 3 starts at byte 3, so the result is
  // 1.
  return found == end ? -1 : int32_t(found - begin);
}

GlueDecl* InvalidArgument() { return InvalidArgumentExceptionDecl(); }

}  // namespace

QV_EXPORT void MemoryBlock_ConstructorFromSize(RuntimeObject* self, int32_t size) {
  // The old contents go first and are lost even if the new allocation fails.
  if (MemoryBlockData* data = EmptiedDataOf(self))
    FrameResult(MemoryBlockInitWithSize(data, uint32_t(size)));
}

QV_EXPORT void MemoryBlock_ConstructorFromBytes(RuntimeObject* self, ArrayObject* bytes) {
  if (!CheckByteArray(bytes)) return;
  uint32_t count = ByteArrayCount(bytes);
  // Array checks come before EmptiedDataOf, so a refused array leaves the block untouched.
  if (count == 0) return FrameRaise(&gOutOfBoundsExceptionDecl, nullptr);
  MemoryBlockData* data = EmptiedDataOf(self);
  // A failed allocation is reported through FrameResult, and nothing is copied.
  if (!data || !FrameResult(MemoryBlockInitWithSize(data, count))) return;
  std::memcpy(data->bytes, ByteArrayBytes(bytes), count);
}

QV_EXPORT void MemoryBlock_ConstructorFromPtr(RuntimeObject* self, void* ptr) {
  Borrow(self, ptr, kMemoryBlockUnknownSize);
}

QV_EXPORT void MemoryBlock_ConstructorFromPtrWithSize(RuntimeObject* self, void* ptr, int32_t size) {
  Borrow(self, ptr, uint32_t(size));
}

QV_EXPORT void MemoryBlock_ConstructorCopy(RuntimeObject* self, RuntimeObject* other) {
  // Copying onto itself must stop here, since emptying self would free the very bytes to be
  // copied.
  if (FrameNilArgument(other, "Cannot copy a Nil MemoryBlock") || self == other) return;
  MemoryBlockData* source = MemoryBlockDataOf(other);
  MemoryBlockData* data = source ? EmptiedDataOf(self) : nullptr;
  if (!data) return;
  // Starts as a copy of every field, so the size, byte order and borrowed or owned state carry
  // over.
  MemoryBlockData copy = *source;
  // Two owners of one buffer would free it twice, so owned bytes are duplicated. A borrowed
  // pointer is simply shared.
  if (copy.ownsBytes && copy.size) {
    copy.bytes = static_cast<uint8_t*>(std::malloc(copy.size));
    // Self has already been emptied and stays that way.
    if (!copy.bytes) return FrameRaise(OutOfMemoryDecl(), nullptr);
    std::memcpy(copy.bytes, source->bytes, copy.size);
  }
  *data = copy;
}

QV_EXPORT RuntimeObject* MemoryBlock_Clone(RuntimeObject* self) {
  // Looked up first, so no object is made for a self that has no data.
  if (!MemoryBlockDataOf(self)) return nullptr;
  ObjectRef clone = NewLayerObject(kMemoryBlockClass);
  if (!clone) {
    FrameRaise(OutOfMemoryDecl(), nullptr);
    return nullptr;
  }
  MemoryBlock_ConstructorCopy(clone.Get(), self);
  // Gives up the ObjectRef's hold, so the reference passes to the caller.
  return clone.Detach();
}

QV_EXPORT void MemoryBlock_Destructor(RuntimeObject* self) {
  MemoryBlockData* data = self ? MemoryBlockDataOf(self) : nullptr;
  if (data && data->ownsBytes) {
    // Clearing the pointer and the flag makes a second call harmless; a borrowed buffer is left to
    // its owner.
    std::free(data->bytes);
    data->bytes = nullptr;
    data->ownsBytes = 0;
  }
}

QV_EXPORT void* MemoryBlock_Data(RuntimeObject* self) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  return data ? data->bytes : nullptr;
}

QV_EXPORT int32_t MemoryBlock_Size(RuntimeObject* self) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  // An unsized block returns its unknown-size marker converted to int32_t, not 0.
  return data ? int32_t(data->size) : 0;
}

QV_EXPORT bool MemoryBlock_LittleEndian(RuntimeObject* self) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  return data && data->littleEndian;
}

QV_EXPORT void MemoryBlock_SetLittleEndian(RuntimeObject* self, int32_t value) {
  if (MemoryBlockData* data = MemoryBlockDataOf(self)) data->littleEndian = value != 0;
}

QV_EXPORT int32_t MemoryBlock_Compare(RuntimeObject* a, RuntimeObject* b) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  MemoryBlockData* x = MemoryBlockDataOf(a);
  MemoryBlockData* y = MemoryBlockDataOf(b);
  if (!x || !y || x->bytes == y->bytes) return 0;
  // Differing sizes settle the order without reading a byte, which also covers a sized block
  // against an unsized one. From here on both sizes are equal.
  if (x->size != y->size) return x->size < y->size ? -1 : 1;
  // Two unsized blocks have no known end to compare up to: by address.
  if (!x->KnowsSize()) return x->bytes < y->bytes ? -1 : 1;
  return x->size ? Sign(std::memcmp(x->bytes, y->bytes, x->size)) : 0;
}

QV_EXPORT int32_t MemoryBlock_IndexOf(RuntimeObject* self, int32_t offset, RuntimeObject* other) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  if (!data) return 0;
  if (!data->KnowsSize()) {
    FrameRaise(InvalidArgument(), "IndexOf requires a known MemoryBlock size");
    return 0;
  }
  // An offset equal to the size passes; nothing is left to search, so Find returns -1.
  if (uint32_t(offset) > data->size) {
    FrameRaise(InvalidArgument(), "The search offset must be less than the MemoryBlock's size");
    return 0;
  }
  if (FrameNilArgument(other, "The MemoryBlock to search for cannot be Nil")) return 0;
  MemoryBlockData* needle = MemoryBlockDataOf(other);
  if (!needle) return 0;
  if (!needle->KnowsSize()) {
    FrameRaise(InvalidArgument(), "The MemoryBlock to search for must have a known size");
    return 0;
  }
  // Find cannot tell an empty match at the end from no match, so empty needles stop here.
  if (needle->size == 0) {
    FrameRaise(InvalidArgument(),
               "The IndexOf function's 'other' argument cannot be an empty MemoryBlock");
    return 0;
  }
  return Find(*data, uint32_t(offset), *needle);
}
