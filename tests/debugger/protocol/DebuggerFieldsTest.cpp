/*
 * Checks the text layer of the debugger protocol without a link: splitting a line into fields,
 * reading hexadecimal, decimal and string fields, writing string fields and replies, and finding
 * where a line ends. Literals go in through Span and results come back through Text, so
 * expectations compare plain strings. The table suites feed one row at a time to a single check,
 * and a new edge case needs just a new row.
 */
#include "debugger/protocol/DebuggerFields.h"

#include <gtest/gtest.h>

#include <string>

#include "debugger/protocol/DebuggerMessage.h"
#include "support/CaseName.h"

namespace {

// The span borrows the string's bytes. A string made from a literal argument dies at the end of
// the full expression, so the span must not be kept past the call it is passed to.
ByteSpan Span(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size())};
}

std::string Text(ByteSpan span) { return std::string(reinterpret_cast<const char*>(span.data), span.length); }
std::string Text(const GrowableBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
}

TEST(LineFields, BlanksSeparateFieldsAndMissingOnesAreEmpty) {
  std::string line = "5 DW 0040A000  last";
  EXPECT_EQ(Text(LineField(Span(line), 0)), "5");
  EXPECT_EQ(Text(LineField(Span(line), 1)), "DW");
  EXPECT_EQ(Text(LineField(Span(line), 2)), "0040A000");
  // A field ends at each single blank: the two blanks before "last" enclose an empty field 3 and
  // push the word to 4. An index past the end gives an empty field, just as an empty line does.
  EXPECT_EQ(Text(LineField(Span(line), 3)), "");
  EXPECT_EQ(Text(LineField(Span(line), 4)), "last");
  EXPECT_EQ(Text(LineField(Span(line), 5)), "");
  EXPECT_EQ(Text(LineField(Span(""), 0)), "");
}

struct HexCase {
  const char* name;
  const char* field;
  // In bytes, so the reader keeps the last two digits for each: 8 digits for a width of 4.
  uint32_t width;
  uint64_t value;
};

class HexFields : public testing::TestWithParam<HexCase> {};

TEST_P(HexFields, ReadByTheLastDigitsOfTheirWidth) {
  EXPECT_EQ(ReadHexField(Span(GetParam().field), GetParam().width), GetParam().value);
}

// Digits that are not 0-9 or A-F keep their place and count as zero: "2a" gives 0x20, and "G1-F"
// is read as 0, 1, 0, F. Width 1 cuts "1FF" to FF.
INSTANTIATE_TEST_SUITE_P(
    Table, HexFields,
    testing::Values(HexCase{"two digits padded", "2A", 4, 42}, HexCase{"lower case counts as zero", "2a", 4, 0x20},
                    HexCase{"full width", "0040A000", 4, 0x0040A000},
                    HexCase{"longer is cut to the last digits", "123456789", 4, 0x23456789},
                    HexCase{"other characters count as zero", "G1-F", 2, 0x010F},
                    HexCase{"empty is zero", "", 4, 0}, HexCase{"byte", "1FF", 1, 0xFF},
                    HexCase{"sixty-four bits", "FEDCBA9876543210", 8, 0xFEDCBA9876543210ull}),
    CaseName());

struct DecimalCase {
  const char* name;
  const char* field;
  // False when the reader must refuse the field; the row's value is then not compared.
  bool number;
  uint64_t value;
};

class StopNumbers : public testing::TestWithParam<DecimalCase> {};

TEST_P(StopNumbers, AreUnsignedDecimalsOfAtMostSixtyFourBits) {
  uint64_t value = 0;
  ASSERT_EQ(ReadDecimalField(Span(GetParam().field), &value), GetParam().number);
  if (GetParam().number) EXPECT_EQ(value, GetParam().value);
}

