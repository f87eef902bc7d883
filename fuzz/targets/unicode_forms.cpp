// UTF-16/UTF-32 conversion and byte swapping of arbitrary bytes, each writer
// given exactly the room its measuring pass asked for.
#include <vector>

#include "FuzzInput.h"
#include "strings/encodings/UnicodeForms.h"
#include "strings/encodings/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t units16 = Utf32ToUtf16Units(data, size, nullptr);
  FUZZ_EXPECT(units16 <= size / 2);
  std::vector<uint16_t> utf16(units16);
  FUZZ_EXPECT(Utf32ToUtf16Units(data, size, utf16.data()) == units16);

  size_t units32 = Utf16ToUtf32Units(data, size, nullptr);
  FUZZ_EXPECT(units32 <= size / 2);
  std::vector<uint32_t> utf32(units32);
  FUZZ_EXPECT(Utf16ToUtf32Units(data, size, utf32.data()) == units32);
  for (uint32_t code : utf32) FUZZ_EXPECT(code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));

  // Those code points go to UTF-16 and back unchanged (but for a leading
  // mark, which the UTF-32 reader takes for a byte-order mark).
  const uint8_t* codes = reinterpret_cast<const uint8_t*>(utf32.data());
  std::vector<uint16_t> again(Utf32ToUtf16Units(codes, 4 * units32, nullptr));
  Utf32ToUtf16Units(codes, 4 * units32, again.data());
  std::vector<uint32_t> back(Utf16ToUtf32Units(reinterpret_cast<const uint8_t*>(again.data()),
                                               2 * again.size(), nullptr));
  Utf16ToUtf32Units(reinterpret_cast<const uint8_t*>(again.data()), 2 * again.size(), back.data());
  if (!utf32.empty() && utf32[0] == 0xFEFF) utf32.erase(utf32.begin());
  FUZZ_EXPECT(back == utf32);

  // Straight to UTF-8, by blocks and one code point at a time alike: the code
  // points' own encodings, or a refusal exactly when a surrogate is unpaired.
  ExactCopy raw(data, size - size % 2);
  const uint16_t* units = reinterpret_cast<const uint16_t*>(raw.Data());
  size_t count = raw.Size() / 2;
  auto isLead = [](uint16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto isTrail = [](uint16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  bool unpaired = false;
  for (size_t i = 0; i < count; ++i) {
    if (isLead(units[i]) && i + 1 < count && isTrail(units[i + 1])) ++i;
    else if (isLead(units[i]) || isTrail(units[i])) unpaired = true;
  }
  size_t bytes8 = Utf16ToUtf8Bytes(units, count, nullptr);
  FUZZ_EXPECT((bytes8 == kUnpairedSurrogate) == unpaired);
  FUZZ_EXPECT(Utf16ToUtf8BytesPlain(units, count, nullptr) == bytes8);
  if (!unpaired) {
    std::vector<uint8_t> utf8(bytes8 + 1), expected, plain(bytes8 + 1);
    FUZZ_EXPECT(Utf16ToUtf8Bytes(units, count, utf8.data()) == bytes8);
    FUZZ_EXPECT(Utf16ToUtf8BytesPlain(units, count, plain.data()) == bytes8);
    FUZZ_EXPECT(plain == utf8);
    std::vector<uint32_t> codes(Utf16ToUtf32Units(raw.Data(), raw.Size(), nullptr));
    Utf16ToUtf32Units(raw.Data(), raw.Size(), codes.data());
    for (uint32_t code : codes) {
      uint8_t one[5];
      expected.insert(expected.end(), one, one + Utf8Encode(code, one));
    }
    utf8.pop_back();
    FUZZ_EXPECT(utf8 == expected);
  }

  ExactCopy swapped(data, size);
  SwapBytes16(swapped.Data(), size, swapped.Data());
  SwapBytes16(swapped.Data(), size, swapped.Data());
  SwapBytes32(swapped.Data(), size, swapped.Data());
  SwapBytes32(swapped.Data(), size, swapped.Data());
  FUZZ_EXPECT(size == 0 || memcmp(swapped.Data(), data, size) == 0);

  for (size_t available = 0; available <= 4 && available <= size; ++available) {
    ReadUnit16(data + size - available, available);
    ReadUnit32(data + size - available, available);
  }
  return 0;
}
