// The searches behind InStr and the field functions, and the classic strings'
// case mapping and comparison, over arbitrary text, pattern and start.
#include <algorithm>
#include <cstring>

#include "FuzzInput.h"
#include "InputCap.h"
#include "strings/encodings/Utf8.h"
#include "strings/textrules/TextSearch.h"
#include "strings/textrules/UnicodeCase.h"

namespace {

struct Tables {
  uint8_t upper[256];
  uint8_t lead[256];
  Tables() {
    for (int c = 0; c < 256; ++c) {
      upper[c] = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
      lead[c] = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    }
  }
};
const Tables tables;

void ExpectWithin(const TextMatch& match, size_t n) {
  if (match.position != 0) FUZZ_EXPECT(match.offset <= n && match.length <= n - match.offset);
}

// The case-insensitive UTF-8 search code point by code point, without the
// byte-level fast path, for the search to agree with.
TextMatch ReferenceFindNoCase(const uint8_t* t, size_t n, const uint8_t* f, size_t m,
                              int32_t start, bool byteMode) {
  if (m == 0) return {start, 0, 0};
  int64_t k0 = start > 1 ? start - 1 : 0;
  if (m > n || k0 >= static_cast<int64_t>(n) || static_cast<int64_t>(n - m) < k0) return {0, 0, 0};
  const uint8_t* end = t + n;
  const uint8_t* p = t;
  if (byteMode) p += k0;
  else Utf8AdvanceChars(p, end, k0);
  int32_t characters = static_cast<int32_t>(Utf8CountChars(t, static_cast<size_t>(p - t)));
  for (; p <= t + (n - m); Utf8AdvanceChars(p, end, 1)) {
    if (!IsUtf8Continuation(*p)) ++characters;
    const uint8_t *q = p, *g = f;
    bool same = true;
    while (same && g < f + m)
      same = q < end && UnicodeUpperOf(Utf8DecodeNext(q, end)) == UnicodeUpperOf(Utf8DecodeNext(g, f + m));
    if (!same) continue;
    int32_t position = byteMode ? static_cast<int32_t>(p - t + 1) : characters;
    return {position, static_cast<size_t>(p - t), static_cast<size_t>(q - p)};
  }
  return {0, 0, 0};
}

// One mapping a run, in UTF-8 and in UTF-16, as the input picks.
void MapCase(const uint8_t* text, size_t n, uint8_t pick) {
  using Mapper8 = bool (*)(const uint8_t*, size_t, uint8_t**, size_t*);
  using Mapper16 = uint16_t* (*)(const uint16_t*, size_t);
  constexpr Mapper8 kMappers8[] = {Utf8ToUpper, Utf8ToLower, Utf8ToTitle};
  constexpr Mapper16 kMappers16[] = {Utf16ToUpper, Utf16ToLower, Utf16ToTitle};
  uint8_t* out = nullptr;
  size_t length = 0;
  if (kMappers8[pick % 3](text, n, &out, &length)) FUZZ_EXPECT(out[length] == 0);
  delete[] out;
  // The UTF-16 mappers take units: hand them an aligned copy.
  ExactCopy units(text, n - n % 2);
  delete[] kMappers16[pick % 3](reinterpret_cast<const uint16_t*>(units.Data()), units.Size());
  Utf8IsCaseless(text, n);
}

}  // namespace

// Every character is looked up in the case tables several times a run (a
// binary search each): texts of a hundred bytes or so already reach the byte
// search's fast path (from 81 places) and every kind of character.
FUZZ_INPUT_CAP(128)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  int32_t start = static_cast<int32_t>(input.Word());
  const uint8_t flags = input.Byte();
  const bool byteMode = flags & 1;
  // Either the case mappings and the comparison, or the searches that ignore
  // case: each half looks every character up in the case tables.
  const bool casing = flags & 2;
  const uint8_t lengthAndMapping = input.Byte();
  size_t m = lengthAndMapping % 16;
  if (m > input.RestSize()) m = input.RestSize();
  ExactCopy find(input.Rest(), m);
  ExactCopy text(input.Rest() + m, input.RestSize() - m);
  size_t n = text.Size();
  const uint8_t* t = text.Data();

  int32_t position = FindBytesFrom(t, n, find.Data(), m, start);
  if (m > 0 && n > 0) {
    const uint8_t* from = t + (start > 1 ? std::min<size_t>(static_cast<size_t>(start) - 1, n) : 0);
    const uint8_t* first = std::search(from, t + n, find.Data(), find.Data() + m);
    FUZZ_EXPECT(position == (first == t + n ? 0 : static_cast<int32_t>(first - t) + 1));
  }
  FUZZ_EXPECT(FindBytesBoyerMoore(find.Data(), m, t, n) <= n);
  if (casing) {
    MapCase(t, n, lengthAndMapping >> 4);
    int32_t order = Utf8CompareText(t, n, find.Data(), m, byteMode);
    FUZZ_EXPECT(order >= -1 && order <= 1);
    FUZZ_EXPECT(Utf8CompareText(find.Data(), m, t, n, byteMode) == -order);
    return 0;
  }
  TextMatch found = Utf8FindNoCase(t, n, find.Data(), m, start, byteMode);
  ExpectWithin(found, n);
  TextMatch expected = ReferenceFindNoCase(t, n, find.Data(), m, start, byteMode);
  FUZZ_EXPECT(found.position == expected.position);
  if (found.position != 0)
    FUZZ_EXPECT(found.offset == expected.offset && found.length == expected.length);
  ExpectWithin(Utf16FindNoCase(t, n, find.Data(), m, start), n);
  ExpectWithin(TableFindNoCase(t, n, find.Data(), m, start, tables.upper), n);
  ExpectWithin(DoubleByteFind(t, n, find.Data(), m, start, tables.lead), n);
  return 0;
}
