// Val, CDbl and IsNumeric (check mode) and CLong over arbitrary text; the
// short decimal route against the general conversion on the same form.
#include <charconv>
#include <cmath>
#include <cstring>

#include "FuzzInput.h"
#include "strings/numbers/ValParser.h"

namespace {

bool SameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || memcmp(&a, &b, sizeof a) == 0; }

// The decimal form the text starts with, read by from_chars: blanks skipped,
// the sign apart, a "d" exponent marker read as "e".
double FromChars(const uint8_t* data, size_t size) {
  char text[kValTextLimit];
  size_t n = size < kValTextLimit ? size : kValTextLimit;
  for (size_t i = 0; i < n; ++i) text[i] = (data[i] | 0x20) == 'd' ? 'e' : static_cast<char>(data[i]);
  const char* p = text;
  const char* end = text + n;
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  double value = 0;
  std::from_chars(p, end, value, std::chars_format::general);
  return negative ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t invalid = 7;
  double checked = ValParse(data, size, &invalid);
  FUZZ_EXPECT(invalid == 0 || invalid == 1);
  double plain = ValParse(data, size, nullptr);
  FUZZ_EXPECT(SameDouble(checked, plain));
  // Only the first bytes count.
  if (size > kValTextLimit) FUZZ_EXPECT(SameDouble(checked, ValParse(data, kValTextLimit, nullptr)));
  double fast = 0;
  if (ValShortDecimal(data, size, &fast)) {
    FUZZ_EXPECT(SameDouble(fast, plain));
    FUZZ_EXPECT(SameDouble(fast, FromChars(data, size)));
  }
  CLongParse(data, size);
  return 0;
}
