#include "strings/textrules/TextSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

int32_t Find(const std::string& text, const std::string& find, int32_t start) {
  return FindBytesFrom(Bytes(text), text.size(), Bytes(find), find.size(), start);
}

// The long path (Boyer-Moore) must find what a plain scan finds.
TEST(FindBytesFromTest, LongSearchesAgreeWithAPlainScan) {
  // Repeating runs with near-misses, bytes above 0x7F included.
  const char alphabet[] = "abcab\x80\xff";
  std::string text;
  for (int i = 0; i < 400; ++i) text += alphabet[(i * i + i / 5) % 7];
  text += "zyxwv";
  for (size_t at = 0; at + 6 <= text.size(); at += 3) {
    std::string pattern = text.substr(at, 6);
    for (int32_t start : {1, 50, static_cast<int32_t>(at) + 1}) {
      auto from = text.begin() + (start - 1);
      auto hit = std::search(from, text.end(), pattern.begin(), pattern.end());
      int32_t expected = hit == text.end() ? 0 : static_cast<int32_t>(hit - text.begin()) + 1;
      EXPECT_EQ(Find(text, pattern, start), expected) << at << " from " << start;
    }
  }
  EXPECT_EQ(Find(text, "zyxwv", 1), static_cast<int32_t>(text.size()) - 4);
  EXPECT_EQ(Find(text, "zyxwu", 1), 0);
}

// One-byte finds (the delimiter scans) place a hit inside an eight-byte round
// from its word's mask: every start must give the first hit, also where the
// byte just below the wanted one ('b' for 'c') follows a hit.
TEST(FindBytesFromTest, OneByteFindsGiveTheFirstHitFromEveryStart) {
  const std::string runs = "xbcb\x80xxxxbbcxxxxxxcbbxxxxxxxxxxx";
  std::string text;
  for (size_t i = 0; i < 90; ++i) text += runs[(i * 7 + i / 9) % runs.size()];
  for (int32_t start = 1; start <= static_cast<int32_t>(text.size()); ++start) {
    size_t hit = text.find('c', static_cast<size_t>(start - 1));
    int32_t expected = hit == std::string::npos ? 0 : static_cast<int32_t>(hit) + 1;
    EXPECT_EQ(Find(text, "c", start), expected) << start;
  }
}

TEST(FindBytesFromTest, EdgeArguments) {
  EXPECT_EQ(Find("abcabc", "c", 4), 6);
  EXPECT_EQ(Find("abc", "", 7), 7);
  EXPECT_EQ(Find("abc", "", -2), -2);
  EXPECT_EQ(Find("", "a", 1), 0);
  EXPECT_EQ(Find("abc", "abcd", 1), 0);
  EXPECT_EQ(Find("abc", "c", 4), 0);
  EXPECT_EQ(Find("abc", "a", -5), 1);
}

TEST(FindBytesBoyerMooreTest, AbsentGivesTheTextLength) {
  std::string text(100, 'a');
  EXPECT_EQ(FindBytesBoyerMoore(Bytes("aab"), 3, Bytes(text), text.size()), text.size());
  EXPECT_EQ(FindBytesBoyerMoore(Bytes("aaa"), 3, Bytes(text), text.size()), 0u);
  EXPECT_EQ(FindBytesBoyerMoore(Bytes("aaa"), 3, Bytes("aa"), 2), 2u);
}

