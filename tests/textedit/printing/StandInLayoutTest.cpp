/*
 * Checks LayOutBlock, which breaks text into lines within a width and a height and reports the
 * first character it left over. FixedMeasure replaces real fonts with round numbers, so the
 * expected breaks, baselines and offsets can be worked out by hand. The table cases use a single
 * run and compare the lines as one joined string; the last test mixes two runs to check positions.
 */
#include "textedit/printing/StandInLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

// Every unit 10 pixels wide; run 0 stands 8 above and 2 below its baseline,
// run 1 12 and 3.
class FixedMeasure : public RunMeasure {
 public:
  int32_t Width(int32_t, const char16_t*, int32_t count) override { return 10 * count; }
  void Metrics(int32_t run, int32_t* ascent, int32_t* descent) override {
    *ascent = run ? 12 : 8;
    *descent = run ? 3 : 2;
  }
};

LaidOutText TextOf(std::u16string text) {
  LaidOutText laid;
  laid.Append(0, text.data(), text.size());
  return laid;
}

// The lines' units, joined by "|".
std::string Lines(const LaidOutText& text, const LaidOutBlock& block) {
  std::string lines;
  for (size_t i = 0; i < block.lines.size(); ++i) {
    if (i) lines += "|";
    // Pieces index into text.units, where a CR LF pair has become one unit, not into the case's
    // own string. The cast to char is enough because the cases hold only ASCII.
    for (const LinePiece& piece : block.lines[i].pieces)
      for (int32_t u = piece.first; u < piece.first + piece.count; ++u) lines += static_cast<char>(text.units[u]);
  }
  return lines;
}

struct LayoutCase {
  const char* name;
  std::u16string text;
  int32_t first, width, height;
  const char* lines;
  int32_t next;
};

class StandInLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(StandInLayout, LaysOutTheWholeLinesThatFit) {
  const LayoutCase& c = GetParam();
  LaidOutText text = TextOf(c.text);
  FixedMeasure measure;
  LaidOutBlock block = LayOutBlock(text, measure, c.first, c.width, c.height);
  EXPECT_EQ(Lines(text, block), c.lines);
  EXPECT_EQ(block.next, c.next);
}

// At 10 pixels a unit, a width of 65 holds six units: "aaa bb" fits, so the line goes back to the
// break after the space. Lines are 10 tall, so a height of 25 takes two and leaves next at 8.
// Folding CR LF makes the line-end case 9 units long, not 10.
INSTANTIATE_TEST_SUITE_P(
    Table, StandInLayout,
    testing::Values(LayoutCase{"after the spaces of a word", u"aaa bbb ccc", 0, 65, 100, "aaa |bbb |ccc", 11},
                    LayoutCase{"trailing spaces pass the width", u"aaa   bbb", 0, 30, 100, "aaa   |bbb", 9},
                    LayoutCase{"inside a word wider than the block", u"abcdefgh", 0, 35, 100, "abc|def|gh", 8},
                    LayoutCase{"at every line end", u"ab\r\ncd\n\nef", 0, 100, 100, "ab|cd||ef", 9},
                    LayoutCase{"whole lines only", u"aaa bbb ccc", 0, 65, 25, "aaa |bbb ", 8},
                    LayoutCase{"from a later character", u"aaa bbb ccc", 4, 65, 100, "bbb |ccc", 11},
                    LayoutCase{"nothing when one line is too tall", u"aaa", 0, 65, 9, "", 0},
                    LayoutCase{"nothing past the end", u"aaa", 3, 65, 100, "", 3}),
    CaseName());

TEST(StandInLayoutLines, ALineIsAsTallAsItsTallestRunAndSharesOneBaseline) {
  LaidOutText text;
  text.Append(0, u"ab ", 3);
  text.Append(1, u"CD", 2);
  text.Append(0, u" ef", 3);
  FixedMeasure measure;
  // "ab CD" takes 50 pixels and the whole text 80, so "ef" wraps. The first line is 12 + 3 = 15
  // tall; the second starts there and has its baseline at 15 + 8 = 23.
  LaidOutBlock block = LayOutBlock(text, measure, 0, 60, 100);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0].baseline, 12);
  ASSERT_EQ(block.lines[0].pieces.size(), 3u);
  EXPECT_EQ(block.lines[0].pieces[1].run, 1);
  EXPECT_EQ(block.lines[0].pieces[1].x, 30);
  EXPECT_EQ(block.lines[0].pieces[2].x, 50);
  EXPECT_EQ(block.lines[1].top, 15);
  EXPECT_EQ(block.lines[1].baseline, 23);
}

}  // namespace
