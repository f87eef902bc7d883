/*
 * Splits sample texts with SplitListText and checks the fields it reports, its line count and its
 * highest field index. Collected turns each callback into one string that holds its position and
 * text, so a wrong order, a repeated field or a missing one fails a single comparison. Two further
 * tests cover the limits on fields and columns, and where a heading line ends and the rest begins.
 */
#include "listbox/rows/ListText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

// Each field as "line:index=text".
class Collected : public ListTextFields {
 public:
  void Field(uint32_t line, uint32_t index, const uint8_t* bytes, size_t n) override {
    fields.push_back(std::to_string(line) + ":" + std::to_string(index) + "=" +
                     std::string(reinterpret_cast<const char*>(bytes), n));
  }
  std::vector<std::string> fields;
};

struct TextCase {
  const char* name;
  std::string text;
  ListLineEnd lineEnd;
  bool firstLineOnly;
  std::vector<std::string> fields;
  uint32_t lines;
  // Index of the last field on the widest line, or -1 when the text has no field.
  int32_t highestField;
};

class ListTextSplit : public testing::TestWithParam<TextCase> {};

TEST_P(ListTextSplit, GivesEveryFieldOnce) {
  const TextCase& c = GetParam();
  Collected collected;
  ListTextShape shape = SplitListText(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size(), c.lineEnd,
                                      c.firstLineOnly, collected);
  EXPECT_EQ(collected.fields, c.fields);
  EXPECT_EQ(shape.lines, c.lines);
  EXPECT_EQ(shape.highestField, c.highestField);
}

using V = std::vector<std::string>;
// With ListLineEnd::Cr a CR followed by LF still ends just one line: "a\rb\r\nc" gives three
// lines, with no empty one and no LF left in "c".
INSTANTIATE_TEST_SUITE_P(
    Table, ListTextSplit,
    testing::Values(
        TextCase{"lines and fields", "a\tb\r\nc", ListLineEnd::CrLf, false, V{"0:0=a", "0:1=b", "1:0=c"}, 2, 1},
        TextCase{"a last line end starts no line", "a\r\n", ListLineEnd::CrLf, false, V{"0:0=a"}, 1, 0},
        TextCase{"an empty middle line is a row", "a\r\n\r\nb", ListLineEnd::CrLf, false, V{"0:0=a", "1:0=", "2:0=b"},
                 3, 0},
        TextCase{"a lone CR stays in the field", "a\rb", ListLineEnd::CrLf, false, V{"0:0=a\rb"}, 1, 0},
        TextCase{"a missing middle field is empty", "a\t\tc", ListLineEnd::CrLf, false, V{"0:0=a", "0:1=", "0:2=c"},
                 1, 2},
        TextCase{"a last Tab closes an empty field", "a\t", ListLineEnd::CrLf, false, V{"0:0=a", "0:1="}, 1, 1},
        TextCase{"row text reads its first line", "a\tb\r\nc\td", ListLineEnd::CrLf, true, V{"0:0=a", "0:1=b"}, 1, 1},
        TextCase{"column text ends lines at CR", "a\rb\r\nc", ListLineEnd::Cr, false, V{"0:0=a", "1:0=b", "2:0=c"}, 3,
                 0},
        TextCase{"nothing", "", ListLineEnd::CrLf, false, V{}, 0, -1}),
    CaseName());

TEST(ListText, FieldsFrom255AreDroppedAndColumnsCapAt64) {
  std::string text = "f0";
  for (int i = 1; i < 300; ++i) text += "\tf" + std::to_string(i);
  Collected collected;
  ListTextShape shape =
      SplitListText(reinterpret_cast<const uint8_t*>(text.data()), text.size(), ListLineEnd::CrLf, false, collected);
  ASSERT_EQ(collected.fields.size(), 255u);
  EXPECT_EQ(collected.fields.back(), "0:254=f254");
  // The text holds f0 to f299. Fields 0 to 254 are reported, but the dropped ones still count
  // here, so the columns would come to 300 before the cap of 64. A text that needs fewer columns
  // than the list has leaves its 5 alone.
  EXPECT_EQ(shape.highestField, 299);
  EXPECT_EQ(ColumnsForText(1, shape), 64);
  EXPECT_EQ(ColumnsForText(5, ListTextShape{1, 1}), 5);
}

TEST(ListText, HeadingLineEndsAtTheFirstCrLf) {
  const uint8_t text[] = "A\tB\r\nrow";
  size_t rest = 0;
  // The line is the 3 bytes before the CR LF, and the rest starts after it, at 3 + 2 = 5.
  EXPECT_EQ(FirstCrLfLine(text, 8, &rest), 3u);
  EXPECT_EQ(rest, 5u);
  // Without a CR LF in the given length the whole text is the line, and rest equals that length.
  EXPECT_EQ(FirstCrLfLine(text, 3, &rest), 3u);
  EXPECT_EQ(rest, 3u);
}

}  // namespace
