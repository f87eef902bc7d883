/*
 * Formats numbers by picture strings and compares the results with tables of expected texts. Most
 * tests go through Format, which collects the engine's output in a growable buffer and copies it
 * to a string. The choice of a picture's section by sign is also tested alone, since it decides
 * which part of the picture is used at all.
 */
#include "strings/numbers/FormatEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

// Only points at the text, which must outlive the span; the length stops at the first zero byte.
ByteSpan Span(const char* text) { return {reinterpret_cast<const uint8_t*>(text), strlen(text)}; }

std::string Format(const char* spec, double value,
                   FormatSeparators separators = DefaultFormatSeparators()) {
  GrowableBytes out;
  FormatNumber(out, separators, Span(spec), value);
  return std::string(reinterpret_cast<const char*>(out.Data()), out.Length());
}

struct FormatCase {
  const char* spec;
  double value;
  const char* text;
};

void ExpectAll(const FormatCase* begin, const FormatCase* end) {
  // The cases share this one check, so the picture and value are printed to tell which one failed.
  for (const FormatCase* c = begin; c != end; ++c)
    EXPECT_EQ(Format(c->spec, c->value), c->text) << "'" << c->spec << "' " << c->value;
}

TEST(FormatNumberTest, PlaceholdersGroupingAndDecimals) {
  // A 0 pads and a # does not: 42 in "0000" gives "0042", 5 in "#,###" gives "5". The point stays
  // even when no decimals follow ("2."), digits before it vanish if the picture has no place for
  // them (12.5 in ".0" gives ".5"), and a second point is ignored while its placeholder still
  // counts.
  const FormatCase cases[] = {
      {"#,##0.00", 1234.5, "1,234.50"}, {"#,##0.00", 12345.678, "12,345.68"},
      {"#,##0", 1234567, "1,234,567"},  {"#,##0", 1234567890, "1,234,567,890"},
      {"#.##", 0.5, "0.5"},             {".##", 0.5, ".5"},
      {".0", 12.5, ".5"},               {"0000", 42, "0042"},
      {"0,000", 5, "0,005"},            {"#,###", 5, "5"},
      {"#.##", 0, "0."},                {"#.##", 2, "2."},
      {"0.0.0", 1.25, "1.25"},          {"#,##0.00", 0.004, "0.00"},
      {"00.00", 123.456, "123.46"},     {"", 5, ""},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(FormatNumberTest, SignsSectionsAndLiterals) {
  // A minus appears only where the picture has a sign, so "#" turns -5 into "5". A second section
  // gets the number without its sign and must write its own, as "#;-#" does. Zero uses the third
  // section, or the first if there is none.
  const FormatCase cases[] = {
      {"#", -5, "5"},
      {"-#", -5, "-5"},
      {"+#", 5, "+5"},
      {"+#", 0, "0"},
      {"+#", -5, "-5"},
      {"#;(#);\\z\\e\\r\\o", 5, "5"},
      {"#;(#);\\z\\e\\r\\o", -5, "(5)"},
      {"#;(#);\\z\\e\\r\\o", 0, "zero"},
      {"#;(#)", 0, "0"},
      {"#;-#", -5, "-5"},
      {"#\\;#;x", 12, "1;2"},
      {"\\$#,##0.00", 1234.5, "$1,234.50"},
      {"$#", 5, "5"},
      {"0.00%", 0.256, "25.60%"},
      {"(0)", 7, "(7)"},
      {"\\\xC3\xA9#", 3, "\xC3\xA9" "3"},
      {"#\\", 3, "3"},
      {"#;", -3, ""},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(FormatNumberTest, ExponentForms) {
  // "E+" writes the sign of any exponent, "E-" only a negative one. Zeros after it do not pad:
  // "0.00E+00" gives "E+3".
  const FormatCase cases[] = {
      {"Scientific", 1234.5, "1.234500E+3"}, {"sCIENTIFIC", -1234.5, "-1.234500E+3"},
      {"0.00E+00", 1234, "1.23E+3"},         {"0.0E-0", 1234, "1.2E3"},
      {"0.0E-0", 0.00123, "1.2E-3"},         {"0.00e+0", 1, "1.00e+0"},
      {"0.##e+0", 1, "1.e+0"},               {"0E", 5, "5E+0"},
      {"0.0E+", 0, "0.0E+0"},                {"0.0E0", 1e-300, "1.0E-300"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(FormatNumberTest, LocaleSeparatorsAreUsedAsGiven) {
  FormatSeparators german{Span("."), Span(",")};
  EXPECT_EQ(Format("#,##0.00", 1234.5, german), "1.234,50");
  FormatSeparators none{Span(""), Span("")};
  EXPECT_EQ(Format("#,##0.00", 1234.5, none), "123450");
}

TEST(FormatNumberTest, NonFiniteValuesKeepTheirCSpelling) {
  EXPECT_EQ(Format("#,##0.00", std::numeric_limits<double>::quiet_NaN()), "NaN");
  // The minus is kept here, although "#" drops the sign of an ordinary number.
  EXPECT_EQ(Format("#", -std::numeric_limits<double>::infinity()), "-inf");
  // 1e307 is finite, but the percent sign multiplies by 100, and 1e309 is beyond the range of a
  // double.
  EXPECT_EQ(Format("0%", 1e307), "inf");
}

TEST(SelectFormatSectionTest, CutsAtUnescapedSemicolons) {
  auto section = [](int sign, const char* spec) {
    ByteSpan s = SelectFormatSection(sign, Span(spec));
    return std::string(reinterpret_cast<const char*>(s.data), s.length);
  };
  EXPECT_EQ(section(-1, "a;b;c;d"), "b");
  // Zero takes everything after the second semicolon, so a third semicolon does not cut.
  EXPECT_EQ(section(0, "a;b;c;d"), "c;d");
  EXPECT_EQ(section(-1, "a;b"), "b");
  EXPECT_EQ(section(0, "a;b"), "a");
  // The escaped semicolon does not cut, and its backslash stays in the section.
  EXPECT_EQ(section(1, "a\\;b;c"), "a\\;b");
  EXPECT_EQ(section(-1, "abc"), "abc");
}

}  // namespace
