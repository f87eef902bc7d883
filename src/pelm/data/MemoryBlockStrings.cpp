// C and wide strings at byte offsets of a MemoryBlock.
#include <cstdlib>
#include <cstring>

#include "core/exceptions/ExceptionData.h"
#include "pelm/data/ByteOrder.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "strings/classic/StringLocks.h"

namespace {

const char kNoTerminator[] = "Terminating NULL character was not found";

void RaiseOutOfBounds(const char* reason) { FrameRaise(&gOutOfBoundsExceptionDecl, reason); }

// The block's data when a string may start at the offset; null after raising.
MemoryBlockData* StringStart(RuntimeObject* self, uint32_t offset) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  // An offset equal to the size passes here, but no terminator can follow, so the scan then
  // raises. An unsized block has no limit to check.
  if (data && data->KnowsSize() && offset > data->size) {
    RaiseOutOfBounds("offset parameter exceeds MemoryBlock size");
    return nullptr;
  }
  return data;
}

// The number of units of width `unit` before the first zero unit that lies
// wholly inside the block, or -1 when none does; an unsized block is scanned
// without bound.
int64_t UnitsBeforeTerminator(const MemoryBlockData& data, uint32_t offset, uint32_t unit) {
  // StringStart has made sure the subtraction cannot wrap. The division drops an odd last byte: 7
  // bytes hold 3 wide units.
  uint64_t available = data.KnowsSize() ? (data.size - offset) / unit : UINT64_MAX;
  const uint8_t* at = data.bytes + offset;
  for (uint64_t i = 0; i < available; ++i, at += unit)
    if (at[0] == 0 && (unit == 1 || at[1] == 0)) return int64_t(i);
  return -1;
}

uint16_t UnitAt(const uint8_t* bytes, bool littleEndian) {
  uint16_t unit;
  // memcpy, because a byte offset need not be aligned for a uint16_t.
  std::memcpy(&unit, bytes, 2);
  return littleEndian ? unit : Swapped(unit);
}

}  // namespace

QV_EXPORT const char* MemoryBlock_CStringValue(RuntimeObject* self, int32_t offset) {
  MemoryBlockData* data = StringStart(self, uint32_t(offset));
  if (!data) return nullptr;
  int64_t length = UnitsBeforeTerminator(*data, uint32_t(offset), 1);
  if (length < 0) {
    RaiseOutOfBounds(kNoTerminator);
    return nullptr;
  }
  // The extra byte is for the terminator, which the scan has found and the copy includes.
  auto* copy = static_cast<char*>(std::malloc(size_t(length) + 1));
  if (copy) std::memcpy(copy, data->bytes + offset, size_t(length) + 1);
  return RegisterCStringLock(copy);
}

QV_EXPORT const uint16_t* MemoryBlock_WStringValue(RuntimeObject* self, int32_t offset) {
  MemoryBlockData* data = StringStart(self, uint32_t(offset));
  if (!data) return nullptr;
  int64_t length = UnitsBeforeTerminator(*data, uint32_t(offset), 2);
  if (length < 0) {
    RaiseOutOfBounds(kNoTerminator);
    return nullptr;
  }
  uint16_t* copy = NewWStringLock(uint32_t(length));
  // Without memory for the text, an empty string is tried instead.
  if (!copy) return NewWStringLock(0);
  // Copies only the units before the terminator and leaves the closing zero to NewWStringLock.
  for (int64_t i = 0; i < length; ++i)
    copy[i] = UnitAt(data->bytes + offset + 2 * i, data->littleEndian);
  return copy;
}

QV_EXPORT void MemoryBlock_SetCStringValue(RuntimeObject* self, int32_t offset, const char* s) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  size_t length = s ? std::strlen(s) : 0;
  // An empty or null string returns before the bounds check and writes no terminator.
  if (!data || length == 0) return;
  // The second test catches lengths too large for the 32-bit cast: UINT32_MAX + 1 would be passed
  // to Holds as 0.
  if (!data->Holds(uint32_t(offset), uint32_t(length + 1)) || length >= UINT32_MAX)
    return RaiseOutOfBounds("CString exceeds MemoryBlock size");
  std::memcpy(data->bytes + offset, s, length + 1);
}

QV_EXPORT void MemoryBlock_SetWStringValue(RuntimeObject* self, int32_t offset,
                                           const uint16_t* s) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  uint64_t length = 0;
  while (s && s[length]) ++length;
  if (!data || length == 0) return;
  // Room is counted in bytes with the terminator, so 3 units need 8. The 64-bit test comes first,
  // so the casts that follow lose nothing.
  if (2 * length + 2 > UINT32_MAX || !data->Holds(uint32_t(offset), uint32_t(2 * length + 2)))
    return RaiseOutOfBounds("WString exceeds MemoryBlock size");
  uint8_t* at = data->bytes + offset;
  // Runs to i == length so that the terminating zero is written too.
  for (uint64_t i = 0; i <= length; ++i, at += 2) {
    uint16_t unit = data->littleEndian ? s[i] : Swapped(s[i]);
    std::memcpy(at, &unit, 2);
  }
}
