/*
 * Reads and writes string fields at a byte offset in a raw buffer. Both setters go through
 * SetField, which checks the address and leaves copying and conversion to the current StringOps;
 * the getters build a new record and detach it, so the caller owns the reference.
 */
#include "strings/classic/StructureStrings.h"

#include "core/exceptions/Assert.h"
#include "strings/classic/StringOps.h"

namespace {

void SetField(uint8_t* buffer, int32_t offset, int32_t size, StringRecord* s,
              TextEncodingCode encoding) {
  // Tested first, so a field of no bytes is ignored without an assertion even when the buffer is
  // null or the offset negative.
  if (size <= 0) return;
  // A bad field address is reported and nothing is written.
  if (offset < 0) return AssertFailed(__FILE__, __LINE__, "offset >= 0", "", "");
  if (!buffer) return AssertFailed(__FILE__, __LINE__, "buf", "", "");
  GetStringOps()->CopyBytes(s, buffer + offset, size, encoding);
}

}  // namespace

QV_EXPORT StringRecord* RuntimeGetStructureString(const uint8_t* buffer, int32_t offset,
                                                  int32_t size) {
  if (!buffer || offset < 0 || size <= 0) return nullptr;
  const uint8_t* field = buffer + offset;
  // Only zeros at the end are dropped: the bytes 41 00 42 00 give length 3, keeping the inner
  // zero. An all-zero field ends at length 0, where the loop stops before it could read field[-1].
  uint32_t length = static_cast<uint32_t>(size);
  while (length > 0 && field[length - 1] == 0) --length;
  return MORVstring::FromBytes(field, length, kEncodingUndetermined).Detach();
}

QV_EXPORT void RuntimeSetStructureString(uint8_t* buffer, int32_t offset, int32_t size,
                                         StringRecord* s) {
  SetField(buffer, offset, size, s, kEncodingUndetermined);
}

QV_EXPORT void RuntimeSetStructureWString(uint8_t* buffer, int32_t offset, int32_t size,
                                          StringRecord* s) {
  SetField(buffer, offset, size, s, kEncodingUTF16);
}

QV_EXPORT StringRecord* RuntimeGetStructureContents(const uint8_t* pointer, int32_t size) {
  if (!pointer || size <= 0) return nullptr;
  return MORVstring::FromBytes(pointer, static_cast<uint32_t>(size), kEncodingUndetermined)
      .Detach();
}
