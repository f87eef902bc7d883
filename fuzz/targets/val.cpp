// Val, CDbl and IsNumeric (check mode) and CLong over arbitrary text.
#include <cmath>
#include <cstring>

#include "FuzzInput.h"
#include "strings/numbers/ValParser.h"

namespace {
bool SameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t invalid = 7;
  double checked = ValParse(data, size, &invalid);
  FUZZ_EXPECT(invalid == 0 || invalid == 1);
  FUZZ_EXPECT(SameDouble(checked, ValParse(data, size, nullptr)));
  // Only the first bytes count.
  if (size > kValTextLimit) FUZZ_EXPECT(SameDouble(checked, ValParse(data, kValTextLimit, nullptr)));
  CLongParse(data, size);
  return 0;
}
