// Saved-info data from documents: every record the reader gives lies inside
// the data, in order, and the reading ends.
#include "FuzzInput.h"
#include "files/items/SavedInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SavedInfoReader reader(data, uint32_t(size));
  if (!reader.Valid()) {
    FUZZ_EXPECT(size < kSavedInfoHeaderSize || !IsSavedInfoData(data, uint32_t(size)));
    return 0;
  }
  const uint8_t* next = data + kSavedInfoHeaderSize;
  SavedInfoRecord record;
  GrowableBytes rewritten;
  AppendSavedInfoHeader(rewritten, reader.Mode());
  for (size_t count = 0; reader.Next(record); ++count) {
    FUZZ_EXPECT(count < size);
    FUZZ_EXPECT(record.value == next + 6 && record.value + record.length <= data + size);
    AppendSavedInfoRecord(rewritten, record.tag, record.value, record.length);
    next = record.value + record.length;
  }
  // What was read writes back as the same bytes.
  FUZZ_EXPECT(rewritten.Length() <= size);
  FUZZ_EXPECT(memcmp(rewritten.Data() + 5, data + 5, rewritten.Length() - 5) == 0);
  return 0;
}
