/*
 * Tests the base port and the text helpers built on it, without drawing a pixel. The bare port
 * shows the default state, pen patterns, reference counting and the answers given where nothing
 * can be measured. A second port makes up text widths from the number of characters and keeps the
 * strings it is told to draw. With it, fitting and shortening text can be checked to the byte,
 * whatever fonts are installed.
 */
#include "graphics/port/GraphicsPort.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/port/PortTestSupport.h"
#include "support/CaseName.h"

namespace {

// The base port as it is, with a flag set when it goes.
class BasePort : public GraphicsPort {
 public:
  // The flag lives outside the port, so it can still be read once the port is gone.
  explicit BasePort(DrawablePane* surface = nullptr, bool* gone = nullptr) : GraphicsPort(surface), gone_(gone) {}
  ~BasePort() override {
    if (gone_) *gone_ = true;
  }

 private:
  bool* gone_;
};

// Every code point draws 10 pixels wide (the text "a" as wide as `aWidth`);
// DrawString calls are kept.
class MeasuringPort : public GraphicsPort {
 public:
  explicit MeasuringPort(DrawablePane* surface, double aWidth = 10) : GraphicsPort(surface), aWidth_(aWidth) {}
  // Only a text that is the single byte "a" gets the special width; measures shows whether a
  // helper measured at all.
  double StringWidth(MORVstring text, bool) override {
    ++measures;
    if (text.ByteLength() == 1 && text.DataPtr()[0] == 'a') return aWidth_;
    return 10.0 * CodePoints(text);
  }
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t) override {
    drawn.push_back(std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()) + " at " +
                    std::to_string(x) + "," + std::to_string(y));
  }
  // Logs the call and passes it on, so the port's style stays right for whoever reads it back.
  void SetStyleBits(int32_t bits) override {
    styleSets.push_back(bits);
    GraphicsPort::SetStyleBits(bits);
  }
  std::vector<std::string> drawn;
  std::vector<int32_t> styleSets;
  int32_t measures = 0;

 private:
  // Counts the units that start a character. In UTF-16 the second byte of a unit is its high one,
  // and 0xDC to 0xDF marks the second half of a pair, which is skipped. In UTF-8 the bytes 0x80 to
  // 0xBF are skipped, so E2 82 AC counts once.
  static int32_t CodePoints(const MORVstring& text) {
    const uint8_t* bytes = text.DataPtr();
    int32_t count = 0;
    if (text.Encoding() == kEncodingUTF16) {
      for (uint32_t i = 0; i + 1 < text.ByteLength(); i += 2) count += (bytes[i + 1] & 0xFC) != 0xDC;
    } else {
      for (uint32_t i = 0; i < text.ByteLength(); ++i) count += (bytes[i] & 0xC0) != 0x80;
    }
    return count;
  }
  double aWidth_;
};

MORVstring Utf8(const char* text) { return MORVstring(text, kEncodingUTF8); }

struct PatternCase {
  const char* name;
  int32_t kind, originX, originY;
  std::array<uint8_t, 8> rows;
};

class PenPatterns : public testing::TestWithParam<PatternCase> {};

// Each kind's rows, shifted to the origin: down by originY AND 7 rows, each
// turned left by originX AND 7 bits.
TEST_P(PenPatterns, AlignToTheOrigin) {
  BasePort port;
  port.SetOrigin(GetParam().originX, GetParam().originY);
  port.SetPenPattern(GetParam().kind);
  std::array<uint8_t, 8> aligned;
  std::copy(port.AlignedPattern(), port.AlignedPattern() + 8, aligned.begin());
  EXPECT_EQ(aligned, GetParam().rows);
}

