/*
 * Looks each function under test up by name with Framework::Export and casts it to a signature
 * written out here, which the compiler cannot check against the export. Tests build values with
 * the fixture's Make, which records one reference per buffer, and TearDown releases what was
 * recorded. A reference gained from another call must be added to made_ or unlocked by hand.
 * Several tests also read or write the buffer's fields directly, to check reference counts and to
 * plant zeros inside a text.
 */
#include <gtest/gtest.h>

#include <string>

#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"

// Text values as compiled code sees them, through the library's exports.
namespace {

using FromWString = TextBuffer* (*)(const wchar_t*);
using Unary = TextBuffer* (*)(TextBuffer*);
using Binary = TextBuffer* (*)(TextBuffer*, TextBuffer*);
using Compare = int32_t (*)(TextBuffer*, TextBuffer*);

class TextValue : public testing::Test {
 protected:
  TextBuffer* Make(const wchar_t* units) {
    TextBuffer* text = Framework::Export<FromWString>("RuntimeTextFromWString")(units);
    // An empty text comes back as null and is not recorded. For other texts the recorded reference
    // belongs to TearDown, so a test must not release it itself.
    if (text) made_.push_back(text);
    return text;
  }
  void TearDown() override {
    auto unlock = Framework::Export<void (*)(TextBuffer*)>("RuntimeUnlockText");
    for (TextBuffer* text : made_) unlock(text);
  }
  // One entry stands for one reference, not one buffer: a buffer listed twice is unlocked twice.
  std::vector<TextBuffer*> made_;
};

TEST_F(TextValue, EmptyResultsAreTheNullHandle) {
  EXPECT_EQ(Make(L""), nullptr);
  EXPECT_EQ(Make(nullptr), nullptr);
  EXPECT_EQ(Framework::Export<Binary>("RuntimeConcatText")(nullptr, nullptr), nullptr);
  EXPECT_EQ(Framework::Export<int32_t (*)(TextBuffer*)>("RuntimeTextLen")(nullptr), 0);
  EXPECT_TRUE(Framework::Export<bool (*)(TextBuffer*)>("RuntimeTextEmpty")(nullptr));
  EXPECT_EQ(Framework::Export<void* (*)(TextBuffer*)>("RuntimeStringFromText")(nullptr), nullptr);
}

TEST_F(TextValue, ConcatenationWithAnEmptySideSharesTheOtherBuffer) {
  auto concat = Framework::Export<Binary>("RuntimeConcatText");
  TextBuffer* abc = Make(L"abc");
  TextBuffer* same = concat(abc, nullptr);
  made_.push_back(same);
  EXPECT_EQ(same, abc);
  // One reference from Make and one from concat, which is why the same pointer was recorded a
  // second time.
  EXPECT_EQ(abc->count, 2u);
  TextBuffer* joined = concat(abc, Make(L"d\u00e9"));
  made_.push_back(joined);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(joined->data), joined->length),
            L"abcd\u00e9");
  // The closing zero is not counted: length is 5 here and data[5] holds the zero.
  EXPECT_EQ(joined->data[joined->length], 0);
}

TEST_F(TextValue, LengthCountsUserPerceivedCharactersOnce) {
  // Five UTF-16 units but three characters: e with its combining accent, a, and the surrogate pair
  // of U+1F600.
  TextBuffer* text = Make(L"e\u0301a\U0001F600");
  EXPECT_EQ(text->length, 5u);
  EXPECT_EQ(Framework::Export<int32_t (*)(TextBuffer*)>("RuntimeTextLen")(text), 3);
  EXPECT_EQ(text->characterCount, 3) << "cached in the buffer";
  EXPECT_FALSE(Framework::Export<bool (*)(TextBuffer*)>("RuntimeTextEmpty")(text));
}

TEST_F(TextValue, PlainComparisonIgnoresCaseAndStopsAtZero) {
  auto compare = Framework::Export<Compare>("RuntimeCompareText");
  auto equals = Framework::Export<bool (*)(TextBuffer*, TextBuffer*)>("RuntimeTextEquals");
  // Only the sign of the result is fixed, so the loop reduces it to -1, 0 or 1. Rows with L"" pass
  // a null handle, because Make returns null for them. The sharp s row needs a folding that turns
  // one unit into two, as the texts have 6 and 7 units.
  struct {
    const wchar_t *a, *b;
    int sign;
  } cases[] = {{L"abc", L"ABC", 0}, {L"a", L"B", -1}, {L"b", L"A", 1},
               {L"", L"a", -1},     {L"a", L"", 1},   {L"stra\u00dfe", L"STRASSE", 0}};
  for (const auto& c : cases) {
    int32_t result = compare(Make(c.a), Make(c.b));
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << std::wstring(c.a) << " / " << c.b;
    EXPECT_EQ(equals(Make(c.a), Make(c.b)), c.sign == 0);
  }
  TextBuffer* withZero = Make(L"ab");
  TextBuffer* longer = Make(L"abX");
  // The length stays 3, so the two texts are equal only because the comparison ends at the zero
  // and never reaches a length difference.
  longer->data[2] = 0;  // "ab", U+0000
  EXPECT_EQ(compare(withZero, longer), 0);
}

TEST_F(TextValue, WideStringEndsAtTheFirstZeroAndIsFreedByItsUnlock) {
  auto toWide = Framework::Export<const wchar_t* (*)(TextBuffer*)>("RuntimeTextToWString");
  auto unlock = Framework::Export<void (*)(const wchar_t*)>("UnlockWString");
  TextBuffer* text = Make(L"abc");
  text->data[1] = 0;
  const wchar_t* wide = toWide(text);
  EXPECT_EQ(std::wstring(wide), L"a");
  unlock(wide);
  // A null text still gives a real, empty string, and that string has to be unlocked like the
  // other.
  const wchar_t* empty = toWide(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], 0);
  unlock(empty);
}

TEST_F(TextValue, LockAndUnlockMoveReferences) {
  TextBuffer* text = Make(L"x");
  EXPECT_EQ(Framework::Export<Unary>("RuntimeLockText")(text), text);
  EXPECT_EQ(text->count, 2u);
  // Passing the same buffer as both arguments must leave the count where it was, at 2. The unlock
  // below then returns it to 1, the reference TearDown releases.
  Framework::Export<void (*)(TextBuffer*, TextBuffer*)>("RuntimeLockUnlockText")(text, text);
  EXPECT_EQ(text->count, 2u) << "assigning a variable its own value is safe";
  Framework::Export<void (*)(TextBuffer*)>("RuntimeUnlockText")(text);
  EXPECT_EQ(text->count, 1u);
}

TEST_F(TextValue, StringToTextOfAnUndeterminedStringRaisesByItsDescriptor) {
  auto fromC = Framework::Export<StringRecord* (*)(const char*)>("StringFromCString");
  auto toText = Framework::Export<TextBuffer* (*)(StringRecord*)>("String_ToText");
  StringRecord* s = fromC("abc");
  s->mEncoding = kEncodingUndetermined;
  // Created before the conversion, so that a report made during the call would be seen.
  AssertionWatcher watcher;
  EXPECT_EQ(toText(s), nullptr);
  EXPECT_TRUE(watcher.Reports().empty()) << "the library's descriptors are linked at load";
  // The same record converts once its encoding is restored, so the null above came from the
  // encoding alone.
  s->mEncoding = kEncodingASCII;
  TextBuffer* text = toText(s);
  made_.push_back(text);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->length, 3u);
  Framework::Export<void (*)(StringRecord*)>("RuntimeUnlockString")(s);
}

}  // namespace
