/*
 * Copies strings into native buffers for outside code, keeps count of the holders of those
 * buffers, and makes strings from native forms. A new buffer is entered in a map under its
 * address, and the lock, unlock and swap functions then find it by that address alone. There is
 * one map per form because a buffer must be freed the way it was allocated and must be unlocked
 * through the map it was entered in. The functions that make strings copy their input and hand the
 * caller the count on the new record.
 */
#include "strings/classic/StringLocks.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

#include "core/exceptions/Assert.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/StringCodes.h"
#include "strings/classic/StringOps.h"

namespace {

// Buffer addresses and their holders' count; a buffer is freed by the unlock
// that takes its count below 1.
class BufferLockMap {
 public:
  using Free = void (*)(void*);
  explicit BufferLockMap(Free free) : free_(free) {}

  // Sets the count instead of adding to it, so an address the allocator hands out again starts
  // afresh.
  void Enter(const void* buffer) { counts_[buffer] = 1; }
  void Lock(const void* buffer) {
    auto found = counts_.find(buffer);
    if (found != counts_.end()) ++found->second;
  }
  void Unlock(const void* buffer) {
    auto found = counts_.find(buffer);
    if (found == counts_.end() || --found->second >= 1) return;
    // The entry goes before the memory does, so the map does not keep an address that has been
    // freed.
    counts_.erase(found);
    free_(const_cast<void*>(buffer));
  }
  void Swap(const void* newBuffer, const void* oldBuffer) {
    // Locking comes first for the case where both are the same buffer: a count of 1 goes to 2 and
    // back, where the other order would free it.
    Lock(newBuffer);
    Unlock(oldBuffer);
  }

 private:
  Free free_;
  std::map<const void*, int32_t> counts_;
};

// Matches the new[] by which both makers of wide buffers allocate.
void FreeWide(void* buffer) { delete[] static_cast<uint16_t*>(buffer); }

BufferLockMap& WideLocks() {
  static BufferLockMap map(FreeWide);
  return map;
}
BufferLockMap& CStringLocks() {
  static BufferLockMap map(std::free);
  return map;
}
BufferLockMap& PStringLocks() {
  static BufferLockMap map(std::free);
  return map;
}

const char kEmptyCString[1] = {};
const uint8_t kEmptyPString[1] = {};
constexpr uint32_t kUnknownOSType = 0x3F3F3F3F;  // "????"

}  // namespace

QV_EXPORT const char* StringToCString(StringRecord* s) {
  if (!s) return kEmptyCString;
  auto* copy = static_cast<char*>(std::malloc(size_t(s->length) + 1));
  if (!copy) {
    AssertFailed(__FILE__, __LINE__, "result", "", "");
    return kEmptyCString;
  }
  // One byte more than the length is copied, so the terminator comes from the zero behind the
  // record's text.
  std::memcpy(copy, s->Text(), size_t(s->length) + 1);
  CStringLocks().Enter(copy);
  return copy;
}

QV_EXPORT const uint8_t* StringToPString(StringRecord* s) {
  if (!s) return kEmptyPString;
  // A longer text is cut to what the length byte can tell: 300 bytes give 255.
  uint8_t n = SaturatedLengthByte(s->length);
  auto* copy = static_cast<uint8_t*>(std::malloc(size_t(n) + 1));
  if (!copy) return kEmptyPString;
  copy[0] = n;
  std::memcpy(copy + 1, s->Text(), n);
  PStringLocks().Enter(copy);
  return copy;
}

QV_EXPORT const uint16_t* StringToWString(StringRecord* s) {
  StringOps* ops = GetStringOps();
  // The first call has no destination and only measures, the second copies. For "ab" it reports 4
  // bytes, so 2 units and room for 3. A null string gets a buffer of its own with just the
  // terminator.
  int32_t units = ops->CopyBytes(s, nullptr, 0, kEncodingUTF16) / 2;
  auto* wide = new (std::nothrow) uint16_t[size_t(units) + 1];
  if (!wide) return nullptr;
  if (units > 0) ops->CopyBytes(s, wide, 2 * units, kEncodingUTF16);
  // CopyBytes was given exactly the size of the text and so adds no zero itself.
  wide[units] = 0;
  WideLocks().Enter(wide);
  return wide;
}

QV_EXPORT uint32_t StringToOSType(StringRecord* s) {
  MORVstring roman = ConvertStringEncoding(kEncodingMacRoman, MORVstring(s));
  if (roman.IsEmpty()) return kUnknownOSType;
  uint32_t code = 0;
  // Short texts are filled with zero bytes on the right: "AB" gives 0x41420000.
  for (uint32_t i = 0; i < 4; ++i)
    code = (code << 8) | (i < roman.ByteLength() ? roman.DataPtr()[i] : 0);
  return code;
}

char* RegisterCStringLock(char* bytes) {
  if (!bytes) bytes = static_cast<char*>(std::calloc(1, 1));
  if (bytes) CStringLocks().Enter(bytes);
  return bytes;
}

uint16_t* NewWStringLock(uint32_t units) {
  // The trailing parentheses zero the array, so the text is terminated wherever the filling stops,
  // as long as the last unit is left alone.
  auto* wide = units < INT32_MAX ? new (std::nothrow) uint16_t[size_t(units) + 1]() : nullptr;
  if (wide) WideLocks().Enter(wide);
  return wide;
}

QV_EXPORT StringRecord* StringFromCString(const char* bytes) {
  return MORVstring(bytes, kEncodingASCII).Detach();
}

QV_EXPORT StringRecord* StringFromPString(const uint8_t* p) {
  if (!p) return nullptr;
  // The length comes from the first byte, so zero bytes inside the text are kept.
  return MORVstring::FromBytes(p + 1, p[0], kEncodingASCII).Detach();
}

QV_EXPORT StringRecord* StringFromWString(const uint16_t* units) {
  if (!units) return nullptr;
  uint32_t count = 0;
  while (units[count]) ++count;
  MORVstring s;
  s.AssignUtf16(units, count);
  return s.Detach();
}

QV_EXPORT StringRecord* StringFromOSType(uint32_t code) {
  return FourCharCodeToString(code).Detach();
}

QV_EXPORT void LockWString(const uint16_t* buffer) { WideLocks().Lock(buffer); }
QV_EXPORT void UnlockWString(const uint16_t* buffer) { WideLocks().Unlock(buffer); }
QV_EXPORT void SwapWStringLocks(const uint16_t* newBuffer, const uint16_t* oldBuffer) {
  WideLocks().Swap(newBuffer, oldBuffer);
}
QV_EXPORT void RuntimeLockCString(const char* buffer) { CStringLocks().Lock(buffer); }
QV_EXPORT void RuntimeUnlockCString(const char* buffer) { CStringLocks().Unlock(buffer); }
QV_EXPORT void RuntimeSwapCStringLocks(const char* newBuffer, const char* oldBuffer) {
  CStringLocks().Swap(newBuffer, oldBuffer);
}
QV_EXPORT void RuntimeLockPString(const uint8_t* buffer) { PStringLocks().Lock(buffer); }
QV_EXPORT void RuntimeUnlockPString(const uint8_t* buffer) { PStringLocks().Unlock(buffer); }
QV_EXPORT void RuntimeSwapPStringLocks(const uint8_t* newBuffer, const uint8_t* oldBuffer) {
  PStringLocks().Swap(newBuffer, oldBuffer);
}
