#include <gtest/gtest.h>
#include <unicode/ubrk.h>
#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <string>

#include "strings/NumberTextSupport.h"
#include "strings/textrules/RandomTexts.h"
#include "strings/textrules/TextQuickSearch.h"

namespace {

const UChar* AsUChars(const Text& text) { return reinterpret_cast<const UChar*>(text.Units()); }

// The search as ICU does it for "en_US": character boundaries, then the
// string search from the start character, its offset counted back into
// characters.
TextMatchAt IcuSearch(const Text& source, const Text& pattern, int32_t start, bool caseSensitive) {
  UErrorCode status = U_ZERO_ERROR;
  auto length = int32_t(source.Length());
  UBreakIterator* breaks = ubrk_open(UBRK_CHARACTER, "en_US", AsUChars(source), length, &status);
  int32_t from = ubrk_first(breaks);
  for (int32_t i = 0; i < start && from != UBRK_DONE; ++i) from = ubrk_next(breaks);
  TextMatchAt result{-1, 0};
  if (from != UBRK_DONE) {
    UStringSearch* search = usearch_open(AsUChars(pattern), int32_t(pattern.Length()),
                                         AsUChars(source) + from, length - from, "en_US", nullptr,
                                         &status);
    if (!caseSensitive) {
      ucol_setStrength(usearch_getCollator(search), UCOL_PRIMARY);
      usearch_reset(search);
    }
    int32_t offset = usearch_first(search, &status);
    if (U_SUCCESS(status) && offset != USEARCH_DONE) {
      int32_t end = from + offset + usearch_getMatchedLength(search);
      int32_t index = start, boundary = from, span = 0;
      while (boundary != UBRK_DONE && boundary < from + offset) boundary = ubrk_next(breaks), ++index;
      while (boundary != UBRK_DONE && boundary < end) boundary = ubrk_next(breaks), ++span;
      result = {index, span > 0 ? span : 1};
    }
    usearch_close(search);
  }
  ubrk_close(breaks);
  return result;
}

TextCompareOptions Plain(bool caseSensitive) { return {false, "en_US", caseSensitive}; }

// The quick search serves ASCII and the same text with letters of Latin-1;
// texts with a combining mark, a control or an ignorable go to ICU.
TEST(TextQuickSearch, ServesTheTextsItsTableKnows) {
  struct Case {
    std::u16string source, pattern;
    bool caseSensitive, served;
    int32_t index;
  } cases[] = {
      {u"a,b,,c,Koln", u",", false, true, 1},
      {u"a,b,,c,K\u00f6ln", u"o", false, true, 8},
      {u"a,b,,c,K\u00f6ln", u"O", true, false, -1},
      {u"2\u00d73 ab", u"AB", false, true, 4},
      {u"Stra\u00dfe ab", u"AB", false, false, 7},
      {u"\u00c5ngstr\u00f6m", u"angstrom", false, true, 0},
      {u"Ko\u0308ln", u"o", false, false, 1},
      {u"a\r\nb", u"b", false, false, 2},
      {u"co\u00adop", u"coop", false, false, 0},
      {u"\u00e9t\u00e9", u"\u00e9", false, false, 0},
  };
  for (const Case& c : cases) {
    Text source = TextOf(c.source), pattern = TextOf(c.pattern);
    TextQuickSearch quick(source, pattern, Plain(c.caseSensitive));
    EXPECT_EQ(quick.Serves(), c.served) << std::string(c.source.begin(), c.source.end());
    EXPECT_EQ(TextSearch(source, pattern, 0, Plain(c.caseSensitive)).index, c.index);
    EXPECT_EQ(IcuSearch(source, pattern, 0, c.caseSensitive).index, c.index);
  }
}

// Random short texts over printable ASCII and the letters, signs and traps
// of Latin-1 and Latin Extended-A: every search, quick or not, finds what
// ICU finds, and many of them are quick.
TEST(TextQuickSearch, AgreesWithIcuOnRandomTexts) {
  RandomTexts random(12345);
  int quick = 0;
  for (int i = 0; i < 6000; ++i) {
    std::u16string source = random.Mixed(1, 8), pattern = random.Printable(1, 3);
    bool caseSensitive = i % 3 == 0;
    auto start = int32_t(random.Next() % 3);
    Text s = TextOf(source), p = TextOf(pattern);
    quick += TextQuickSearch(s, p, Plain(caseSensitive)).Serves();
    TextMatchAt expected = IcuSearch(s, p, start, caseSensitive);
    TextMatchAt found = TextSearch(s, p, start, Plain(caseSensitive));
    ASSERT_EQ(found.index, expected.index) << i;
    if (found.index >= 0) ASSERT_EQ(found.characters, expected.characters) << i;
  }
  EXPECT_GT(quick, 1000);
}

}  // namespace

