// UTF-16/UTF-32 conversion and byte swapping of arbitrary bytes, each writer
// given exactly the room its measuring pass asked for.
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "strings/encodings/UnicodeForms.h"
#include "strings/encodings/Utf8.h"

namespace {

FUZZ_UNTRACED void ExpectScalarValues(const std::vector<uint32_t>& codes) {
  for (uint32_t code : codes) FUZZ_EXPECT(code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
}

FUZZ_UNTRACED bool HasUnpairedSurrogate(const uint16_t* units, size_t count) {
  auto isLead = [](uint16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto isTrail = [](uint16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  for (size_t i = 0; i < count; ++i) {
    if (isLead(units[i]) && i + 1 < count && isTrail(units[i + 1])) ++i;
    else if (isLead(units[i]) || isTrail(units[i])) return true;
  }
  return false;
}

// The code points' own UTF-8 encodings, one after the other.
FUZZ_UNTRACED std::vector<uint8_t> EncodedOneByOne(const std::vector<uint32_t>& codes) {
  std::vector<uint8_t> expected(4 * codes.size() + 1);
  size_t length = 0;
  for (uint32_t code : codes) length += Utf8Encode(code, expected.data() + length);
  expected.resize(length);
  return expected;
}

std::vector<uint32_t> Utf32Of(const uint8_t* bytes, size_t size) {
  std::vector<uint32_t> codes(Utf16ToUtf32Units(bytes, size, nullptr));
  FUZZ_EXPECT(Utf16ToUtf32Units(bytes, size, codes.data()) == codes.size());
  return codes;
}

// Those code points go to UTF-16 and back unchanged (but for a leading
// mark, which the UTF-32 reader takes for a byte-order mark).
void CheckRoundTrip(std::vector<uint32_t> utf32) {
  const uint8_t* codes = reinterpret_cast<const uint8_t*>(utf32.data());
  std::vector<uint16_t> again(Utf32ToUtf16Units(codes, 4 * utf32.size(), nullptr));
  Utf32ToUtf16Units(codes, 4 * utf32.size(), again.data());
  std::vector<uint32_t> back = Utf32Of(reinterpret_cast<const uint8_t*>(again.data()), 2 * again.size());
  if (!utf32.empty() && utf32[0] == 0xFEFF) utf32.erase(utf32.begin());
  FUZZ_EXPECT(back == utf32);
}

// Straight to UTF-8, by blocks and one code point at a time alike: the code
// points' own encodings, or a refusal exactly when a surrogate is unpaired.
void CheckUtf8(const uint8_t* data, size_t size) {
  ExactCopy raw(data, size - size % 2);
  const uint16_t* units = reinterpret_cast<const uint16_t*>(raw.Data());
  size_t count = raw.Size() / 2;
  bool unpaired = HasUnpairedSurrogate(units, count);
  size_t bytes8 = Utf16ToUtf8Bytes(units, count, nullptr);
  FUZZ_EXPECT((bytes8 == kUnpairedSurrogate) == unpaired);
  FUZZ_EXPECT(Utf16ToUtf8BytesPlain(units, count, nullptr) == bytes8);
  if (unpaired) return;
  std::vector<uint8_t> utf8(bytes8 + 1), plain(bytes8 + 1);
  FUZZ_EXPECT(Utf16ToUtf8Bytes(units, count, utf8.data()) == bytes8);
  FUZZ_EXPECT(Utf16ToUtf8BytesPlain(units, count, plain.data()) == bytes8);
  FUZZ_EXPECT(plain == utf8);
  utf8.pop_back();
  FUZZ_EXPECT(utf8 == EncodedOneByOne(Utf32Of(raw.Data(), raw.Size())));
}

void CheckSwaps(const uint8_t* data, size_t size) {
  ExactCopy swapped(data, size);
  SwapBytes16(swapped.Data(), size, swapped.Data());
  SwapBytes16(swapped.Data(), size, swapped.Data());
  SwapBytes32(swapped.Data(), size, swapped.Data());
  SwapBytes32(swapped.Data(), size, swapped.Data());
  FUZZ_EXPECT(size == 0 || memcmp(swapped.Data(), data, size) == 0);
}

}  // namespace

// Each unit is converted some ten times over; a quarter of a kilobyte holds
// every pairing of surrogates at every alignment and a dozen of the UTF-8
// writer's blocks.
FUZZ_INPUT_CAP(256)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t units16 = Utf32ToUtf16Units(data, size, nullptr);
  FUZZ_EXPECT(units16 <= size / 2);
  std::vector<uint16_t> utf16(units16);
  FUZZ_EXPECT(Utf32ToUtf16Units(data, size, utf16.data()) == units16);

  std::vector<uint32_t> utf32 = Utf32Of(data, size);
  FUZZ_EXPECT(utf32.size() <= size / 2);
  ExpectScalarValues(utf32);
  CheckRoundTrip(std::move(utf32));
  CheckUtf8(data, size);
  CheckSwaps(data, size);

  for (size_t available = 0; available <= 4 && available <= size; ++available) {
    ReadUnit16(data + size - available, available);
    ReadUnit32(data + size - available, available);
  }
  return 0;
}
