/*
 * Reads and writes typed values at a base address plus a byte offset. The exported accessors all
 * go through one pair of templates, which copy bytes and guard address zero. Plain values are just
 * copied, while string and object slots own a reference: a setter swaps the slot's reference, and
 * a getter hands the caller one of its own.
 */
#include <cstdint>
#include <cstring>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Compiled code reaches its globals and module properties through a base
// address and a byte offset; fields need not be aligned.
namespace {

// The pointer sum may be zero, which pointer arithmetic cannot express.
bool AddressIsZero(const uint8_t* base, int32_t offset) {
  // The offset converts modulo the pointer's width, so a negative one works too: base 16 with
  // offset -16 gives 0, just as null with 0 does.
  return reinterpret_cast<uintptr_t>(base) + static_cast<uintptr_t>(offset) == 0;
}

// Address zero reads as 0 and takes no write.
template <typename T>
T Load(const uint8_t* base, int32_t offset) {
  T value{};
  // memcpy works at an unaligned address, where reading through a T* would be undefined. When
  // skipped, the zero-initialised value is returned.
  if (!AddressIsZero(base, offset)) std::memcpy(&value, base + offset, sizeof value);
  return value;
}

template <typename T>
void Store(uint8_t* base, int32_t offset, T value) {
  if (!AddressIsZero(base, offset)) std::memcpy(base + offset, &value, sizeof value);
}

// A held reference is replaced by adding the new one before dropping the old,
// so storing the value already held never frees it.
void ReplaceString(uint8_t* base, int32_t offset, StringRecord* value) {
  // Leaves before the retain: a value that is not stored must not gain a reference that no slot
  // would give back.
  if (AddressIsZero(base, offset)) return;
  StringRecord* old = Load<StringRecord*>(base, offset);
  Store(base, offset, StringRetain(value));
  StringRelease(old);
}

void ReplaceObject(uint8_t* base, int32_t offset, RuntimeObject* value) {
  if (AddressIsZero(base, offset)) return;
  RuntimeObject* old = Load<RuntimeObject*>(base, offset);
  RuntimeLockObject(value);
  // The slot holds the new object before the old one is unlocked, so anything that runs because of
  // the unlock finds no dying object here.
  Store(base, offset, value);
  RuntimeUnlockObject(old);
}

}  // namespace

// Sign-extends: the byte 0xFF reads as -1. The setter keeps the low 8 bits, so 255 and -1 store
// the same byte.
QV_EXPORT int32_t byteGetter(uint8_t* base, int32_t offset) { return Load<int8_t>(base, offset); }
QV_EXPORT void byteSetter(uint8_t* base, int32_t offset, int32_t value) {
  Store(base, offset, static_cast<uint8_t>(value));
}

// Signed as well: storing 65535 keeps 0xFFFF, which reads back as -1.
QV_EXPORT int32_t shortGetter(uint8_t* base, int32_t offset) { return Load<int16_t>(base, offset); }
QV_EXPORT void shortSetter(uint8_t* base, int32_t offset, int32_t value) {
  Store(base, offset, static_cast<uint16_t>(value));
}

QV_EXPORT int32_t intGetter(uint8_t* base, int32_t offset) { return Load<int32_t>(base, offset); }
QV_EXPORT void intSetter(uint8_t* base, int32_t offset, int32_t value) { Store(base, offset, value); }

QV_EXPORT int64_t int64Getter(uint8_t* base, int32_t offset) { return Load<int64_t>(base, offset); }
QV_EXPORT void int64Setter(uint8_t* base, int32_t offset, int64_t value) { Store(base, offset, value); }

QV_EXPORT float singleGetter(uint8_t* base, int32_t offset) { return Load<float>(base, offset); }

QV_EXPORT double doubleGetter(uint8_t* base, int32_t offset) { return Load<double>(base, offset); }
QV_EXPORT void doubleSetter(uint8_t* base, int32_t offset, double value) { Store(base, offset, value); }

// The byte passes through as it is, not reduced to 0 or 1: a stored 2 reads back as 2.
QV_EXPORT uint8_t boolGetter(uint8_t* base, int32_t offset) { return Load<uint8_t>(base, offset); }
QV_EXPORT void boolSetter(uint8_t* base, int32_t offset, uint8_t value) { Store(base, offset, value); }

QV_EXPORT StringRecord* stringGetter(uint8_t* base, int32_t offset) {
  // The slot keeps its own reference; the caller gets a further one to release.
  return StringRetain(Load<StringRecord*>(base, offset));
}
QV_EXPORT void stringSetter(uint8_t* base, int32_t offset, StringRecord* value) {
  ReplaceString(base, offset, value);
}


QV_EXPORT RuntimeObject* objGetter(uint8_t* base, int32_t offset) {
  RuntimeObject* value = Load<RuntimeObject*>(base, offset);
  // Locked for the caller, so the object outlives a later replacement of the slot.
  RuntimeLockObject(value);
  return value;
}
QV_EXPORT void objSetter(uint8_t* base, int32_t offset, RuntimeObject* value) {
  ReplaceObject(base, offset, value);
}
QV_EXPORT void arraySetter(uint8_t* base, int32_t offset, RuntimeObject* value) {
  // Storing the array already held touches no reference count. At address zero the load gives
  // null, and any other value is then turned away by the replacing function.
  if (Load<RuntimeObject*>(base, offset) != value) ReplaceObject(base, offset, value);
}
