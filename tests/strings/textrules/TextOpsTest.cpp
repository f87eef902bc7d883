/*
 * Checks comparison, searching, case mapping and hashing of texts at two levels: the Runtime
 * functions, which take raw buffers and an integer of options, and the functions beneath that take
 * Text and TextCompareOptions. Expected positions count characters, not UTF-16 units. Failures are
 * seen through the last raised exception, which stays recorded between calls, so a test clears it
 * before the calls whose outcome it reads back with RaisedSinceClear.
 */
#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <string>

#include "strings/NumberTextSupport.h"
#include "strings/textrules/TextOps.h"

namespace {

// RaisedSinceClear gives the exception's name, a colon and a space, then the message. An exception
// without a message leaves just this kind of prefix, as the out-of-bounds check in the Find test
// shows.
constexpr const char* kInvalid = "Pelm.Core.InvalidArgumentException: ";

TextCompareOptions Localized(const char* locale, bool caseSensitive) {
  return {true, locale, caseSensitive};
}
TextCompareOptions Plain(bool caseSensitive) { return TextOptionsFor(nullptr, caseSensitive); }

// Option 0 ignores case and 1 respects it: a sorts before B in the first call, but in the second
// unit 0x61 is greater than 0x42. The plain results are checked by sign alone, the collated ones
// as exactly -1 or 0.
TEST(TextCompare, PlainComparesCodeUnitsAndLocalesCollate) {
  Text a = TextOf(u"a");
  Text upperB = TextOf(u"B");
  EXPECT_LT(RuntimeCompareTextWithOptions(a.Buffer(), upperB.Buffer(), 0, nullptr), 0);
  EXPECT_GT(RuntimeCompareTextWithOptions(a.Buffer(), upperB.Buffer(), 1, nullptr), 0)
      << "code-unit order puts upper case first";
  EXPECT_EQ(TextCompareWithOptions(a, upperB, Localized("en_US", true)), -1);
  Text resume = TextOf(u"r\u00e9sum\u00e9");
  Text upper = TextOf(u"RESUME");
  EXPECT_EQ(TextCompareWithOptions(resume, upper, Localized("en_US", false)), 0)
      << "primary strength ignores case and accents";
  // Without a locale, ignoring case does not ignore accents, so the pair that collates as equal
  // above differs here.
  EXPECT_NE(TextCompareWithOptions(resume, upper, Plain(false)), 0);
  // The explicit count of 4 is needed: built from the literal alone, the string would end at its
  // zero and the differing last units would never be in the text.
  EXPECT_EQ(TextCompareWithOptions(TextOf(std::u16string(u"ab\0x", 4)), TextOf(std::u16string(u"ab\0y", 4)), Plain(true)), 0)
      << "stops at the first zero unit";
  EXPECT_LT(TextCompareWithOptions(Text(), a, Plain(true)), 0);
}

// Collators are kept between calls: each locale name and strength keeps its
// own rules however the calls interleave, and a null name follows a changed
// default locale.
TEST(TextCompare, KeptCollatorsFollowTheirLocaleStrengthAndTheDefault) {
  Text umlaut = TextOf(u"\u00e4");
  Text z = TextOf(u"z");
  Text upperA = TextOf(u"A");
  // The second round meets the collators left by the first, so a strength or rule changed by a
  // call in between would show up here.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(TextCompareWithOptions(umlaut, z, Localized("en_US", true)), -1);
    EXPECT_EQ(TextCompareWithOptions(umlaut, z, Localized("sv", true)), 1) << "after z in Swedish";
    EXPECT_EQ(TextCompareWithOptions(umlaut, upperA, Localized("en_US", false)), 0);
    EXPECT_NE(TextCompareWithOptions(umlaut, upperA, Localized("en_US", true)), 0);
    // The a and its combining mark are one character at index 1. Primary strength matches it with
    // A; the case-sensitive search does not.
    EXPECT_EQ(TextSearch(TextOf(u"Ma\u0308rz"), TextOf(u"A"), 0, Localized("en_US", false)).index, 1);
    EXPECT_EQ(TextSearch(TextOf(u"Ma\u0308rz"), TextOf(u"A"), 0, Localized("en_US", true)).index, -1);
  }
  // The default locale belongs to the whole process. Its name is copied before it changes and put
  // back at the end, so later tests run under the one they expect.
  std::string saved = uloc_getDefault();
  UErrorCode status = U_ZERO_ERROR;
  // en_US comes twice, so the test covers returning to an earlier default as well as leaving it.
  for (const char* name : {"en_US", "sv", "en_US"}) {
    uloc_setDefault(name, &status);
    EXPECT_EQ(TextCompareWithOptions(umlaut, z, Localized(nullptr, true)),
              std::string(name) == "sv" ? 1 : -1) << name;
  }
  uloc_setDefault(saved.c_str(), &status);
}

