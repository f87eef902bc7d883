#include <gtest/gtest.h>
#include <unicode/ubrk.h>
#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <random>
#include <string>

#include "strings/NumberTextSupport.h"
#include "strings/text/TextQuickSearch.h"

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
  const std::u16string alphabet =
      u"aAbBoOlLsSiI1 ,-.\u00f6\u00d6\u00e9\u00df\u00e6\u00c6\u017f\u00b7\u0140\u00a0\u00aa"
      u"\u00bd\u00b5\u00d7\u0131\u0133\u00ad\u0308\r\n\u00e5\u00f8\u0149";
  const std::u16string printable = u"aAbBoOlLsSiI1 ,-.";
  std::mt19937 random(12345);
  auto pick = [&](const std::u16string& from, int fewest, int most) {
    std::u16string text(fewest + random() % (most - fewest + 1), u' ');
    for (char16_t& unit : text) unit = from[random() % from.size()];
    return text;
  };
  int quick = 0;
  for (int i = 0; i < 6000; ++i) {
    std::u16string source = pick(alphabet, 1, 8), pattern = pick(printable, 1, 3);
    bool caseSensitive = i % 3 == 0;
    auto start = int32_t(random() % 3);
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
