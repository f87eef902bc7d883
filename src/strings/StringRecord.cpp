#include "strings/StringRecord.h"

#include <cstdlib>
#include <cstring>

#include "core/Assert.h"
#include "strings/StringDerivations.h"

namespace {
// Four zero bytes: the empty text as bytes, UTF-16 and UTF-32.
const uint8_t kEmptyText[4] = {};
}  // namespace

const uint8_t* RecordText(const StringRecord* r) { return r ? r->Text() : kEmptyText; }

StringRecord* StringRecordAlloc(uint32_t n) {
  if (n == 0 || n > UINT32_MAX - kStringRecordOverhead) return nullptr;
  auto* record = static_cast<StringRecord*>(std::malloc(n + kStringRecordOverhead));
  if (!record) return nullptr;
  record->usageCount = 1;
  record->buffer = reinterpret_cast<uint8_t*>(record) + kStringTextOffset - 1;
  record->variantBox = nullptr;
  record->length = n;
  record->mEncoding = kEncodingUndetermined;
  record->reserved = 0;
  record->buffer[0] = SaturatedLengthByte(n);
  std::memset(record->Text() + n, 0, 4);
  return record;
}

void StringRelease(StringRecord* record) {
  if (!record) return;
  // A count already at 0 means the block was over-released: keep it rather
  // than free it twice.
  if (record->usageCount == 0) {
    AssertFailed(__FILE__, __LINE__, "usageCount", "", "");
    return;
  }
  if (--record->usageCount == 0) std::free(record);
}

StringRecord* StringRetain(StringRecord* record) {
  if (record) ++record->usageCount;
  return record;
}

QV_EXPORT void RuntimeLockString(StringRecord* record) { StringRetain(record); }

QV_EXPORT void RuntimeUnlockString(StringRecord* record) { StringRelease(record); }

QV_EXPORT void RuntimeLockUnlockStrings(StringRecord* newString, StringRecord* oldString) {
  if (newString == oldString) return;
  StringRetain(newString);
  StringRelease(oldString);
}

QV_EXPORT StringRecord* RuntimeAddString(StringRecord* a, StringRecord* b) {
  return StringConcat(MORVstring(a), MORVstring(b)).Detach();
}