// The index counts from the beginning of the text even when the search starts later: from 5, the o
// of World is still 7. In the last row x is unit 4 but character 2, since the accented e and the
// emoji count once each. A start beyond the end finds nothing and raises nothing.
TEST(TextSearch, IndexOfCountsCharactersFromTheStart) {
  Text hello = TextOf(u"Hello World");
  Text o = TextOf(u"o");
  struct Case {
    Text source;
    int32_t start;
    Text other;
    int32_t options;
    int32_t expected;
  } cases[] = {
      {hello, 0, o, 0, 4},
      {hello, 5, o, 0, 7},
      {hello, 20, o, 0, -1},
      {hello, 0, TextOf(u"xyz"), 0, -1},
      {TextOf(u"caf\u00e9"), 0, TextOf(u"E"), 0, 3},
      {TextOf(u"caf\u00e9"), 0, TextOf(u"E"), 1, -1},
      {TextOf(u"e\u0301\U0001F600x"), 0, TextOf(u"x"), 1, 2},
  };
  for (const Case& c : cases) {
    ClearLastRaisedException();
    EXPECT_EQ(RuntimeTextIndexOf(c.source.Buffer(), c.start, c.other.Buffer(), c.options, nullptr),
              c.expected);
    EXPECT_EQ(RaisedSinceClear(), "");
  }
  // An empty text to look for is an error here, while RuntimeTextFind answers the same case with
  // the start position.
  EXPECT_EQ(RuntimeTextIndexOf(hello.Buffer(), 0, nullptr, 0, nullptr), -1);
  EXPECT_EQ(RaisedSinceClear(),
            std::string(kInvalid) + "The IndexOf function's 'other' argument cannot be an empty text value");
}

TEST(TextSearch, FindChecksTheStartAgainstTheLength) {
  Text abc = TextOf(u"abc");
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeTextFind(abc.Buffer(), nullptr, 2), 2);
  EXPECT_EQ(RuntimeTextFind(abc.Buffer(), TextOf(u"C").Buffer(), 0), 2);
  // A start equal to the length is allowed and simply finds nothing; only 4, one past it, raises.
  EXPECT_EQ(RuntimeTextFind(abc.Buffer(), TextOf(u"b").Buffer(), 3), -1);
  EXPECT_EQ(RaisedSinceClear(), "");
  EXPECT_EQ(RuntimeTextFind(abc.Buffer(), TextOf(u"b").Buffer(), 4), -1);
  EXPECT_EQ(RaisedSinceClear(), "OutOfBoundsException: ");
}

TEST(TextSearch, BeginsAndEndsWith) {
  Text hello = TextOf(u"Hello");
  EXPECT_TRUE(RuntimeTextBeginsWith(hello.Buffer(), TextOf(u"he").Buffer(), 0, nullptr));
  EXPECT_FALSE(RuntimeTextBeginsWith(hello.Buffer(), TextOf(u"he").Buffer(), 1, nullptr));
  EXPECT_TRUE(RuntimeTextEndsWith(hello.Buffer(), TextOf(u"LO").Buffer(), 0, nullptr));
  // A text shorter than the one it should begin with gives false, even though its units all match.
  EXPECT_FALSE(RuntimeTextBeginsWith(TextOf(u"He").Buffer(), hello.Buffer(), 0, nullptr));
  ClearLastRaisedException();
  EXPECT_FALSE(RuntimeTextEndsWith(hello.Buffer(), nullptr, 0, nullptr));
  EXPECT_EQ(RaisedSinceClear(),
            std::string(kInvalid) + "The EndsWith function's 'other' argument cannot be an empty text value");
}

TEST(TextCase, MapsByTheLocaleAndMayChangeTheLength) {
  EXPECT_EQ(UnitsOf(RuntimeTextUCase(TextOf(u"stra\u00dfe").Buffer(), nullptr)), u"STRASSE");
  EXPECT_EQ(UnitsOf(RuntimeTextTitleCase(TextOf(u"hello wORLD").Buffer(), nullptr)),
            u"Hello World");
  EXPECT_EQ(UnitsOf(RuntimeTextLCase(TextOf(u"I").Buffer(), nullptr)), u"i");
  EXPECT_EQ(UnitsOf(TextLowercase(TextOf(u"I"), "tr_TR").Detach()), u"\u0131");
  EXPECT_EQ(UnitsOf(TextUppercase(TextOf(u"i"), "tr_TR").Detach()), u"\u0130");
  EXPECT_EQ(RuntimeTextUCase(nullptr, nullptr), nullptr);
}

TEST(TextHash, IgnoresCaseAndNormalisation) {
  EXPECT_EQ(TextHash(TextOf(u"abc")), TextHash(TextOf(u"ABC")));
  // Differs in both ways at once: two units, lower case and decomposed, against one composed
  // capital.
  EXPECT_EQ(TextHash(TextOf(u"e\u0301")), TextHash(TextOf(u"\u00c9")));
  EXPECT_NE(TextHash(TextOf(u"abc")), TextHash(TextOf(u"abd")));
  // No value is expected; the call only has to cope with an empty text.
  TextHash(Text());
}

// The lengths exercise different parts of the hash: none leaves just the seed to be mixed, 4 bytes
// fill one block, and 13 make three blocks with one byte left over.
TEST(TextHash, MurmurMatchesPublishedValues) {
  EXPECT_EQ(MurmurHash3("", 0, 0), 0u);
  EXPECT_EQ(MurmurHash3("", 0, 1), 0x514E28B7u);
  EXPECT_EQ(MurmurHash3("test", 4, 0), 0xBA6BD213u);
  EXPECT_EQ(MurmurHash3("Hello, world!", 13, 1234), 0xFAF6CDB3u);
}

}  // namespace
