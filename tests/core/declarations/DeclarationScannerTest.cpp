#include <gtest/gtest.h>

#include <string>

#include "core/declarations/DeclarationScanner.h"
#include "support/CaseName.h"

namespace {

using namespace DeclarationToken;

struct TokenCase {
  const char* name;
  const char* input;
  int32_t token;
  const char* text;
};

class ScannedToken : public testing::TestWithParam<TokenCase> {};

TEST_P(ScannedToken, HasItsNumberAndText) {
  DeclarationScanner& scanner = TheDeclarationScanner();
  scanner.Start(MORVstring(GetParam().input, kEncodingASCII));
  EXPECT_EQ(scanner.NextToken(), GetParam().token);
  EXPECT_STREQ(scanner.TokenText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ScannedToken,
    testing::Values(
        TokenCase{"Empty", "", kEnd, ""},
        TokenCase{"DottedIdentifierAfterWhiteSpace", " \t Foo.Bar(", kIdentifier, "Foo.Bar"},
        TokenCase{"IntegerKeyword", "integer", kInteger, "integer"},
        TokenCase{"ConstIsByVal", "Const", kByVal, "Const"},
        TokenCase{"Continue", "continue", 344, "continue"},
        TokenCase{"RemComment", "rem x", kComment, "rem"},
        TokenCase{"QuoteComment", "' x", kComment, ""},
        TokenCase{"SlashComment", "// x", kComment, ""}, TokenCase{"Slash", "/x", '/', ""},
        TokenCase{"HexLiteral", "&hFF", kInteger_, "&HFF"},
        TokenCase{"OctalLiteral", "&o17", kInteger_, "&O17"},
        TokenCase{"BinaryLiteralStopsAtTwo", "&b102", kInteger_, "&B10"},
        TokenCase{"EmptyHexLiteral", "&h", kInteger_, "&H"}, TokenCase{"Ampersand", "&x", '&', ""},
        TokenCase{"ColorLiteral", "&cFF00FF", kColorLiteral, "&CFF00FF"},
        TokenCase{"ColorLiteralWithAlpha", "&cFF00FF00", kLongColor, "&CFF00FF00"},
        TokenCase{"LargestInteger", "2147483647", kInteger_, "2147483647"},
        TokenCase{"IntegerOverflowIsFloat", "2147483648", kFloat, "2147483648"},
        TokenCase{"LongNumberIsFloat", "12345678901", kFloat, "12345678901"},
        TokenCase{"FloatWithExponent", "1.5e-3", kFloat, "1.5e-3"},
        TokenCase{"FloatWithoutLeadingDigit", ".5", kFloat, ".5"},
        TokenCase{"FloatWithEmptyExponent", "12e", kFloat, "12e"},
        TokenCase{"Ellipsis", "...", kEllipsis, ""}, TokenCase{"Range", "..x", kRange, ""},
        TokenCase{"Dot", ".x", '.', ""},
        TokenCase{"StringWithDoubledQuote", "\"a\"\"b\"", kStringLiteral, "a\"b"},
        TokenCase{"OpenString", "\"open", kOpenString, "open"},
        TokenCase{"Assign", ":=", kAssign, ""}, TokenCase{"Colon", ":x", ':', ""},
        TokenCase{"GreaterEqual", ">=", kGreaterEqual, ""},
        TokenCase{"LessEqual", "<=", kLessEqual, ""}, TokenCase{"NotEqual", "<>", kNotEqual, ""},
        TokenCase{"Less", "<x", '<', ""}, TokenCase{"If", "#If", kIf, "#If"},
        TokenCase{"ElseIfIgnoresCase", "#ELSEIF", kElseIf, "#ELSEIF"},
        TokenCase{"Pragma", "#pragma", kPragma, "#pragma"},
        TokenCase{"UnknownDirective", "#foo", '#', "#foo"},
        TokenCase{"OldCursorName", "databasecursor", kIdentifier, "RecordSet"},
        TokenCase{"OldFieldName", "DatabaseCursorField", kIdentifier, "DatabaseField"},
        TokenCase{"Utf8Identifier", "\xC3\xA9t\xC3\xA9", kIdentifier, "\xC3\xA9t\xC3\xA9"}),
    CaseName());

TEST(DeclarationScanner, GivesBackTheCharacterAfterAToken) {
  DeclarationScanner& scanner = TheDeclarationScanner();
  scanner.Start(MORVstring("x:=1//c", kEncodingASCII));
  EXPECT_EQ(scanner.NextToken(), kIdentifier);
  EXPECT_EQ(scanner.NextToken(), kAssign);
  EXPECT_EQ(scanner.NextToken(), kInteger_);
  EXPECT_EQ(scanner.NextSignificantToken(), kEnd);
  EXPECT_EQ(scanner.NextToken(), kEnd);
}

TEST(DeclarationScanner, KeepsTwoCharactersGivenBackAndReadsThemInOrder) {
  DeclarationScanner& scanner = TheDeclarationScanner();
  scanner.Start(MORVstring("z", kEncodingASCII));
  scanner.UnreadChar('a');
  scanner.UnreadChar('b');
  scanner.UnreadChar('c');
  scanner.UnreadChar(0);
  EXPECT_EQ(scanner.ReadChar(), 'a');
  EXPECT_EQ(scanner.ReadChar(), 'b');
  EXPECT_EQ(scanner.ReadChar(), 'z');
  EXPECT_EQ(scanner.ReadChar(), 0);
  EXPECT_EQ(scanner.ReadChar(), 0);
}

TEST(DeclarationScanner, StopsAtTheFirstNulOfTheText) {
  DeclarationScanner& scanner = TheDeclarationScanner();
  scanner.Start(MORVstring::FromBytes("ab\0cd", 5, kEncodingASCII));
  EXPECT_EQ(scanner.NextToken(), kIdentifier);
  EXPECT_STREQ(scanner.TokenText(), "ab");
  EXPECT_EQ(scanner.NextToken(), kEnd);
}

// Over-long tokens are cut to the token buffer and the scan goes on after them.
TEST(DeclarationScanner, CutsTokensLongerThanItsBuffer) {
  struct LongCase {
    std::string text;
    int32_t token;
    size_t kept;
  };
  const LongCase cases[] = {{std::string(5000, 'w'), kIdentifier, 2047},
                            {std::string(5000, '7'), kFloat, 2047},
                            {"#" + std::string(5000, 'p'), '#', 2047},
                            {"&h" + std::string(5000, 'F'), kInteger_, 2047},
                            {"\"" + std::string(5000, 's') + "\"", kStringLiteral, 2046}};
  DeclarationScanner& scanner = TheDeclarationScanner();
  for (const LongCase& c : cases) {
    scanner.Start(MORVstring((c.text + " after").c_str(), kEncodingASCII));
    EXPECT_EQ(scanner.NextToken(), c.token) << c.text.substr(0, 3);
    EXPECT_EQ(std::string(scanner.TokenText()).size(), c.kept) << c.text.substr(0, 3);
    EXPECT_EQ(scanner.NextToken(), kIdentifier);
    EXPECT_STREQ(scanner.TokenText(), "after");
  }
}

}  // namespace