namespace {

TextCompareOptions Collated(bool caseSensitive) { return {true, "en_US", caseSensitive}; }

// ucol_strcoll of a collator of its own at the strength the options select.
int32_t IcuCompare(const Text& a, const Text& b, bool caseSensitive) {
  static UCollator* collators[2] = {};
  UCollator*& collator = collators[caseSensitive];
  if (!collator) {
    UErrorCode status = U_ZERO_ERROR;
    collator = ucol_open("en_US", &status);
    if (!caseSensitive) ucol_setStrength(collator, UCOL_PRIMARY);
  }
  return ucol_strcoll(collator, AsUChars(a), int32_t(a.Length()), AsUChars(b), int32_t(b.Length()));
}

bool QuickServes(const Text& a, const Text& b, bool caseSensitive) {
  int32_t sign = 0;
  return TextQuickCompare(a, b, Collated(caseSensitive), &sign);
}

// Pairs the quick comparison answers and the same pairs with one unit that
// sends them to ICU: the primary weight decides before case, lower case
// sorts first at tertiary strength, a proper prefix first.
TEST(TextQuickCompare, AnswersAsIcuWhereItServes) {
  struct Case {
    std::u16string a, b;
    bool caseSensitive, served;
    int32_t sign;
  } cases[] = {
      {u"r\u00e9sum\u00e9 of the week", u"RESUME OF THE WEEK", false, true, 0},
      {u"re\u0301sume\u0301 of the week", u"RESUME OF THE WEEK", false, false, 0},
      {u"r\u00e9sum\u00e9", u"resume", true, false, 1},
      {u"Ab", u"ac", true, true, -1},
      {u"ab", u"Ab", true, true, -1},
      {u"aB", u"Ab", true, true, -1},
      {u"ab", u"AB", false, true, 0},
      {u"ab", u"a", true, true, 1},
      {u"", u"a", false, true, -1},
      {u"", u"\u00ad", false, false, 0},
      {u"a-b", u"ab", false, true, -1},
      {u"Stra\u00dfe", u"STRASSE", false, false, 0},
      {u"\u00c5ngstr\u00f6m", u"angstrom", false, true, 0},
      {u"\u00c5ngstr\u00f6m", u"angstrom", true, false, 1},
      {u"10", u"9", false, true, -1},
  };
  for (const Case& c : cases) {
    Text a = TextOf(c.a), b = TextOf(c.b);
    SCOPED_TRACE(std::string(c.a.begin(), c.a.end()) + " / " + std::string(c.b.begin(), c.b.end()));
    EXPECT_EQ(QuickServes(a, b, c.caseSensitive), c.served);
    EXPECT_EQ(TextCompareWithOptions(a, b, Collated(c.caseSensitive)), c.sign);
    EXPECT_EQ(IcuCompare(a, b, c.caseSensitive), c.sign);
  }
}

// Random pairs, unrelated, one changed unit apart, a prefix apart or apart
// only in case, at both strengths: every comparison, quick or not, has the
// sign ICU gives, and many are quick at each strength.
TEST(TextQuickCompare, AgreesWithIcuOnRandomPairs) {
  RandomTexts random(54321);
  int quick[2] = {};
  for (int i = 0; i < 20000; ++i) {
    bool caseSensitive = i % 2 == 1;
    std::u16string a = i % 4 < 2 ? random.Mixed(0, 8) : random.Printable(0, 8), b;
    switch (random.Next() % 4) {
      case 0: b = i % 4 < 2 ? random.Mixed(0, 8) : random.Printable(0, 8); break;
      case 1:
        b = a;
        if (!b.empty()) b.replace(random.Next() % b.size(), 1, random.Mixed(1, 1));
        break;
      case 2: b = a.substr(0, a.empty() ? 0 : random.Next() % a.size()); break;
      default:
        b = a;
        for (char16_t& unit : b)
          if (random.Next() % 2 && (unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') unit ^= 0x20;
    }
    if (random.Next() % 2) a.swap(b);
    Text x = TextOf(a), y = TextOf(b);
    quick[caseSensitive] += QuickServes(x, y, caseSensitive);
    int32_t expected = IcuCompare(x, y, caseSensitive);
    ASSERT_EQ(TextCompareWithOptions(x, y, Collated(caseSensitive)), (expected > 0) - (expected < 0))
        << i;
  }
  EXPECT_GT(quick[0], 3000);
  EXPECT_GT(quick[1], 3000);
}

}  // namespace
