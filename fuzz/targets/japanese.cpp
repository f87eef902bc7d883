// The Japanese converters over arbitrary bytes, each writer given exactly the
// room its measuring pass asked for.
#include <vector>

#include "FuzzInput.h"
#include "strings/JapaneseConverters.h"

namespace {
using Converter = size_t (*)(const uint8_t*, size_t, uint8_t*);

void Convert(Converter convert, const uint8_t* data, size_t size) {
  size_t length = convert(data, size, nullptr);
  std::vector<uint8_t> out(length);
  FUZZ_EXPECT(convert(data, size, out.data()) == length);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (Converter convert : {EucJpToShiftJis, JisToShiftJis, ShiftJisToEucJp, ShiftJisToJis})
    Convert(convert, data, size);
  if (size >= 2) {
    uint8_t c1 = data[0], c2 = data[1];
    ShiftJisToJisPair(c1, c2);
  }
  return 0;
}
