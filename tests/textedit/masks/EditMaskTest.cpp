/*
 * Runs MatchEditMask over a table of masks and texts and compares its three results: the verdict,
 * the part of the text it accepted and the literals that follow that part. The separators and the
 * case change are passed in, so no row depends on the machine's locale and no window is needed.
 * Each row names one of two separator sets by pointer, which lets the same mask be tried under two
 * locales.
 */
#include "textedit/masks/EditMask.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

// Changes ASCII letters only and leaves other bytes alone, so a UTF-8 sequence such as C3 A9
// passes through whole and the length stays the same.
std::string AsciiCase(std::string_view character, bool upper) {
  std::string result(character);
  for (char& c : result) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// The third separator is the one a "/" in the mask stands for: after "12", the mask "##/##" offers
// "/" with this set and "." with kDots.
const MaskSeparators kSlashes = {",", ".", "/", ":"};
const MaskSeparators kDots = {"'", ",", ".", "h"};

struct MaskCase {
  const char* name;
  const char* mask;
  const char* text;
  const MaskSeparators* separators;
  MaskMatch match;
  const char* accepted;
  const char* literals;
};

class EditMaskMatch : public testing::TestWithParam<MaskCase> {};

TEST_P(EditMaskMatch, TakesTheTextThatFitsAndNamesTheLiteralsThatFollow) {
  const MaskCase& c = GetParam();
  MaskResult result = MatchEditMask(c.text, c.mask, *c.separators, AsciiCase);
  EXPECT_EQ(result.match, c.match);
  EXPECT_EQ(result.accepted, c.accepted);
  EXPECT_EQ(result.literals, c.literals);
}

constexpr MaskMatch kYes = MaskMatch::kAccepted, kNo = MaskMatch::kRefused;

// On a refusal the accepted part is what matched before it: "12-3" against "##/##" stops at "-"
// and leaves "12". Literals run up to the next placeholder, so "12" against "##-(##)" is followed
// by "-(". A tilde matters only once the text gets to it: "1" passes "#~", while "12" gives
// kReservedTilde with "1" accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, EditMaskMatch,
    testing::Values(
        MaskCase{"DigitsRefuseALetter", "###", "a", &kSlashes, kNo, "", ""},
        MaskCase{"DigitsTakeDigits", "###", "12", &kSlashes, kYes, "12", ""},
        MaskCase{"LiteralFirstOnEmptyText", "(###", "", &kSlashes, kYes, "", "("},
        MaskCase{"LiteralFirstRefusesADigit", "(###", "1", &kSlashes, kNo, "", ""},
        MaskCase{"LiteralFirstThenDigit", "(###", "(1", &kSlashes, kYes, "(1", ""},
        MaskCase{"UpperCaseLetters", ">???", "abc", &kSlashes, kYes, "ABC", ""},
        MaskCase{"LowerCaseLetters", "<??", "AB", &kSlashes, kYes, "ab", ""},
        MaskCase{"LocaleDateSeparatorFollows", "##/##", "12", &kSlashes, kYes, "12", "/"},
        MaskCase{"AnotherLocalesDateSeparator", "##/##", "12", &kDots, kYes, "12", "."},
        MaskCase{"SeparatorMatchesTheLocales", "##/##", "12.3", &kDots, kYes, "12.3", ""},
        MaskCase{"SeparatorRefusesAnotherCharacter", "##/##", "12-3", &kSlashes, kNo, "12", ""},
        MaskCase{"EscapedPlaceholderIsLiteral", "\\#", "#", &kSlashes, kYes, "#", ""},
        MaskCase{"EscapedPlaceholderRefusesADigit", "\\#", "1", &kSlashes, kNo, "", ""},
        MaskCase{"TrailingBackslashFails", "#\\", "1x", &kSlashes, kNo, "1", ""},
        MaskCase{"OptionalDigitPassesToTheNext", "9#", "a", &kSlashes, kNo, "", ""},
        MaskCase{"OptionalDigitTakesADigit", "9#", "12", &kSlashes, kYes, "12", ""},
        MaskCase{"TextLongerThanTheMask", "##", "123", &kSlashes, kNo, "12", ""},
        MaskCase{"CaseModeTakesTheRest", ">?", "abc", &kSlashes, kYes, "ABC", ""},
        MaskCase{"CaseModeStillRefusesADigitPlace", ">#", "a", &kSlashes, kNo, "", ""},
        MaskCase{"AccentedCharacterIsNoLetter", "?", "\xC3\xA9", &kSlashes, kNo, "", ""},
        MaskCase{"AccentedLiteral", "\xC3\xA9##", "\xC3\xA9" "1", &kSlashes, kYes, "\xC3\xA9" "1", ""},
        MaskCase{"OptionalPrintableSkipsNonAscii", "&?", "\xC3\xA9", &kSlashes, kNo, "", ""},
        MaskCase{"LiteralsUpToThePlaceholder", "##-(##)", "12", &kSlashes, kYes, "12", "-("},
        MaskCase{"EmptyMaskRefusesText", "", "a", &kSlashes, kNo, "", ""},
        MaskCase{"TildeReachedByTheText", "#~", "12", &kSlashes, MaskMatch::kReservedTilde, "1", ""},
        MaskCase{"TildeBeyondTheText", "#~", "1", &kSlashes, kYes, "1", ""},
        MaskCase{"StrayByteIsACharacter", "?", "\x80", &kSlashes, kNo, "", ""}),
    CaseName());

}  // namespace
