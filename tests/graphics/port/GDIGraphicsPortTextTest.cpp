/*
 * Checks how the GDI port turns text calls into DrawTextW calls, how it measures, and how its text
 * looks. One fixture puts a recorder in place of the draw function, so tests can read the flags,
 * rectangle and text that were passed while the real drawing still happens. Further tests compare
 * heights, widths and font changes with each other instead of with fixed numbers. A second fixture
 * leaves the draw function alone and compares finished images with stored ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/port/PortTestSupport.h"
#include "support/CaseName.h"

namespace {

struct TextCall {
  UINT format;
  RECT rect;
  std::wstring text;
};
// Global because the hook is a plain function with no place for a pointer to the fixture.
std::vector<TextCall> gCalls;

// Copies the rectangle before passing the call on, as DrawTextW may write the measured size into
// it. The count is used as a real length, so the port has to pass one and not -1 for terminated
// text.
int WINAPI RecordDrawText(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  gCalls.push_back({format, *rect, std::wstring(text, count)});
  return DrawTextW(dc, text, count, rect, format);
}

// Every DrawTextW of the ports is recorded while a test of this fixture runs.
class PortText : public testing::Test {
 protected:
  PortText() : canvas_(200, 120) {
    canvas_.Fill(0xFFFFFF);
    // The earlier function is kept and put back by the destructor; otherwise later tests would go
    // on recording.
    previous_ = SetPortDrawText(RecordDrawText);
    gCalls.clear();
  }
  ~PortText() override { SetPortDrawText(previous_); }
  GDIGraphicsPort* port() { return static_cast<GDIGraphicsPort*>(canvas_.Port()); }
  HDC dc() { return static_cast<HDC>(port()->Handle(kHandleDC)); }

  DibCanvas canvas_;
  DrawTextCall previous_;
};

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

// One operation with the flags it must pass; the lambdas capture nothing, so they fit a plain
// function pointer.
struct FlagCase {
  const char* name;
  void (*draw)(GDIGraphicsPort* port, const Rect16& rect);
  UINT format;
  UINT alignmentAfter;  // TA_* (GDI_ERROR: the one before)
};

class TextFlags : public PortText, public testing::WithParamInterface<FlagCase> {};

// The flags of each operation, on its rectangle less the origin, with the
// text alignment each leaves behind.
TEST_P(TextFlags, OfEachOperation) {
  port()->SetOrigin(3, 4);
  // None of the operations in the table leaves right alignment behind, so finding it afterwards
  // means the alignment was kept.
  SetTextAlign(dc(), TA_RIGHT);
  GetParam().draw(port(), MakeRect16(10, 20, 40, 90));
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(gCalls[0].format, GetParam().format);
  // Left 20 and right 90 less 3 give 17 and 87; top 10 and bottom 40 less 4 give 6 and 36.
  EXPECT_EQ(gCalls[0].rect.left, 17);
  EXPECT_EQ(gCalls[0].rect.top, 6);
  EXPECT_EQ(gCalls[0].rect.right, 87);
  EXPECT_EQ(gCalls[0].rect.bottom, 36);
  // The ampersand is passed on in every case; the flags alone decide how it is treated.
  EXPECT_EQ(gCalls[0].text, L"&Hi");
  UINT after = GetParam().alignmentAfter == GDI_ERROR ? TA_RIGHT : GetParam().alignmentAfter;
  EXPECT_EQ(GetTextAlign(dc()), after);
}

// The formats are sums of DrawTextW flags. 0x120 is DT_NOCLIP with DT_SINGLELINE; 0x921 adds
// DT_NOPREFIX and DT_CENTER, and 0x122 adds DT_RIGHT. The wrapped ones have DT_WORDBREAK (0x10) in
// place of DT_SINGLELINE. 0x100000 is DT_HIDEPREFIX, which drops the underline but still takes the
// ampersand as a prefix, and the 4 in 0x100124 is DT_VCENTER.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFlags,
    testing::Values(
        FlagCase{"InRectWithPrefix", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringInRect(Ascii("&Hi"), r, true, 0); },
                 0x120, GDI_ERROR},
        FlagCase{"InRectCentred", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringInRect(Ascii("&Hi"), r, false, 1); },
                 0x921, GDI_ERROR},
        FlagCase{"InRectRight", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringInRect(Ascii("&Hi"), r, true, 2); },
                 0x122, GDI_ERROR},
        FlagCase{"Wrapped", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringWrapped(Ascii("&Hi"), r, 0); },
                 0x910, TA_BASELINE},
        FlagCase{"WrappedCentred", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringWrapped(Ascii("&Hi"), r, 1); },
                 0x911, TA_BASELINE},
        FlagCase{"WrappedRight", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawStringWrapped(Ascii("&Hi"), r, 2); },
                 0x912, TA_BASELINE},
        FlagCase{"TextInRect", [](GDIGraphicsPort* p, const Rect16& r) { p->DrawTextInRect(Ascii("&Hi"), r, false, false); },
                 0x120, TA_TOP},
        FlagCase{"TextInRectCentredWithoutPrefix",
                 [](GDIGraphicsPort* p, const Rect16& r) { p->DrawTextInRect(Ascii("&Hi"), r, true, true); }, 0x100124,
                 TA_TOP},
        FlagCase{"WrappedTextInRect",
                 [](GDIGraphicsPort* p, const Rect16& r) { p->DrawWrappedTextInRect(Ascii("&Hi"), r, 2, true); },
                 0x100112, TA_BASELINE}),
    CaseName());

// The baseline of the first line at y: the rectangle's top is an ascent above.
TEST_F(PortText, AStringStartsAnAscentAboveItsBaseline) {
  port()->SetOrigin(3, 4);
  SetTextAlign(dc(), TA_BASELINE);
  port()->DrawString(Ascii("Hi"), 10, 40, 0);
  ASSERT_EQ(gCalls.size(), 1u);
  // DT_NOPREFIX and DT_NOCLIP without DT_SINGLELINE, so line breaks in the text still start new
  // lines.
  EXPECT_EQ(gCalls[0].format, 0x900u);
  EXPECT_EQ(gCalls[0].rect.left, 7);
  // The ascent is asked from the port, since it depends on the font in use; the 4 is the origin.
  EXPECT_EQ(gCalls[0].rect.top, 40 - port()->TextAscent() - 4);
  EXPECT_EQ(GetTextAlign(dc()), static_cast<UINT>(TA_BASELINE));
}

TEST_F(PortText, HeightsWrapAtTheWidthAndAnEmptyTextIsNothing) {
  int32_t height = port()->StringHeight(Ascii("one two three four five six"), 40);
  ASSERT_EQ(gCalls.size(), 1u);
  // DT_CALCRECT (0x400) is among the flags, so this call measures and draws nothing.
  EXPECT_EQ(gCalls[0].format, 0x8C10u);
  // The recorded rectangle is the one passed in, so this is the width to wrap at and not the
  // measured one.
  EXPECT_EQ(gCalls[0].rect.right, 40);
  EXPECT_GT(height, 2 * port()->TextHeight());
  BarePane surface;
  GDIGraphicsPort bare(&surface);
  EXPECT_EQ(bare.StringHeight(MORVstring(), 40), 0);
  EXPECT_EQ(surface.acquired, 0) << "the context is not touched";
  // Still the one call from above: neither TextHeight nor the empty text went through DrawTextW.
  EXPECT_EQ(gCalls.size(), 1u);
}

TEST_F(PortText, ANewSizeSelectsANewFontAndReadsItsMetrics) {
  port()->SetTextFont(Ascii("Arial"));
  port()->SetTextSize(12);
  int32_t small = port()->TextHeight();
  HFONT first = port()->SelectedFont();
  EXPECT_TRUE(port()->IsFontSelected());
  port()->SetTextSize(24);
  // Setting the size only drops the selected font; the next measurement brings in the new one.
  EXPECT_FALSE(port()->IsFontSelected());
  int32_t large = port()->TextHeight();
  EXPECT_NE(port()->SelectedFont(), first);
  // Twice the size must give a clearly taller line, but the exact height is left to the font.
  EXPECT_GT(large, small + 8);
  EXPECT_TRUE(port()->AreMetricsValid());
}

TEST_F(PortText, WidthsAreOfTheWidestLineWhenLinesAreAsked) {
  port()->SetTextFont(Ascii("Arial"));
  double one = port()->StringWidth(Ascii("short"), false);
  double longer = port()->StringWidth(Ascii("a longer line"), false);
  // With lines asked for, the return splits the text and the wider part counts. Without them the
  // text is measured as one run, which has to be wider than either part.
  EXPECT_EQ(port()->StringWidth(Ascii("short\ra longer line"), true), longer);
  EXPECT_GT(port()->StringWidth(Ascii("short\ra longer line"), false), longer);
  EXPECT_GT(longer, one);
  EXPECT_EQ(port()->StringDirection(Ascii("abc")), 0);
}

// Text drawn in a pinned face, compared with images made once and looked at.
class TextPixels : public testing::Test {
 protected:
  TextPixels() : canvas_(220, 90) {
    canvas_.Fill(0xFFFFFF);
    port()->SetTextFont(Ascii("Arial"));
    port()->SetTextSize(13);
    // Pixels rather than points, so the size of the glyphs does not hang on the screen's
    // resolution.
    port()->SetTextUnit(kTextUnitPixels);
    port()->SetForeColor(PortColorFromRGBA(0x202080));
  }
  GraphicsPort* port() { return canvas_.Port(); }
  static constexpr ImageTolerance kTolerance{24, 6};
  DibCanvas canvas_;
};

TEST_F(TextPixels, DrawString) {
  port()->DrawString(Ascii("Baseline at 20"), 4, 20, 0);
  port()->SetStyleBits(kStyleBold | kStyleUnderline);
  // The return puts the second line below baseline 50, still inside the canvas's 90 rows.
  port()->DrawString(Ascii("Bold, underlined\rsecond line"), 4, 50, 0);
  EXPECT_TRUE(MatchesReferenceImage("graphics", "draw_string", canvas_.Image(), kTolerance));
}

TEST_F(TextPixels, DrawStringInRect) {
  // Four bands 18 high and 22 apart. Each alignment is drawn with prefixes on, where the ampersand
  // underlines the next letter, and off, where it is drawn itself.
  port()->DrawStringInRect(Ascii("&Centred"), MakeRect16(2, 0, 20, 220), true, kAlignCentre);
  port()->DrawStringInRect(Ascii("&Centred"), MakeRect16(24, 0, 42, 220), false, kAlignCentre);
  port()->DrawStringInRect(Ascii("&Right"), MakeRect16(46, 0, 64, 216), true, kAlignRight);
  port()->DrawStringInRect(Ascii("&Right"), MakeRect16(68, 0, 86, 216), false, kAlignRight);
  EXPECT_TRUE(MatchesReferenceImage("graphics", "draw_string_in_rect", canvas_.Image(), kTolerance));
}

TEST_F(TextPixels, DrawStringWrapped) {
  const char* text = "A few words that wrap in a narrow box";
  // Three boxes side by side, each too narrow for the text, so wrapping and alignment show
  // together.
  port()->DrawStringWrapped(Ascii(text), MakeRect16(2, 2, 88, 70), kAlignLeft);
  port()->DrawStringWrapped(Ascii(text), MakeRect16(2, 75, 88, 145), kAlignCentre);
  port()->DrawStringWrapped(Ascii(text), MakeRect16(2, 150, 88, 218), kAlignRight);
  EXPECT_TRUE(MatchesReferenceImage("graphics", "draw_string_wrapped", canvas_.Image(), kTolerance));
}

}  // namespace
