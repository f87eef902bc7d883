/*
 * Pins down how colours are built from RGB, HSV and CMY components, read back into components, and
 * turned into an opacity. The builders run from a table whose rows hold the computed colour beside
 * the expected one; the readers and the alpha conversion have tests of their own.
 */
#include <gtest/gtest.h>

#include "graphics/colors/Color.h"
#include "support/CaseName.h"

namespace {

struct ColorCase {
  const char* name;
  Color actual;
  Color expected;
};

class ColorBuilders : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorBuilders, GiveTheExpectedValue) {
  EXPECT_EQ(GetParam().actual, GetParam().expected) << GetParam().name;
}

// The top byte is transparency, so 0 is opaque and 255 fully transparent. Fractions are scaled by
// 255 and truncated, not rounded: 0.5 gives 127.5 and so 0x7F, 0.999 gives 254.745 and so 0xFE. A
// NaN hue loses the colour but keeps the alpha of 7.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorBuilders,
    testing::Values(
        ColorCase{"RGB clamps each component", RuntimeRGB(300, -5, 128), 0x00FF0080u},
        ColorCase{"RGBA keeps full transparency", RuntimeRGBA(0, 0, 0, 255), 0xFF000000u},
        ColorCase{"RGBA clamps negative alpha", RuntimeRGBA(10, 20, 30, -1), 0x000A141Eu},
        ColorCase{"HSV red", RuntimeHSV(0.0, 1.0, 1.0), 0x00FF0000u},
        ColorCase{"HSV cyan, sextant 3", RuntimeHSV(0.5, 1.0, 1.0), 0x0000FFFFu},
        ColorCase{"HSV hue 1.0 is red", RuntimeHSV(1.0, 1.0, 1.0), 0x00FF0000u},
        ColorCase{"HSV negative hue is red", RuntimeHSV(-0.25, 1.0, 1.0), 0x00FF0000u},
        ColorCase{"HSV grey ignores hue", RuntimeHSV(0.7, 0.0, 0.5), 0x007F7F7Fu},
        ColorCase{"HSVA grey keeps alpha", RuntimeHSVA(0.2, 0.0, 0.5, 128), 0x807F7F7Fu},
        ColorCase{"HSV value above 1 clamps", RuntimeHSV(0.0, 1.0, 2.0), 0x00FF0000u},
        ColorCase{"HSV NaN hue is black", RuntimeHSVA(0.0 / 0.0, 1.0, 1.0, 7), 0x07000000u},
        ColorCase{"CMY white", RuntimeCMY(0, 0, 0), 0x00FFFFFFu},
        ColorCase{"CMY black", RuntimeCMY(1, 1, 1), 0x00000000u},
        ColorCase{"CMYA grey with clamped alpha", RuntimeCMYA(0.5, 0.5, 0.5, 300), 0xFF7F7F7Fu},
        ColorCase{"unit 0.999 truncates", ColorFromUnitRGB(0.999, 0, 0, 0), 0x00FE0000u}),
    CaseName());

TEST(ColorReaders, HueSaturationValue) {
  EXPECT_DOUBLE_EQ(readColorHue(RuntimeRGB(0, 255, 0)), 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(readColorHue(RuntimeRGB(255, 0, 255)), 5.0 / 6.0);
  // Greys have no spread between their components, so hue and saturation have no natural value and
  // must come out as exactly 0. Black also has a maximum of 0, which a plain saturation formula
  // would divide by.
  for (Color grey : {0x000000u, 0x808080u, 0xFFFFFFu}) {
    EXPECT_EQ(readColorHue(grey), 0.0);
    EXPECT_EQ(readColorSaturation(grey), 0.0);
  }
  EXPECT_DOUBLE_EQ(readColorValue(RuntimeRGB(0, 0, 51)), 0.2);
}

TEST(ColorReaders, ComponentsIgnoreAlpha) {
  Color color = RuntimeRGBA(255, 10, 20, 128);
  EXPECT_EQ(readColorRed(color), 255);
  EXPECT_EQ(readColorGreen(color), 10);
  EXPECT_EQ(readColorBlue(color), 20);
  EXPECT_DOUBLE_EQ(readColorCyan(color), 0.0);
  // Each of these is the complement of its RGB component: (255 - 10) / 255 here.
  EXPECT_DOUBLE_EQ(readColorMagenta(color), 245 / 255.0);
  EXPECT_DOUBLE_EQ(readColorYellow(color), 235 / 255.0);
}

TEST(EffectiveAlpha, ConvertsTransparencyToOpacity) {
  EXPECT_EQ(EffectiveAlpha(0, 1.0f), 255);
  EXPECT_EQ(EffectiveAlpha(55, 1.0f), 200);
  // 255 * 0.5 is 127.5 and is cut to 127; in the next line (255 - 55) * 0.5 is exactly 100.
  EXPECT_EQ(EffectiveAlpha(0, 0.5f), 127);
  EXPECT_EQ(EffectiveAlpha(55, 0.5f), 100);
}

}  // namespace
