#include <gtest/gtest.h>

#include <string>

#include "core/declarations/DeclarationScanner.h"

namespace {

using namespace DeclarationToken;

struct TokenCase {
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
    testing::Values(TokenCase{"", kEnd, ""}, TokenCase{" \t Foo.Bar(", kIdentifier, "Foo.Bar"},
                    TokenCase{"integer", kInteger, "integer"}, TokenCase{"Const", kByVal, "Const"},
                    TokenCase{"continue", 344, "continue"}, TokenCase{"rem x", kComment, "rem"},
                    TokenCase{"' x", kComment, ""}, TokenCase{"// x", kComment, ""},
                    TokenCase{"/x", '/', ""}, TokenCase{"&hFF", kInteger_, "&HFF"},
                    TokenCase{"&o17", kInteger_, "&O17"}, TokenCase{"&b102", kInteger_, "&B10"},
                    TokenCase{"&h", kInteger_, "&H"}, TokenCase{"&x", '&', ""},
                    TokenCase{"&cFF00FF", kColorLiteral, "&CFF00FF"},
                    TokenCase{"&cFF00FF00", kLongColor, "&CFF00FF00"},
                    TokenCase{"2147483647", kInteger_, "2147483647"},
                    TokenCase{"2147483648", kFloat, "2147483648"},
                    TokenCase{"12345678901", kFloat, "12345678901"},
                    TokenCase{"1.5e-3", kFloat, "1.5e-3"}, TokenCase{".5", kFloat, ".5"},
                    TokenCase{"12e", kFloat, "12e"}, TokenCase{"...", kEllipsis, ""},
                    TokenCase{"..x", kRange, ""}, TokenCase{".x", '.', ""},
                    TokenCase{"\"a\"\"b\"", kStringLiteral, "a\"b"},
                    TokenCase{"\"open", kOpenString, "open"}, TokenCase{":=", kAssign, ""},
                    TokenCase{":x", ':', ""}, TokenCase{">=", kGreaterEqual, ""},
                    TokenCase{"<=", kLessEqual, ""}, TokenCase{"<>", kNotEqual, ""},
                    TokenCase{"<x", '<', ""}, TokenCase{"#If", kIf, "#If"},
                    TokenCase{"#ELSEIF", kElseIf, "#ELSEIF"}, TokenCase{"#pragma", kPragma, "#pragma"},
                    TokenCase{"#foo", '#', "#foo"},
                    TokenCase{"databasecursor", kIdentifier, "RecordSet"},
                    TokenCase{"DatabaseCursorField", kIdentifier, "DatabaseField"},
                    TokenCase{"\xC3\xA9t\xC3\xA9", kIdentifier, "\xC3\xA9t\xC3\xA9"}));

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
