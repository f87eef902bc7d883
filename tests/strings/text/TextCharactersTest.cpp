#include <gtest/gtest.h>

#include <vector>

#include "strings/NumberTextSupport.h"
#include "strings/text/TextCharacters.h"
#include "strings/textrules/TextSplitJoin.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Takes over an array of Text and gives its elements.
std::vector<std::u16string> Elements(ArrayObject* array) {
  std::vector<std::u16string> elements;
  if (!array) return elements;
  auto get = ArraySlotAs<TextBuffer*(ArrayObject*, int32_t)>(array->ops->get);
  for (int32_t i = 0; i <= RuntimeUBound(array); ++i) elements.push_back(UnitsOf(get(array, i)));
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
  return elements;
}

TEST(TextCharacters, CountsUserPerceivedCharacters) {
  for (const char16_t* units : {u"e\u0301", u"\U0001F600", u"\r\n", u"\U0001F1EB\U0001F1F7"}) {
    Text text = TextOf(units);
    EXPECT_EQ(RuntimeTextLen(text.Buffer()), 1);
  }
  EXPECT_EQ(UnitsOf(RuntimeTextMid3(TextOf(u"ae\u0301\r\nb").Buffer(), 1, 2)), u"e\u0301\r\n");
}

TEST(TextCharacters, SlicesCheckTheirBounds) {
  Text hello = TextOf(u"Hello");
  ClearLastRaisedException();
  EXPECT_EQ(UnitsOf(RuntimeTextLeft(hello.Buffer(), 2)), u"He");
  EXPECT_EQ(UnitsOf(RuntimeTextRight(hello.Buffer(), 3)), u"llo");
  EXPECT_EQ(RuntimeTextRight(hello.Buffer(), 0), nullptr);
  EXPECT_EQ(RuntimeTextMid2(hello.Buffer(), 5), nullptr);
  EXPECT_EQ(UnitsOf(RuntimeTextMid2(hello.Buffer(), 1)), u"ello");
  EXPECT_EQ(UnitsOf(RuntimeTextMid3(hello.Buffer(), 1, 3)), u"ell");
  EXPECT_EQ(LastRaisedException().count, 0u);
  int32_t expectedRaises = 0;
  for (TextBuffer* outOfRange :
       {RuntimeTextLeft(hello.Buffer(), 6), RuntimeTextLeft(hello.Buffer(), -1),
        RuntimeTextRight(hello.Buffer(), 6), RuntimeTextMid2(hello.Buffer(), 6),
        RuntimeTextMid2(hello.Buffer(), -1), RuntimeTextMid3(hello.Buffer(), 4, 2),
        RuntimeTextMid3(hello.Buffer(), 0, -1), RuntimeTextMid3(hello.Buffer(), 1, INT32_MAX)}) {
    EXPECT_EQ(outOfRange, nullptr);
    ++expectedRaises;
  }
  EXPECT_EQ(LastRaisedException().count, static_cast<uint32_t>(expectedRaises));
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
}