// White space may come before the digits but is no number alone. One more than UINT64_MAX is
// refused and not wrapped to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StopNumbers,
    testing::Values(DecimalCase{"zero", "0", true, 0}, DecimalCase{"line feed before it", "\n17", true, 17},
                    DecimalCase{"largest", "18446744073709551615", true, UINT64_MAX},
                    DecimalCase{"over sixty-four bits", "18446744073709551616", false, 0},
                    DecimalCase{"empty", "", false, 0}, DecimalCase{"white space only", " \t", false, 0},
                    DecimalCase{"letters after digits", "5x", false, 0}, DecimalCase{"sign", "-1", false, 0}),
    CaseName());

TEST(StringFields, CarryTheEncodingCodeAndUpperCaseHexBytes) {
  GrowableBytes out;
  AppendStringField(out, DebuggerString());
  // A string that was never set is written with the ASCII code and no bytes; the colon is there
  // even so.
  EXPECT_EQ(Text(out), "00000600:");
  out.Clear();
  DebuggerString ab;
  ab.Set(kEncodingASCII, "AB", 2);
  AppendStringField(out, ab);
  EXPECT_EQ(Text(out), "00000600:4142");
  out.Clear();
  DebuggerString utf8;
  utf8.Set(kEncodingUTF8, "\xC3\xA9", 2);
  AppendStringField(out, utf8);
  EXPECT_EQ(Text(out), "08000100:C3A9");
}

struct ParseCase {
  const char* name;
  const char* field;
  // Nil is kept apart from the bytes, which are empty in the nil rows too.
  bool nil;
  uint32_t encoding;
  const char* bytes;
};

class ParsedStrings : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsedStrings, DropTheLastCharacterThatIsNoBlank) {
  DebuggerString parsed;
  ParseStringField(Span(GetParam().field), &parsed);
  EXPECT_EQ(parsed.nil, GetParam().nil);
  EXPECT_EQ(parsed.encoding, GetParam().encoding);
  EXPECT_EQ(Text(parsed.bytes), std::string(GetParam().bytes));
}

// The last character that is no blank goes first, whatever it is, and the rest is read in pairs.
// "414Z" leaves 41 and a lone 4, which becomes 0x40, the "@". In "4a4Z" the a counts as zero, so
// both bytes are 0x40.
INSTANTIATE_TEST_SUITE_P(
    Table, ParsedStrings,
    testing::Values(ParseCase{"end marker", "08000100:4142Z", false, kEncodingUTF8, "AB"},
                    ParseCase{"blanks and tabs after the marker", "00000600:4142Z \t", false, kEncodingASCII, "AB"},
                    ParseCase{"odd digit is a high half", "00000600:414Z", false, kEncodingASCII, "A@"},
                    ParseCase{"marker alone is nil", "00000600:Z", true, kEncodingASCII, ""},
                    ParseCase{"no colon is nil", "0600", true, kEncodingASCII, ""},
                    ParseCase{"lower case digits count as zero", "0000FFFF:4a4Z", false, 0xFFFF, "\x40\x40"}),
    CaseName());

TEST(Messages, EchoEverythingAfterTheSecondBlank) {
  DebuggerMessage reply("VALMVI");
  // The echo leaves out the stop number and the keyword, here "3 DMVI", and copies the rest
  // unchanged. AddHex32 then puts a blank before its eight digits.
  reply.AddEcho(Span("3 DMVI getWindowCount 00000000"));
  reply.AddHex32(2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.Data()), reply.Length()),
            "VALMVI getWindowCount 00000000 00000002");
  DebuggerMessage bare("TS");
  // With no second blank there is nothing to echo, and no blank may trail the keyword.
  bare.AddEcho(Span("3 DTS"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bare.Data()), bare.Length()), "TS");
}

TEST(LineEnds, AreTheFirstCarriageReturn) {
  // The result is the index of the carriage return, so also the line's length: 5 for "0 RUN". A
  // line feed alone ends nothing, and -1 means that the line is not complete yet.
  EXPECT_EQ(FindLineEnd(reinterpret_cast<const uint8_t*>("0 RUN\r1 X\r"), 10), 5);
  EXPECT_EQ(FindLineEnd(reinterpret_cast<const uint8_t*>("0 RUN\n"), 6), -1);
  EXPECT_EQ(FindLineEnd(nullptr, 0), -1);
}

}  // namespace
