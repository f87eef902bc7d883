/*
 * Checks that CountParagraphs and FindParagraph agree on where paragraphs begin and end, with
 * positions counted in characters and not in bytes. A table feeds the UTF-8 cases through one
 * parameterized test, and separate tests take the empty text and both UTF-16 byte orders.
 */
#include "textedit/styled/Paragraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

struct ParagraphCase {
  const char* name;
  std::string text;
  std::vector<ParagraphSpan> paragraphs;
};

class ParagraphWalk : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ParagraphWalk, CountsAndFindsEveryParagraphAndGivesTheLastPastIt) {
  const ParagraphCase& c = GetParam();
  MORVstring text = MORVstring::FromBytes(c.text.data(), static_cast<uint32_t>(c.text.size()), kEncodingUTF8);
  const int32_t count = static_cast<int32_t>(c.paragraphs.size());
  EXPECT_EQ(CountParagraphs(text), count);
  // Goes one step past the last index: with three paragraphs, index 3 must still be found and is
  // compared with entry 2. A row without paragraphs would read entry -1, so the table must not
  // hold one.
  for (int32_t i = 0; i <= count; ++i) {
    ParagraphSpan span{-1, -1};
    ASSERT_TRUE(FindParagraph(text, i, &span)) << i;
    const ParagraphSpan& expected = c.paragraphs[i < count ? i : count - 1];
    EXPECT_EQ(span.start, expected.start) << i;
    EXPECT_EQ(span.end, expected.end) << i;
  }
}

// A line end at the very start gives a paragraph of its own, {0, 1} in "\rab", while the empty
// line inside "ab\r\rcd" gives none: the spans go from {0, 2} straight to {4, 6}.
INSTANTIATE_TEST_SUITE_P(
    Table, ParagraphWalk,
    testing::Values(ParagraphCase{"one line", "a", {{0, 1}}},
                    ParagraphCase{"ending in a line end", "a\r", {{0, 1}}},
                    ParagraphCase{"empty line between", "ab\r\rcd", {{0, 2}, {4, 6}}},
                    ParagraphCase{"starting with a line end", "\rab", {{0, 1}, {1, 3}}},
                    // CR LF counts as one character, as in the text with CRs only.
                    ParagraphCase{"every line end", "a\r\nb\nc\rd", {{0, 1}, {2, 3}, {4, 5}, {6, 7}}},
                    ParagraphCase{"characters of several bytes", "\xc3\xa9t\xc3\xa9\r\xe2\x82\xac", {{0, 3}, {4, 5}}}),
    CaseName());

TEST(ParagraphWalk, AnEmptyTextHasNone) {
  ParagraphSpan span{7, 7};
  EXPECT_EQ(CountParagraphs(MORVstring()), 0);
  EXPECT_FALSE(FindParagraph(MORVstring(), 0, &span));
}

TEST(ParagraphWalk, WideTextsAreReadInTheirOwnUnits) {
  const char16_t little[] = u"ab\r\ncd";
  const uint8_t big[] = {0, 'a', 0, '\r', 0x0D, 0x0A, 0, 'b'};  // the middle unit is U+0D0A, no line end
  ParagraphSpan span;
  // Twelve bytes are the six units without the terminator.
  MORVstring wide = MORVstring::FromBytes(little, 12, kEncodingUTF16);
  EXPECT_EQ(CountParagraphs(wide), 2);
  ASSERT_TRUE(FindParagraph(wide, 1, &span));
  // CR LF takes one position, 2, so "c" is at 3.
  EXPECT_EQ(span.start, 3);
  EXPECT_EQ(span.end, 5);
  MORVstring bigEndian = MORVstring::FromBytes(big, sizeof big, kEncodingUTF16BE);
  EXPECT_EQ(CountParagraphs(bigEndian), 2);
  ASSERT_TRUE(FindParagraph(bigEndian, 1, &span));
  EXPECT_EQ(span.start, 2);
  EXPECT_EQ(span.end, 4);
}

}  // namespace
