#include <cstring>

#include "core/exceptions/Raise.h"
#include "strings/classic/StringDerivations.h"
#include "values/memoryblock/MemoryBlock.h"

// Strings read from and written to a block: fixed length, NUL-terminated,
// length-prefixed and UTF-16.
namespace {

constexpr uint32_t kMaxPascalLength = 255;

StringRecord* NewString(const void* bytes, uint32_t length, TextEncodingCode encoding) {
  return MORVstring::FromBytes(bytes, length, encoding).Detach();
}

bool IsForeign(RuntimeObject* block) { return !MemoryBlockFieldsOf(block)->ownsData; }

// Bytes from offset up to the first zero unit: unlimited over foreign memory,
// and within the owned storage, which must hold the offset, otherwise; -1 after
// raising.
int64_t TerminatedLength(RuntimeObject* block, int32_t offset, uint32_t unitSize) {
  const uint8_t* start = MemoryBlockAccess(block, offset, 1);
  if (!start) return -1;
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  int64_t limit = IsForeign(block) ? INT64_MAX : int64_t{fields->size} - offset;
  for (int64_t length = 0; length + unitSize <= limit; length += unitSize) {
    uint16_t unit = 0;
    std::memcpy(&unit, start + length, unitSize);
    if (unit == 0) return length;
  }
  RaiseOutOfBoundsException();
  return -1;
}

// The code field of a classic TextEncoding object, the fifth word after its
// header; undetermined when there is no object.
TextEncodingCode EncodingCodeOf(RuntimeObject* encoding) {
  if (!encoding) return kEncodingUndetermined;
  return reinterpret_cast<const uint32_t*>(encoding + 1)[4];
}

void SwapUnits(uint8_t* bytes, uint32_t length) {
  for (uint32_t i = 0; i + 1 < length; i += 2) {
    uint8_t byte = bytes[i];
    bytes[i] = bytes[i + 1];
    bytes[i + 1] = byte;
  }
}

}  // namespace

StringRecord* memoryGetString(RuntimeObject* block, int32_t offset, int32_t length,
                              RuntimeObject* encoding) {
  if (length < 0) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  const uint8_t* at = MemoryBlockAccess(block, offset, length);
  return at ? NewString(at, static_cast<uint32_t>(length), EncodingCodeOf(encoding)) : nullptr;
}

void memorySetString(RuntimeObject* block, int32_t offset, int32_t length, StringRecord* s) {
  if (length < 0) return RaiseOutOfBoundsException();
  uint8_t* at = MemoryBlockAccess(block, offset, length);
  if (!at) return;
  uint32_t copied = RecordLength(s) < uint32_t(length) ? RecordLength(s) : uint32_t(length);
  std::memcpy(at, RecordText(s), copied);
  std::memset(at + copied, 0, length - copied);
}

StringRecord* memoryGetCString(RuntimeObject* block, int32_t offset) {
  int64_t length = TerminatedLength(block, offset, 1);
  if (length < 0) return nullptr;
  TextEncodingCode encoding = IsForeign(block) ? kEncodingASCII : kEncodingUndetermined;
  return NewString(MemoryBlockFieldsOf(block)->data + offset, static_cast<uint32_t>(length),
                   encoding);
}

void memorySetCString(RuntimeObject* block, int32_t offset, StringRecord* s) {
  uint32_t length = RecordLength(s);
  uint8_t* at = MemoryBlockAccess(block, offset, int64_t{length} + 1);
  if (!at) return;
  std::memcpy(at, RecordText(s), length);
  at[length] = 0;
}

StringRecord* memoryGetPString(RuntimeObject* block, int32_t offset) {
  const uint8_t* at = MemoryBlockAccess(block, offset, 1);
  if (!at || !MemoryBlockAccess(block, offset, 1 + at[0])) return nullptr;
  return NewString(at + 1, at[0], kEncodingUndetermined);
}

// A string longer than the length byte can say is cut to 255 bytes, so the
// byte still tells the truth and nothing past the stored text is overwritten.
void memorySetPString(RuntimeObject* block, int32_t offset, StringRecord* s) {
  uint32_t length = RecordLength(s) < kMaxPascalLength ? RecordLength(s) : kMaxPascalLength;
  uint8_t* at = MemoryBlockAccess(block, offset, 1 + int64_t{length});
  if (!at) return;
  at[0] = static_cast<uint8_t>(length);
  std::memcpy(at + 1, RecordText(s), length);
}

StringRecord* memoryGetWString(RuntimeObject* block, int32_t offset) {
  int64_t length = TerminatedLength(block, offset, 2);
  if (length < 0) return nullptr;
  StringRecord* s = NewString(MemoryBlockFieldsOf(block)->data + offset,
                              static_cast<uint32_t>(length), kEncodingUTF16);
  if (s && !MemoryBlockFieldsOf(block)->littleEndian) SwapUnits(s->Text(), s->length);
  return s;
}

void memorySetWString(RuntimeObject* block, int32_t offset, StringRecord* s) {
  if (RecordIsEmpty(s)) return;
  MORVstring units = StringToUtf16(MORVstring(s));
  uint32_t length = units.ByteLength();
  uint8_t* at = MemoryBlockAccess(block, offset, int64_t{length} + 2);
  if (!at) return;
  std::memcpy(at, units.DataPtr(), length);
  at[length] = at[length + 1] = 0;
  if (!MemoryBlockFieldsOf(block)->littleEndian) SwapUnits(at, length);
}
