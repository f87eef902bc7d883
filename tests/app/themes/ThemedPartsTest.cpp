/*
 * Draws check boxes, expanders, arrow buttons and edit frames into an in-memory canvas and checks
 * the pixels. The classic tests switch visual styles off through the platform override and mostly
 * spell out the expected picture as rows of letters, with a legend giving the colour of each
 * letter. The themed test loads the UxTheme binding, switches styles on and compares one picture
 * of all the parts with a stored reference image. The override outlives the call that sets it, so
 * each test that uses it ends by setting it back to null.
 */
#include "app/themes/ThemedParts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "support/CaseName.h"
#include "support/DibCanvas.h"

namespace {

using Legend = std::vector<std::pair<char, COLORREF>>;

// The colours are read from the running system, so the maps do not depend on one colour scheme.
// They do need the listed colours to differ: when two are the same, one letter stands for both.
Legend GlyphLegend() {
  return {{'W', GetSysColor(COLOR_WINDOW)},     {'S', GetSysColor(COLOR_BTNSHADOW)},
          {'D', GetSysColor(COLOR_3DDKSHADOW)}, {'L', GetSysColor(COLOR_3DLIGHT)},
          {'K', RGB(0, 0, 0)},                  {'.', DibCanvas::kBackground}};
}

// Gives each test the platform without visual styles, so the parts are drawn from system or fixed
// colours and not by the theme.
class ClassicParts : public testing::Test {
 protected:
  void SetUp() override {
    PlatformTraits classic = {false, false};
    OverridePlatformTraits(&classic);
  }
  void TearDown() override { OverridePlatformTraits(nullptr); }
};

struct GlyphCase {
  const char* name;
  int32_t state;
  const char* map;  // the 12 by 12 box in the middle of a 20 by 20 rectangle
};

class ClassicCheckBoxGlyph : public ClassicParts, public testing::WithParamInterface<GlyphCase> {};

TEST_P(ClassicCheckBoxGlyph, IsDrawnInSystemColoursInTheMiddle) {
  DibCanvas canvas(24, 24);
  DrawCheckBoxGlyph(canvas.Dc(), GetParam().state, RECT{2, 2, 22, 22});
  // The rectangle from 2 to 22 is 20 pixels wide and the box 12, which leaves 4 on each side: the
  // box runs from 6 up to, but not including, 18.
  EXPECT_EQ(canvas.Map(RECT{6, 6, 18, 18}, GlyphLegend()), GetParam().map);
  // (5, 5) lies just before the top left corner of the box and (18, 18) just past its bottom right
  // one.
  EXPECT_EQ(canvas.At(5, 5), DibCanvas::kBackground) << "nothing outside the box";
  EXPECT_EQ(canvas.At(18, 18), DibCanvas::kBackground);
}

// The box has two dark lines at the top and left and one light line at the bottom and right, which
// leaves 9 by 9 pixels inside. The check mark is seven columns of three pixels each, going down
// one row per column for the first three and then climbing. The mixed state is a bar six pixels
// wide and one high.
INSTANTIATE_TEST_SUITE_P(States, ClassicCheckBoxGlyph,
                         testing::Values(GlyphCase{"Unchecked", kGlyphUnchecked,
                                                   "SSSSSSSSSSSS\n"
                                                   "SDDDDDDDDDDL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SLLLLLLLLLLL\n"},
                                         GlyphCase{"Checked", kGlyphChecked,
                                                   "SSSSSSSSSSSS\n"
                                                   "SDDDDDDDDDDL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWKWL\n"
                                                   "SDWWWWWWKKWL\n"
                                                   "SDWKWWWKKKWL\n"
                                                   "SDWKKWKKKWWL\n"
                                                   "SDWKKKKKWWWL\n"
                                                   "SDWWKKKWWWWL\n"
                                                   "SDWWWKWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SLLLLLLLLLLL\n"},
                                         GlyphCase{"Mixed", kGlyphMixed,
                                                   "SSSSSSSSSSSS\n"
                                                   "SDDDDDDDDDDL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWKKKKKKWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SDWWWWWWWWWL\n"
                                                   "SLLLLLLLLLLL\n"}),
                         CaseName());

TEST_F(ClassicParts, ACheckBoxGlyphInARectangleBelowTwelveFillsItWhole) {
  DibCanvas canvas(12, 12);
  // This rectangle is 8 by 9, below the usual 12 both ways, so the box shrinks to exactly that
  // size. The map includes a margin of one pixel to show that nothing spills over.
  DrawCheckBoxGlyph(canvas.Dc(), kGlyphUnchecked, RECT{1, 1, 9, 10});
  EXPECT_EQ(canvas.Map(RECT{0, 0, 10, 11}, GlyphLegend()),
            "..........\n"
            ".SSSSSSSS.\n"
            ".SDDDDDDL.\n"
            ".SDWWWWWL.\n"
            ".SDWWWWWL.\n"
            ".SDWWWWWL.\n"
            ".SDWWWWWL.\n"
            ".SDWWWWWL.\n"
            ".SDWWWWWL.\n"
            ".SLLLLLLL.\n"
            "..........\n");
}

TEST_F(ClassicParts, AnExpanderIsAGreySquareWithAMinusOrAPlus) {
  const Legend legend = {{'G', RGB(0x7B, 0x7B, 0x7B)}, {'K', RGB(0, 0, 0)}, {'.', DibCanvas::kBackground}};
  DibCanvas canvas(30, 14);
  // The rectangle gives the position only, not the size: one is 4 by 4 and the other 84 by 98, yet
  // both give a 9 by 9 square that starts two pixels in from the top left corner.
  DrawExpanderGlyph(canvas.Dc(), false, RECT{1, 1, 5, 5});
  DrawExpanderGlyph(canvas.Dc(), true, RECT{15, 1, 99, 99});
  EXPECT_EQ(canvas.Map(RECT{1, 1, 13, 13}, legend),
            "............\n"
            "............\n"
            "..GGGGGGGGG.\n"
            "..G.......G.\n"
            "..G...K...G.\n"
            "..G...K...G.\n"
            "..G.KKKKK.G.\n"
            "..G...K...G.\n"
            "..G...K...G.\n"
            "..G.......G.\n"
            "..GGGGGGGGG.\n"
            "............\n");
  EXPECT_EQ(canvas.Map(RECT{15, 7, 27, 8}, legend), "..G.KKKKK.G.\n") << "open: the minus alone";
  // This row crosses the upright stroke of the plus; the open expander has none there.
  EXPECT_EQ(canvas.Map(RECT{15, 5, 27, 6}, legend), "..G.......G.\n");
}

TEST_F(ClassicParts, AnEditFrameIsSunkenTwoPixelsDeep) {
  // Listed first, the highlight names the colour when the window's is the same.
  const Legend legend = {{'H', GetSysColor(COLOR_BTNHIGHLIGHT)}, {'W', GetSysColor(COLOR_WINDOW)},
                         {'S', GetSysColor(COLOR_BTNSHADOW)},    {'D', GetSysColor(COLOR_3DDKSHADOW)},
                         {'L', GetSysColor(COLOR_3DLIGHT)}};
  // The frame takes two pixels on each side, so 4 by 4 of the 8 by 8 remain for the inside.
  std::string expected =
      "SSSSSSSS\n"
      "SDDDDDLH\n"
      "SDWWWWLH\n"
      "SDWWWWLH\n"
      "SDWWWWLH\n"
      "SDWWWWLH\n"
      "SLLLLLLH\n"
      "HHHHHHHH\n";
  // With equal colours the map answers H for the inside as well, so the expected text has to
  // follow.
  if (legend[0].second == legend[1].second) std::replace(expected.begin(), expected.end(), 'W', 'H');
  DibCanvas canvas(8, 8);
  DrawEditFrame(canvas.Dc(), false, RECT{0, 0, 8, 8}, false);
  EXPECT_EQ(canvas.Map(RECT{0, 0, 8, 8}, legend), expected);
}

struct ArrowCase {
  const char* name;
  int32_t width;
  int32_t direction;
  int32_t state;
  int32_t glyphColumns;  // columns holding glyph pixels: the triangle and any bar
  COLORREF glyph;
};

class ClassicArrowButton : public ClassicParts, public testing::WithParamInterface<ArrowCase> {};

// The glyph's columns and rows, in the glyph colour, between the frame lines.
TEST_P(ClassicArrowButton, DrawsATriangleOfTheWidthLessThirteenAtLeastFour) {
  const ArrowCase& c = GetParam();
  // The height stays at 20 while the width varies, since the glyph's size is derived from the
  // width alone.
  DibCanvas canvas(c.width, 20);
  DrawArrowButton(canvas.Dc(), c.direction, c.state, RECT{0, 0, c.width, 20});
  // The bounds start inside out. The first glyph pixel sets all four, and if there is none, last
  // stays below first and counts as zero columns.
  int32_t first = c.width, last = -1, top = 20, bottom = -1;
  // The outer two pixels are left out because the frame there can contain black, which is also the
  // glyph colour in most cases.
  for (int32_t y = 2; y < 18; ++y)
    for (int32_t x = 2; x < c.width - 2; ++x)
      if (canvas.At(x, y) == c.glyph) {
        first = std::min(first, x), last = std::max(last, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(last < first ? 0 : last - first + 1, c.glyphColumns);
  if (c.glyphColumns) {
    int32_t size = ArrowGlyphSize(c.width);
    // The triangle gains two rows with each column from its tip, so a size of 4 is 7 rows high and
    // a size of 7 is 13.
    EXPECT_EQ(bottom - top + 1, 2 * size - 1);
    // The sum is twice the middle of the glyph, which avoids halves: columns 6 to 9 in a width of
    // 16 give 6 + 9 + 1 = 16, a difference of 0. The limit of 2 allows one pixel off centre, and
    // directions 0 and 4, whose bar makes the glyph lopsided, may be off by two.
    EXPECT_LE(std::abs((first + last + 1) - c.width), 2 + (c.direction % 4 == 0 ? 2 : 0)) << "centred";
  }
  EXPECT_EQ(canvas.At(c.width / 2, 2), GetSysColor(COLOR_BTNFACE));
}

// Width 20 gives 20 - 13 = 7 columns. Widths 16 and 12 would give 3 and -1, so the minimum of 4
// applies. The bar adds two columns: 4 becomes 6 and 7 becomes 9. Direction 2 draws no glyph, so
// only the button face is checked.
INSTANTIATE_TEST_SUITE_P(Widths, ClassicArrowButton,
                         testing::Values(ArrowCase{"Sixteen", 16, 1, kArrowNormal, 4, RGB(0, 0, 0)},
                                         ArrowCase{"Twelve", 12, 5, kArrowHot, 4, RGB(0, 0, 0)},
                                         ArrowCase{"Twenty", 20, 5, kArrowNormal, 7, RGB(0, 0, 0)},
                                         ArrowCase{"FirstHasABar", 16, 0, kArrowPressed, 6, RGB(0, 0, 0)},
                                         ArrowCase{"LastHasABar", 20, 4, kArrowNormal, 9, RGB(0, 0, 0)},
                                         ArrowCase{"DisabledIsGrey", 16, 1, kArrowDisabled, 4,
                                                   RGB(0x8C, 0x8C, 0x8C)},
                                         ArrowCase{"NoGlyph", 16, 2, kArrowNormal, 0, RGB(0, 0, 0)}),
                         CaseName());

// A raised button is light at the top left, with black outside shadow at the bottom right.
// Pressing it turns this round, so black and shadow move to the top left and the highlight to the
// bottom right.
TEST_F(ClassicParts, AnArrowButtonIsRaisedOrSunkenWhenPressed) {
  DibCanvas raised(16, 16), pressed(16, 16);
  DrawArrowButton(raised.Dc(), 1, kArrowNormal, RECT{0, 0, 16, 16});
  DrawArrowButton(pressed.Dc(), 1, kArrowPressed, RECT{0, 0, 16, 16});
  EXPECT_EQ(raised.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(raised.At(15, 15), RGB(0, 0, 0));
  EXPECT_EQ(raised.At(14, 14), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pressed.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(pressed.At(1, 1), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pressed.At(15, 15), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// The themed parts, drawn once into one picture in a row of 20-pixel cells:
// the glyph unchecked, checked, mixed; the expander closed, open; the arrow
// button normal, hot, pressed, disabled; the edit frame enabled, disabled.
TEST(ThemedParts, MatchTheirReferenceImage) {
  LoadUxTheme();
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  // Opened only to learn whether this system has a theme for buttons; the drawing below does not
  // use this handle.
  HTHEME probe = UxTheme().openThemeData ? UxTheme().openThemeData(nullptr, L"Button") : nullptr;
  if (probe) UxTheme().closeThemeData(probe);
  DibCanvas canvas(220, 20);
  // Each cell keeps a margin of 2 pixels, so the part gets 16 by 16: cell(3) runs from 62 to 78.
  auto cell = [](int32_t i) { return RECT{i * 20 + 2, 2, i * 20 + 18, 18}; };
  for (int32_t state = 0; state < 3; ++state) DrawCheckBoxGlyph(canvas.Dc(), state, cell(state));
  DrawExpanderGlyph(canvas.Dc(), false, cell(3));
  DrawExpanderGlyph(canvas.Dc(), true, cell(4));
  for (int32_t state = 0; state < 4; ++state) DrawArrowButton(canvas.Dc(), 1, state, cell(5 + state));
  DrawEditFrame(canvas.Dc(), true, cell(9), false);
  DrawEditFrame(canvas.Dc(), false, cell(10), false);
  OverridePlatformTraits(nullptr);
  ReleaseUxTheme();
  // GTEST_SKIP returns at once, so the override and the binding are undone before it.
  if (!probe) GTEST_SKIP() << "this system opens no theme for buttons";
  EXPECT_TRUE(MatchesReferenceImage("app", "themed_parts", canvas.Image(), {16, 12}));
}

}  // namespace
