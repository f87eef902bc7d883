// Number texts behind Str and Format for any Double, digit count and mode;
// every writer gives ASCII.
#include <charconv>
#include <cmath>
#include <cstring>

#include "FuzzInput.h"
#include "strings/numbers/NumberText.h"
#include "strings/numbers/ScaledNumberText.h"

namespace {
constexpr int32_t kWidestDigits = 1100;

FUZZ_UNTRACED void ExpectAscii(const GrowableBytes& text) {
  for (size_t i = 0; i < text.Length(); ++i) FUZZ_EXPECT(text[i] > 0 && text[i] < 0x80);
}

int32_t DividedDigitCount(double magnitude) {
  if (!std::isfinite(magnitude)) return 0;
  int32_t k = 0;
  for (; magnitude >= 1.0; ++k) magnitude /= 10.0;
  return k;
}

// The integer text, where it answers, is the general conversion's.
void ExpectScaledAgrees(bool fixed, int32_t precision, double value) {
  char scaled[64], exact[64];
  size_t n = ScaledNumberText(scaled, sizeof scaled, fixed, precision, value);
  if (n == 0) return;
  auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  auto result = std::to_chars(exact, exact + sizeof exact, value, format, precision);
  FUZZ_EXPECT(result.ec == std::errc());
  FUZZ_EXPECT(size_t(result.ptr - exact) == n && memcmp(scaled, exact, n) == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  int64_t tenThousandths = input.Signed64();
  double value;
  memcpy(&value, &tenThousandths, sizeof value);
  // Digit counts come from pictures and callers (20 at most but for a picture's
  // places). Past the 1074 places of the smallest double's exact expansion a
  // larger count only adds zeros, whose writing took most of a run's time.
  int32_t digits = static_cast<int16_t>(input.Word()) % kWidestDigits;
  uint8_t mode = input.Byte();

  if (value == value) {
    double magnitude = value < 0 ? -value : value;
    FUZZ_EXPECT(IntegerDigitCount(magnitude) == DividedDigitCount(magnitude));
    // Also within the range of the table of powers.
    double small = std::fmod(magnitude, 1e16);
    FUZZ_EXPECT(IntegerDigitCount(small) == DividedDigitCount(small));
  }

  ExpectScaledAgrees(mode & 1, digits & 31, value);

  GrowableBytes out;
  NumberText(out, mode & 1, digits, value);
  ExpectAscii(out);
  NumberToStr(out, static_cast<NumberMode>(static_cast<int32_t>(mode % 3) - 1), digits, value);
  ExpectAscii(out);
  CurrencyText(out, tenThousandths);
  ExpectAscii(out);
  return 0;
}