// With originY 3, row 0 is the pattern's row 3, which is 0 for the rows pattern. An originX of 9
// turns by 9 AND 7 = 1 bit, making 0xAA into 0x55. On the checker both together take row 3, 0xAA,
// and turn it back to 0x55. The last case is the checker again: row 2 is 0x55, and one bit further
// it is 0xAA.
INSTANTIATE_TEST_SUITE_P(
    Table, PenPatterns,
    testing::Values(PatternCase{"Checker", 1, 0, 0, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
                    PatternCase{"Rows", 2, 0, 0, {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
                    PatternCase{"Columns", 3, 0, 0, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
                    PatternCase{"SolidForOtherKinds", 7, 0, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                    PatternCase{"RowsFromOriginY", 2, 0, 3, {0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF}},
                    PatternCase{"BitsFromOriginX", 3, 9, 0, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}},
                    PatternCase{"BothOffsetsCancelOnTheChecker", 1, 9, 3, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
                    PatternCase{"ColumnsTurnedByOriginX", 1, 1, 2, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}}),
    CaseName());

TEST(GraphicsPort, TheBaseKeepsStateAndAnswersMinusOneForWhatItCannotMeasure) {
  BasePort port;
  EXPECT_TRUE(port.TextFont().EqualsCStringNoCase("System"));
  EXPECT_EQ(port.TextSize(), 12.0f);
  EXPECT_EQ(port.PenWidth(), 1);
  EXPECT_EQ(port.Opacity(), 1.0f);
  EXPECT_TRUE(port.AntiAlias());
  TextStyle style = PlainTextStyle("Arial", 9, kTextUnitPoints);
  style.bold = style.underline = 1;
  port.SetTextStyle(style);
  EXPECT_TRUE(port.TextFont().EqualsCStringNoCase("Arial"));
  EXPECT_EQ(port.TextSize(), 9.0f);
  EXPECT_EQ(port.StyleBits(), kStyleBold | kStyleUnderline);
  EXPECT_EQ(port.TextUnit(), kTextUnitPoints);
  // Only the low eight bits are kept.
  port.SetStyleBits(0x1FF);
  EXPECT_EQ(port.StyleBits(), 0xFF);
  EXPECT_EQ(port.StringWidth(Utf8("x"), false), -1.0);
  EXPECT_EQ(port.TextHeight(), -1);
  EXPECT_EQ(port.StringDirection(Utf8("x")), -1);
  EXPECT_EQ(port.StringDirection(MORVstring()), port.FontDirection());
  EXPECT_EQ(port.MaxCoordinate(), 65535);
  PortColor colour = 0x12345678;
  // The caller's own variable comes back, and the base sets it to 0 instead of leaving the old
  // value.
  EXPECT_EQ(port.GetPixel(&colour, 1, 1), &colour);
  EXPECT_EQ(colour, 0u);
  port.MoveTo(3, 4);
  EXPECT_EQ(port.PenX() * 10 + port.PenY(), 34);
}

TEST(GraphicsPort, TheLastReleaseDestroysThePort) {
  bool gone = false;
  auto* port = new BasePort(nullptr, &gone);
  // A new port counts one reference and Lock makes it two, so the first release must not destroy
  // it.
  port->Lock();
  port->Release();
  EXPECT_FALSE(gone);
  GraphicsPortRelease(port);
  EXPECT_TRUE(gone);
  // Null is accepted and does nothing.
  GraphicsPortRelease(nullptr);
}

// The offsets are where each character ends, so the first start, 0, is not listed: 1, 3, 6, 10, 11
// are characters of 1, 2, 3, 4 and 1 bytes.
struct FitCase {
  const char* name;
  MORVstring text;
  std::vector<int32_t> characterStarts;  // byte offsets, the length last
};

class FitText : public testing::TestWithParam<FitCase> {};

// At every width the count is the longest prefix of whole characters that
// is strictly narrower (10 pixels a character), or the whole text when it is.
TEST_P(FitText, NeverSplitsACharacter) {
  BarePane pane;
  // Whatever width "a" is given, be it right, negative, tiny or huge, the count must come out the
  // same.
  for (double aWidth : {10.0, -1.0, 0.5, 500.0}) {
    MeasuringPort port(&pane, aWidth);
    const std::vector<int32_t>& starts = GetParam().characterStarts;
    // Begins below zero and ends past the full text, so zero, exact multiples of 10 and the whole
    // text are all met.
    for (int32_t width = -5; width <= 10 * static_cast<int32_t>(starts.size()) + 5; ++width) {
      int32_t fit = 0;
      // Finds the largest k with 10 * k below the width and takes the end of character k. In the
      // UTF-8 case width 25 gives k = 2, so 3 bytes, while width 20 gives k = 1, so 1 byte.
      for (size_t k = 0; k < starts.size(); ++k)
        if (10 * static_cast<int32_t>(k) < width) fit = k == 0 ? 0 : starts[k - 1];
      // The loop stops one character short of the whole text, which is handled here.
      int32_t expected = 10 * static_cast<int32_t>(starts.size()) < width ? starts.back() : fit;
      EXPECT_EQ(FitTextToWidth(&port, GetParam().text, width, false), expected)
          << "width " << width << ", \"a\" " << aWidth;
    }
  }
}

// The length passed is in 16-bit units, not bytes; a pair counts as two.
MORVstring Utf16(const std::u16string& units) {
  MORVstring text;
  text.AssignUtf16(reinterpret_cast<const uint16_t*>(units.data()), static_cast<uint32_t>(units.size()));
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitText,
    testing::Values(FitCase{"Ascii", MORVstring("bcdefghi", kEncodingASCII), {1, 2, 3, 4, 5, 6, 7, 8}},
                    FitCase{"Utf8", Utf8("x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "y"), {1, 3, 6, 10, 11}},
                    FitCase{"Utf16WithAPair", Utf16(u"x\U0001F600y\u20AC"), {2, 6, 8, 10}}),
    CaseName());

// "abc def" of which five bytes fit: the cut goes back to the blank and the
// count takes the blank in.
TEST(FitText, BreaksAtWordsAfterTheBlank) {
  BarePane pane;
  MeasuringPort port(&pane);
  EXPECT_EQ(FitTextToWidth(&port, Utf8("abc def"), 55, false), 5);
  EXPECT_EQ(FitTextToWidth(&port, Utf8("abc def"), 55, true), 4);
  // Seven characters fit, up to the "d". The last blank before that is the tab at byte 4, so the
  // count is 5: a tab breaks like a space, and the whole run of blanks stays on this side.
  EXPECT_EQ(FitTextToWidth(&port, Utf8("ab  \tcdef"), 75, true), 5);
  EXPECT_EQ(FitTextToWidth(&port, Utf8("abcdefgh"), 45, true), 4) << "no blank: the cut stays";
  EXPECT_EQ(FitTextToWidth(&port, Utf8("abc def"), 75, true), 7) << "the whole text fits";
}

struct EllipsisCase {
  const char* name;
  int32_t width;
  std::vector<std::string> drawn;
};

class Ellipsis : public testing::TestWithParam<EllipsisCase> {};

// "abcdef" is 60 pixels wide and "..." 30: a text no wider than the width is
// drawn as it is, a wider one as its longest prefix narrower than the width
// less the ellipsis, and nothing when the ellipsis alone does not fit.
TEST_P(Ellipsis, ShortensTheText) {
  BarePane pane;
  MeasuringPort port(&pane);
  port.SetStyleBits(kStyleItalic);
  DrawStringWithEllipsis(&port, Utf8("abcdef"), 5, 7, GetParam().width, MORVstring("...", kEncodingASCII), 0);
  EXPECT_EQ(port.drawn, GetParam().drawn);
  // The first entry is the test's own call above. The second comes from the helper, which sets the
  // port's style once even when it draws nothing.
  EXPECT_EQ(port.styleSets, (std::vector<int32_t>{kStyleItalic, kStyleItalic}));
}

// Width 55 leaves 55 - 30 = 25 for text, so two characters at 20. Width 35 leaves 5, so none, and
// the ellipsis stands alone. At 30 the ellipsis is exactly as wide as the space and counts as not
// fitting, whereas the full text at 60 does fit its equal width.
INSTANTIATE_TEST_SUITE_P(
    Table, Ellipsis,
    testing::Values(EllipsisCase{"EqualWidth", 60, {"abcdef at 5,7"}},
                    EllipsisCase{"Shortened", 55, {"ab... at 5,7"}},
                    EllipsisCase{"ShortenedToNothingButTheEllipsis", 35, {"... at 5,7"}},
                    EllipsisCase{"EllipsisTooWide", 30, {}}),
    CaseName());

TEST(Ellipsis, APortWithoutASurfaceDrawsNothing) {
  MeasuringPort port(nullptr);
  DrawStringWithEllipsis(&port, Utf8("abcdef"), 0, 0, 20, MORVstring("...", kEncodingASCII), 0);
  EXPECT_TRUE(port.drawn.empty());
  // The helper gives up before it measures anything.
  EXPECT_EQ(port.measures, 0);
}

}  // namespace
