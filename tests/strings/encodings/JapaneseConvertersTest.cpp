/*
 * Runs the Japanese encoding converters over a table of inputs with exact expected bytes. Each
 * case is converted twice by one helper, first with a null output to measure and then into a real
 * buffer, so it fails on wrong bytes, on a measure that differs from the written count, or on a
 * write past the end. A separate test covers the conversion of a single two-byte character in
 * place.
 */
#include "strings/encodings/JapaneseConverters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

using Converter = size_t (*)(const uint8_t*, size_t, uint8_t*);

std::string Converted(Converter convert, const std::string& in) {
  auto* bytes = reinterpret_cast<const uint8_t*>(in.data());
  size_t measured = convert(bytes, in.size(), nullptr);
  // The extra byte is a guard just past the measured length. It also keeps the buffer from being
  // empty when the measure is 0, since a null out.data() would turn the second call into another
  // measuring one.
  std::vector<uint8_t> out(measured + 1, 0xEE);
  size_t written = convert(bytes, in.size(), out.data());
  EXPECT_EQ(written, measured);
  EXPECT_EQ(out[measured], 0xEE) << "wrote past its measure";
  return std::string(out.begin(), out.begin() + written);
}

struct JapaneseCase {
  const char* name;
  Converter convert;
  std::string in, out;
};

class Japanese : public testing::TestWithParam<JapaneseCase> {};

TEST_P(Japanese, Converts) { EXPECT_EQ(Converted(GetParam().convert, GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, Japanese,
    testing::Values(
        JapaneseCase{"SjisToJisMixed", ShiftJisToJis, "a\x82\xA0\xB1" "b",
                     "a\x1B$B\x24\x22\x1B(I\x31\x1B(Jb"},
        JapaneseCase{"SjisToJisClosesAtEnd", ShiftJisToJis, "\x82\xA0", "\x1B$B\x24\x22\x1B(J"},
        JapaneseCase{"SjisOddRowToEuc", ShiftJisToEucJp, "\x88\x9F", "\xB0\xA1"},  // 亜
        JapaneseCase{"EucOddRowToSjis", EucJpToShiftJis, "\xB0\xA1", "\x88\x9F"},
        JapaneseCase{"EucKatakana", EucJpToShiftJis, "\x8E\xB1z", "\xB1z"},
        JapaneseCase{"JisKanjiThenLineEndResetsToRoman", JisToShiftJis, "\x1B$B\x24\x22\n\x24",
                     "\x82\xA0\n\x24"},
        JapaneseCase{"JisKatakanaByEscapeK", JisToShiftJis, "\x1BK\x24\x22", "\x82\xA0"},
        JapaneseCase{"JisKatakana", JisToShiftJis, "\x1B(I\x31\x1B(Ja", "\xB1" "a"},
        // A lead byte that ends the input is copied alone; nothing is read past it.
        JapaneseCase{"SjisLeadAtEndToEuc", ShiftJisToEucJp, "a\x82", "a\x82"},
        JapaneseCase{"SjisLeadAtEndToJis", ShiftJisToJis, "a\x82", "a\x82"},
        JapaneseCase{"EucLeadAtEnd", EucJpToShiftJis, "a\xA4", "a\xA4"},
        JapaneseCase{"JisKanjiOddByteAtEnd", JisToShiftJis, "\x1B$B\x24", "\x24"},
        JapaneseCase{"JisEscapeAtEnd", JisToShiftJis, "a\x1B(", "a"}),
    CaseName());

TEST(Japanese, ShiftJisToJisPair) {
  uint8_t c1 = 0x82, c2 = 0xA0;
  // Both bytes are passed by reference and overwritten, so 82 A0 becomes 24 22, the pair the table
  // expects after the kanji escape.
  ShiftJisToJisPair(c1, c2);
  EXPECT_EQ(c1, 0x24);
  EXPECT_EQ(c2, 0x22);
}

}  // namespace
