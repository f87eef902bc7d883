/*
 * Checks that ReadRtfFormats turns an RTF stream into text units and stretches of equal format,
 * and that MatchRtfText compares those units with a plain text. A table of streams goes through
 * one test that also checks the numbering and the sums of the stretches. A refused stream must
 * leave the result empty.
 */
#include "textedit/styledata/RtfFormats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/CaseName.h"

namespace {

// The stretches as "format:units" joined by "|"; units outside printable
// ASCII as <hex>, a code-page byte as "?".
std::string Shape(const RtfFormats& formats) {
  std::string shape;
  size_t at = 0;
  for (const RtfStretch& stretch : formats.stretches) {
    if (!shape.empty()) shape += "|";
    shape += std::to_string(stretch.format) + ":";
    // Stretches hold only lengths, so the position in the units runs on from one stretch to the
    // next.
    for (uint32_t i = 0; i < stretch.units; ++i, ++at) {
      char16_t unit = formats.units[at];
      char hex[12];
      snprintf(hex, sizeof hex, "<%X>", static_cast<unsigned>(unit));
      // The code-page unit is tested first so that it shows as "?" and not as hex; a real question
      // mark in the text would look the same.
      shape += unit == kRtfCodePageUnit ? std::string("?") : unit >= 0x20 && unit < 0x7F ? std::string(1, char(unit)) : hex;
    }
  }
  return shape;
}

struct ReadCase {
  const char* name;
  std::string rtf;
  std::string shape;  // empty: the reader refuses the stream
};

class RtfReading : public testing::TestWithParam<ReadCase> {};

TEST_P(RtfReading, GivesTheTextsUnitsInStretchesOfEqualFormat) {
  const ReadCase& c = GetParam();
  RtfFormats formats;
  bool read = ReadRtfFormats(c.rtf, &formats);
  EXPECT_EQ(read, !c.shape.empty());
  EXPECT_EQ(Shape(formats), c.shape);
  uint32_t units = 0, formatsUsed = 0;
  for (const RtfStretch& stretch : formats.stretches) {
    units += stretch.units;
    // A new format may only take the next free number: 0, 1, 0, 2 passes, while 0, 2 fails because
    // 2 is greater than the one format used so far.
    EXPECT_LE(stretch.format, formatsUsed) << "numbered in the order of first use";
    if (stretch.format == formatsUsed) ++formatsUsed;
  }
  EXPECT_EQ(units, formats.units.size());
  EXPECT_EQ(formatsUsed, formats.formatCount);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RtfReading,
    testing::Values(
        ReadCase{"AControlsOwnStream",
                 "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset0 Courier New;}}\n"
                 "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green10\\blue20;}\n{\\*\\generator Riched20 2.0;}\n"
                 "\\pard\\sl-240\\slmult1 \\b\\cf1\\fs18\\f0 ab\\b0\\fs13 \\{\\cf2\\fs18 \\\\\\cf1\\ul d\\uldb \\'e9"
                 "\\u-10179?\\cf0\\ulnone \\u-8704?\\f1  e\\tab \\par\n\\f0 gh\\par\n}",
                 "0:ab|1:{|2:\\|3:d|4:?<D83D>|5:<DE00>|6: e<9><D>|5:gh<D>"},
        ReadCase{"GroupsGiveBackTheFormatAround", "{\\rtf1 a{\\b b{\\i c}}d}", "0:a|1:b|2:c|0:d"},
        ReadCase{"SettingsInAnyOrderAreOneFormat", "{\\rtf1\\b\\i a\\i0\\b0 b\\i\\b c}", "0:a|1:b|0:c"},
        ReadCase{"PlainForgetsTheSettings", "{\\rtf1\\b a\\plain b\\b c}", "0:a|1:b|0:c"},
        ReadCase{"ParagraphWordsSplitNothing", "{\\rtf1\\pard\\qc a\\par\\pard\\ql\\li20 b}", "0:a<D>b"},
        ReadCase{"StarredAndDestinationGroupsArePassedOver",
                 "{\\rtf1{\\*\\unknown x}{\\info{\\title t}}{\\stylesheet{\\s0 Normal;}}a{\\pntext 1.\\tab}b}", "0:ab"},
        ReadCase{"UnicodeAndItsFallbacks", "{\\rtf1\\u233?\\uc2\\u8364\\'80\\'81x{\\uc0\\u20013 y}\\u65 zz}",
                 "0:<E9><20AC>x<4E2D>yA"},
        ReadCase{"SymbolsAndEscapes", "{\\rtf1 \\{\\}\\\\\\~\\-\\_\\emdash\\bullet\\line\\page\\\nx}",
                 "0:{}\\<A0><AD><2011><2014><2022><B><C><D>x"},
        ReadCase{"BinaryInAPictureHidesBraces", "{\\rtf1 a{\\pict\\bin3 }{}}b}", "0:ab"},
        ReadCase{"WhatFollowsTheDocumentIsNotRead", "{\\rtf1 a}b{", "0:a"},
        ReadCase{"NotRtf", "hello", ""}, ReadCase{"UnclosedGroup", "{\\rtf1 a{\\b b}", ""},
        ReadCase{"CutHexByte", "{\\rtf1 \\'4", ""}, ReadCase{"BadHexByte", "{\\rtf1 \\'zz}", ""},
        ReadCase{"DoubleByteCodePage", "{\\rtf1\\ansi\\ansicpg932 a}", ""},
        ReadCase{"WordLongerThanRtfAllows", "{\\rtf1\\" + std::string(33, 'b') + " a}", ""},
        ReadCase{"ParameterBeyondTheRange", "{\\rtf1\\fs99999999999 a}", ""},
        ReadCase{"ParameterOfMoreDigitsThanAnyNumberHolds", "{\\rtf1\\a" + std::string(32, '2') + " x}", ""},
        ReadCase{"NestedTooDeep", "{\\rtf1" + std::string(kRtfDepthLimit, '{') + "a" + std::string(kRtfDepthLimit + 1, '}'), ""},
        ReadCase{"UnclosedDestination", "{\\rtf1{\\fonttbl{\\f0 Arial;}", ""}),
    CaseName());

TEST(RtfText, MatchesTheTextsUnitsAfterDroppingTheClosingParagraphMark) {
  RtfFormats formats;
  ASSERT_TRUE(ReadRtfFormats("{\\rtf1 a\\'e9{\\b b}\\par}", &formats));
  // MatchRtfText may drop the closing mark from what it is given, so each later match first
  // restores this copy.
  RtfFormats again = formats;
  EXPECT_TRUE(MatchRtfText(&formats, u"a\u00E9b"));
  // Matching accepts the code-page unit against a unit beyond ASCII but does not replace it.
  EXPECT_EQ(formats.units, std::u16string(u"a") + kRtfCodePageUnit + u"b");
  ASSERT_EQ(formats.stretches.size(), 2u);
  // The bold stretch held "b" and the mark, two units.
  EXPECT_EQ(formats.stretches[1].units, 1u) << "the mark left its stretch";
  EXPECT_FALSE(MatchRtfText(&(formats = again), u"aeb")) << "a code-page byte is not an ASCII unit";
  EXPECT_FALSE(MatchRtfText(&(formats = again), u"a\u00E9c"));
  EXPECT_FALSE(MatchRtfText(&(formats = again), u"a\u00E9"));
  EXPECT_TRUE(MatchRtfText(&(formats = again), u"a\u00E9b\r")) << "a mark the text holds stays";
  // Reads into an object that already holds a result; the match below holds only if nothing of
  // that is left.
  ASSERT_TRUE(ReadRtfFormats("{\\rtf1 x\\b\\par}", &formats));
  EXPECT_TRUE(MatchRtfText(&formats, u"x"));
  EXPECT_EQ(formats.stretches.size(), 1u) << "a stretch of the mark alone goes with it";
}

}  // namespace