TEST(Utf8FindNoCaseTest, PositionsInCharactersOrBytesAndTheMatchedSpan) {
  std::string text = "\xC3\xA9" "a";  // "éa"
  TextMatch m = Utf8FindNoCase(Bytes(text), text.size(), Bytes("A"), 1, 1, false);
  EXPECT_EQ(m.position, 2);
  EXPECT_EQ(Utf8FindNoCase(Bytes(text), text.size(), Bytes("A"), 1, 1, true).position, 3);
  std::string upper = "\xC3\x84" "B";  // "ÄB"
  EXPECT_EQ(Utf8FindNoCase(Bytes(upper), 3, Bytes("\xC3\xA4" "b"), 3, 1, false).position, 1);
  // U+2C65 (3 bytes) and U+023A (2 bytes) are a case pair: the matched span
  // differs from the pattern's length both ways.
  std::string shorter = "x\xC8\xBA!";
  TextMatch span = Utf8FindNoCase(Bytes(shorter), 4, Bytes("\xE2\xB1\xA5"), 3, 1, false);
  EXPECT_EQ(span.position, 2);
  EXPECT_EQ(span.offset, 1u);
  EXPECT_EQ(span.length, 2u);
  span = Utf8FindNoCase(Bytes("\xE2\xB1\xA5"), 3, Bytes("\xC8\xBA"), 2, 1, false);
  EXPECT_EQ(span.position, 1);
  EXPECT_EQ(span.length, 3u);
  // A truncated sequence at the end is read only up to the end.
  EXPECT_EQ(Utf8FindNoCase(Bytes("ab\xE2"), 3, Bytes("b\xE2"), 2, 1, false).position, 2);
  EXPECT_EQ(Utf8FindNoCase(Bytes("abc"), 3, Bytes("C"), 1, 4, false).position, 0);
  EXPECT_EQ(Utf8FindNoCase(Bytes("aXa"), 3, Bytes("A"), 1, 2, false).position, 3);
}

// ASCII text is judged byte by byte; a non-ASCII character sends the
// candidates that reach it through the code point comparison (which leaves
// U+017F and U+0131 unequal to any ASCII letter). Each row searches an ASCII
// text and the same text with one non-ASCII character.
TEST(Utf8FindNoCaseTest, TheAsciiPathAgreesWithTheCodePointPath) {
  struct Case {
    const char* text;
    const char* find;
    int32_t characters, bytes;
    size_t length;
  };
  const Case cases[] = {
      {"xx strasse yy", "STRASSE", 4, 4, 7},
      {"\xC3\xA9x strasse yy", "STRASSE", 4, 5, 7},
      {"xx stra" "\xC3\x9F" "e strasse", "STRASSE", 11, 12, 7},
      {"maxs mass", "MASS", 6, 6, 4},
      {"ma\xC5\xBFs mass", "MASS", 6, 7, 4},
      {"id ID", "Id", 1, 1, 2},
      {"\xC4\xB1" "d ID", "Id", 4, 5, 2},
      {"abc", "ABCD", 0, 0, 0},
      {"ab\xC3\xA9", "B", 2, 2, 1},
  };
  for (const Case& c : cases) {
    size_t n = strlen(c.text), m = strlen(c.find);
    TextMatch chars = Utf8FindNoCase(Bytes(c.text), n, Bytes(c.find), m, 1, false);
    TextMatch bytes = Utf8FindNoCase(Bytes(c.text), n, Bytes(c.find), m, 1, true);
    EXPECT_EQ(chars.position, c.characters) << c.text;
    EXPECT_EQ(bytes.position, c.bytes) << c.text;
    if (c.bytes) {
      EXPECT_EQ(bytes.offset, size_t(c.bytes - 1)) << c.text;
      EXPECT_EQ(bytes.length, c.length) << c.text;
    }
  }
}

TEST(Utf16FindNoCaseTest, UnitsFoldThroughTheCaseTable) {
  const char16_t text[] = u"Hello";
  const char16_t find[] = u"LL";
  TextMatch m = Utf16FindNoCase(reinterpret_cast<const uint8_t*>(text), 10,
                                reinterpret_cast<const uint8_t*>(find), 4, 1);
  EXPECT_EQ(m.position, 3);
  EXPECT_EQ(m.offset, 4u);
  EXPECT_EQ(Utf16FindNoCase(reinterpret_cast<const uint8_t*>(text), 10,
                            reinterpret_cast<const uint8_t*>(find), 4, 4)
                .position,
            0);
}

TEST(DoubleByteFindTest, CandidatesStepOverTrailBytes) {
  uint8_t lead[256] = {};
  lead[0x82] = 1;
  // A trail byte that looks like "A" must not start a match.
  const uint8_t text[] = {0x82, 0x41, 0x41};
  EXPECT_EQ(DoubleByteFind(text, 3, Bytes("A"), 1, 1, lead).position, 3);
}

}  // namespace
