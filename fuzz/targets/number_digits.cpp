// Locale-free integer and Currency texts: the UTF-16 digit readers over any
// units, the Currency reader over any bytes, and what the writers give reads
// back to the same value.
#include <charconv>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "strings/numbertext/CurrencyText.h"
#include "strings/numbertext/IntegerDigits.h"

namespace {

// An odd last byte is dropped so that only whole units remain: 7 bytes give 6, or 3 units. The
// parse results go unused, since arbitrary units have no expected value.
void ReadUnits(const uint8_t* bytes, size_t size, bool takesSign, unsigned width) {
  ExactCopy copy(bytes, size - size % 2);
  const uint16_t* units = reinterpret_cast<const uint16_t*>(copy.Data());
  size_t length = copy.Size() / 2;
  ParseDecimalUnits(units, length, takesSign, width);
  for (unsigned radix : {2u, 8u, 16u}) ParseRadixUnits(units, length, radix, width);
  // The loop has no step of its own: NextCodePoint moves i, and the check that i grew is also what
  // guarantees an end.
  for (size_t i = 0; i < length;) {
    size_t before = i;
    FUZZ_EXPECT(NextCodePoint(units, length, i) <= 0x10FFFF && i > before && i <= length);
  }
}

void RadixRoundTrip(uint64_t bits) {
  for (unsigned radix : {2u, 8u, 16u}) {
    // Digits fill the buffer from its end, without a terminator, so the length is the distance
    // from digits to that end. Binary with the top bit set needs all 64 places, and zero must
    // still give one digit.
    char out[64];
    char* digits = RadixDigits(bits, radix, out);
    FUZZ_EXPECT(digits >= out && digits < out + sizeof out);
    uint16_t units[64];
    size_t length = static_cast<size_t>(out + sizeof out - digits);
    for (size_t i = 0; i < length; ++i) units[i] = static_cast<uint8_t>(digits[i]);
    DigitsResult read = ParseRadixUnits(units, length, radix, 64);
    FUZZ_EXPECT(read.status == DigitsStatus::kOk && read.bits == bits);
  }
}

void DecimalAgreesWithToChars(uint64_t value) {
  char out[24], expected[24];
  char* digits = DecimalDigits(value, out);
  char* end = std::to_chars(expected, expected + sizeof expected, value).ptr;
  // The two texts sit at opposite ends of their buffers, ours at the back and to_chars' at the
  // front, so lengths are compared before the bytes.
  FUZZ_EXPECT(static_cast<size_t>(out + sizeof out - digits) == static_cast<size_t>(end - expected) &&
              memcmp(digits, expected, static_cast<size_t>(end - expected)) == 0);
}

void CurrencyRoundTrip(int64_t value) {
  char text[24];
  uint32_t length = FormatCurrencyPlain(value, text);
  // At most 22 characters keeps the terminator within the 24 bytes.
  FUZZ_EXPECT(length <= 22 && text[length] == 0);
  bool valid = false;
  FUZZ_EXPECT(ParseCurrencyText(text, &valid) == value && valid);
  FUZZ_EXPECT(ParseCurrencyTextRounded(text, &valid) == value && valid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  int64_t value = input.Signed64();
  uint8_t mode = input.Byte();
  // The low bit of mode allows a sign and the next two choose a width of 8, 16, 32 or 64: mode 5
  // gives a sign and 8 << 2 = 32.
  ReadUnits(input.Rest(), input.RestSize(), mode & 1, 8u << (mode >> 1) % 4);
  RadixRoundTrip(static_cast<uint64_t>(value));
  DecimalAgreesWithToChars(static_cast<uint64_t>(value));
  // Shifting brings in shorter numbers: by 60, only 0 to 15 remain. The remainder keeps the shift
  // below 64, past which it is undefined.
  DecimalAgreesWithToChars(static_cast<uint64_t>(value) >> (mode % 64));
  CurrencyRoundTrip(value);

  // The Currency reader stops at the first zero byte.
  std::vector<char> text(input.Rest(), input.Rest() + input.RestSize());
  // Without this, input holding no zero byte would let the reader run off the vector.
  text.push_back(0);
  bool valid, roundedValid;
  int64_t strict = ParseCurrencyText(text.data(), &valid);
  int64_t rounded = ParseCurrencyTextRounded(text.data(), &roundedValid);
  // Rounding changes nothing the strict reader takes.
  FUZZ_EXPECT(!valid || (roundedValid && rounded == strict));
  return 0;
}
