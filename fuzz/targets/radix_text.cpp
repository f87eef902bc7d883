// Radix digit readers and the URL and hexadecimal byte codecs over arbitrary
// bytes; each encoder's output decodes back to its input.
#include <cstring>

#include "FuzzInput.h"
#include "InputCap.h"
#include "strings/numbers/RadixText.h"

namespace {
bool Same(const GrowableBytes& text, const uint8_t* bytes, size_t n) {
  return text.Length() == n && (n == 0 || memcmp(text.Data(), bytes, n) == 0);
}
}  // namespace

// The codecs take a byte or a pair at a time and the digit readers keep only
// the last digits that fit 32 bits, so a short text reaches everything; each
// byte costs some dozen appends to checked buffers, each of which marks the
// buffer's new end for the sanitizer.
FUZZ_INPUT_CAP(64)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint64_t value = static_cast<uint64_t>(input.Signed64());
  bool withSpaces = input.Flag();
  const uint8_t* bytes = input.Rest();
  size_t n = input.RestSize();

  for (Radix radix : {Radix::Binary, Radix::Octal, Radix::Hexadecimal}) {
    char digits[kRadixTextCapacity];
    size_t count = RadixDigits(radix, value, digits);
    FUZZ_EXPECT(count < kRadixTextCapacity && strlen(digits) == count);
    uint8_t invalid = 7;
    uint32_t parsed = ParseRadixText(radix, reinterpret_cast<const uint8_t*>(digits),
                                     static_cast<int32_t>(count), &invalid);
    FUZZ_EXPECT(invalid == 0 && parsed == static_cast<uint32_t>(value));
    ParseRadixText(radix, bytes, static_cast<int32_t>(n), &invalid);
  }

  GrowableBytes encoded, decoded;
  UrlPercentEncode(encoded, bytes, n);
  UrlPercentDecode(decoded, encoded.Data(), encoded.Length());
  FUZZ_EXPECT(Same(decoded, bytes, n));
  UrlPercentDecode(decoded, bytes, n);
  FUZZ_EXPECT(decoded.Length() <= n);

  EncodeHexBytes(encoded, withSpaces, bytes, n);
  DecodeHexBytes(decoded, encoded.Data(), encoded.Length());
  FUZZ_EXPECT(Same(decoded, bytes, n));
  DecodeHexBytes(decoded, bytes, n);
  FUZZ_EXPECT(decoded.Length() <= n / 2 + 1);
  return 0;
}
