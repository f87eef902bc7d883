#include "strings/encodings/UnicodeForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "strings/encodings/Utf8.h"

namespace {

using Units = std::vector<uint16_t>;
using Bytes = std::vector<uint8_t>;

// UTF-8 of well-formed units by the definition; false at an unpaired surrogate.
bool Reference(const Units& units, Bytes* utf8) {
  auto lead = [](uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto trail = [](uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t code = units[i];
    if (lead(code) && i + 1 < units.size() && trail(units[i + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00u);
    } else if (lead(code) || trail(code)) {
      return false;
    }
    uint8_t one[5];
    utf8->insert(utf8->end(), one, one + Utf8Encode(code, one));
  }
  return true;
}

using Converter = size_t (*)(const uint16_t*, size_t, uint8_t*);

// Both conversions (eight units at a time and one code point at a time)
// measure and write what the definition gives, or refuse where it does.
void ExpectBothAgree(const Units& units, const std::string& label) {
  Bytes expected;
  bool wellFormed = Reference(units, &expected);
  for (Converter convert : {Utf16ToUtf8Bytes, Utf16ToUtf8BytesPlain}) {
    size_t measured = convert(units.data(), units.size(), nullptr);
    if (!wellFormed) {
      EXPECT_EQ(measured, kUnpairedSurrogate) << label;
      continue;
    }
    ASSERT_EQ(measured, expected.size()) << label;
    Bytes written(measured + 8, 0xEE);
    EXPECT_EQ(convert(units.data(), units.size(), written.data()), measured) << label;
    EXPECT_EQ(Bytes(written.begin(), written.begin() + measured), expected) << label;
    EXPECT_EQ(written[measured], 0xEE) << label << ": wrote past the measured length";
  }
}

// One unit (or a pair) of each kind at every place of ASCII runs around the
// lengths of whole blocks, so every kind lands inside, at the edges of and
// across blocks and tails.
TEST(Utf16ToUtf8, EveryKindOfUnitAtEveryPlace) {
  const Units kinds[] = {{0x00},   {0x7F},   {0x80},           {0xE9},   {0x7FF},
                         {0x800},  {0x20AC}, {0xFFFF},         {0xD83D, 0xDE00},
                         {0xD800}, {0xDC00}, {0xDBFF, 0xDBFF}, {0xDE00, 0xD83D}};
  for (size_t length : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 24u, 33u}) {
    for (size_t at = 0; at < length; ++at) {
      for (const Units& kind : kinds) {
        Units units;
        for (size_t k = 0; k < length; ++k) units.push_back(uint16_t('a' + k % 26));
        units.erase(units.begin() + at);
        units.insert(units.begin() + at, kind.begin(), kind.end());
        ExpectBothAgree(units, std::to_string(length) + "/" + std::to_string(at) + "/" +
                                   std::to_string(kind[0]));
      }
    }
  }
}

// Long runs of two- and three-byte units, past the point where the per-lane
// counts are summed, and a surrogate pair or a lone one far into them.
TEST(Utf16ToUtf8, LongRunsOfWideUnits) {
  Units wide;
  for (size_t k = 0; k < 150000; ++k) wide.push_back(k % 3 ? 0x20AC : 0x3B1);
  ExpectBothAgree(wide, "wide");
  Units paired = wide;
  paired.insert(paired.begin() + 131075, {0xD83D, 0xDE00});
  ExpectBothAgree(paired, "paired");
  Units lone = wide;
  lone[140001] = 0xDC00;
  ExpectBothAgree(lone, "lone");
}

}  // namespace
