// Stepping through double-byte text: the first 32 bytes are the lead-byte
// bitmap, then a step count, then the text.
#include "FuzzInput.h"
#include "strings/encodings/DoubleByteText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint8_t leadTable[256];
  for (int i = 0; i < 32; ++i) {
    uint8_t bits = input.Byte();
    for (int bit = 0; bit < 8; ++bit) leadTable[i * 8 + bit] = (bits >> bit) & 1;
  }
  int64_t steps = input.Signed64();
  size_t offset = input.Word();
  const uint8_t* text = input.Rest();
  size_t length = input.RestSize();

  size_t chars = DbcsCountChars(text, length, leadTable);
  FUZZ_EXPECT(chars <= length);
  FUZZ_EXPECT(DbcsSkipChars(text, length, leadTable, 0, static_cast<int64_t>(chars)) == length);
  FUZZ_EXPECT(DbcsSkipChars(text, length, leadTable, offset % (length + 1), steps) <= length);
  return 0;
}