TEST(TextCharacters, SplitKeepsEmptyPiecesAndHonoursCase) {
  using Pieces = std::vector<std::u16string>;
  EXPECT_EQ(Elements(RuntimeTextSplit(TextOf(u"a,b,,c").Buffer(), TextOf(u",").Buffer(), 0, nullptr)),
            (Pieces{u"a", u"b", u"", u"c"}));
  EXPECT_EQ(Elements(RuntimeTextSplit(TextOf(u"aXbxc").Buffer(), TextOf(u"x").Buffer(), 0, nullptr)),
            (Pieces{u"a", u"b", u"c"}));
  EXPECT_EQ(Elements(RuntimeTextSplit(TextOf(u"aXbxc").Buffer(), TextOf(u"x").Buffer(), 1, nullptr)),
            (Pieces{u"aXb", u"c"}));
  EXPECT_EQ(Elements(RuntimeTextSplit(TextOf(u"abc").Buffer(), TextOf(u";").Buffer(), 0, nullptr)),
            (Pieces{u"abc"}));
  ArrayObject* none = RuntimeTextSplit(nullptr, TextOf(u",").Buffer(), 0, nullptr);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(RuntimeUBound(none), -1);
  EXPECT_EQ(Elements(none), Pieces{});
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeTextSplit(TextOf(u"abc").Buffer(), nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(RaisedSinceClear(),
            "Pelm.Core.InvalidArgumentException: The Split function's 'separator' argument cannot "
            "be an empty text value");
  EXPECT_EQ(Elements(RuntimeTextSplitChars(TextOf(u"ae\u0301\U0001F600").Buffer())),
            (Pieces{u"a", u"e\u0301", u"\U0001F600"}));
}

TEST(TextCharacters, JoinDropsEmptyItemsWithTheirSeparator) {
  ArrayObject* array = RuntimeTextSplit(TextOf(u"a;;b").Buffer(), TextOf(u";").Buffer(), 0, nullptr);
  EXPECT_EQ(UnitsOf(RuntimeTextJoin(array, TextOf(u", ").Buffer())), u"a, b");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
}

TEST(TextCharacters, ReplaceRemovesWhatMatched) {
  struct Case {
    const char16_t* source;
    const char16_t* find;
    const char16_t* replacement;
    bool every;
    const char16_t* expected;
  } cases[] = {
      {u"aaa", u"a", u"aa", true, u"aaaaaa"},
      {u"Hello hello", u"HELLO", u"Bye", false, u"Bye hello"},
      {u"Hello hello", u"HELLO", u"Bye", true, u"Bye Bye"},
      {u"abc", u"x", u"y", true, u"abc"},
      {u"xa", u"a", u"", false, u"x"},
      // "ss" matches the one character sharp s when case is ignored.
      {u"stra\u00dfe!", u"SS", u"-", false, u"stra-e!"},
      {u"a\u00dfb\u00df", u"ss", u"s", true, u"asbs"},
      // The same replacements of a text the quick search serves and of one
      // whose combining mark sends it to ICU.
      {u"Ab, ab, K\u00f6ln", u"AB", u"x", true, u"x, x, K\u00f6ln"},
      {u"Ab, ab, Ko\u0308ln", u"AB", u"x", true, u"x, x, Ko\u0308ln"},
      {u"Ab, ab, K\u00f6ln", u"AB", u"xyz", false, u"xyz, ab, K\u00f6ln"},
      {u"Ab, ab, Ko\u0308ln", u"AB", u"xyz", false, u"xyz, ab, Ko\u0308ln"},
      {u"k\u00f6ln", u"KOLN", u"Bonn", true, u"Bonn"},
      {u"ko\u0308ln", u"KOLN", u"Bonn", true, u"Bonn"},
      {u"abAB", u"ab", u"", true, u""},
      {u"ab\r\nAB", u"ab", u"", true, u"\r\n"},
  };
  for (const Case& c : cases) {
    auto replace = c.every ? RuntimeTextReplaceAll : RuntimeTextReplace;
    EXPECT_EQ(UnitsOf(replace(TextOf(c.source).Buffer(), TextOf(c.find).Buffer(),
                              TextOf(c.replacement).Buffer(), 0, nullptr)),
              c.expected);
  }
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeTextReplaceAll(TextOf(u"a").Buffer(), nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(RaisedSinceClear(),
            "Pelm.Core.InvalidArgumentException: The ReplaceAll function's 'find' argument cannot "
            "be an empty text value");
}

TEST(TextCharacters, TrimsUnicodeWhiteSpace) {
  EXPECT_EQ(RuntimeTextTrim(TextOf(u"\u3000\t\u3000").Buffer()), nullptr);
  EXPECT_EQ(UnitsOf(RuntimeTextTrim(TextOf(u" a b ").Buffer())), u"a b");
  EXPECT_EQ(UnitsOf(RuntimeTextLTrim(TextOf(u"\u2003 \U0001F600 ").Buffer())), u"\U0001F600 ");
  EXPECT_EQ(UnitsOf(RuntimeTextRTrim(TextOf(u" \U0001F600\u00a0\n").Buffer())), u" \U0001F600");
}

TEST(TextCharacters, CodePointsToAndFromText) {
  EXPECT_EQ(RuntimeTextFromUnicodePoint(0xD800), nullptr);
  EXPECT_EQ(RuntimeTextFromUnicodePoint(0x110000), nullptr);
  EXPECT_EQ(UnitsOf(RuntimeTextFromUnicodePoint(0x1F600)), u"\U0001F600");
  TextBuffer* zero = RuntimeTextFromUnicodePoint(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->length, 1u);
  EXPECT_EQ(zero->characterCount, 1);
  TextRelease(zero);
  EXPECT_EQ(RuntimeGetUnicodePoint(nullptr), 0u);
  EXPECT_EQ(RuntimeGetUnicodePoint(TextOf(u"\U0001F600a").Buffer()), 0x1F600u);
  EXPECT_EQ(RuntimeGetUnicodePoint(TextOf(u"\xDC00").Buffer()), 0xDC00u);
}

}  // namespace
