/*
 * Checks the default text style after its initialisation: System at size 10, no style bits, the
 * default unit.
 */
#include "graphics/text/TextStyle.h"

#include <gtest/gtest.h>

namespace {

TEST(TextStyle, StartUpSetsTheDefaultStyle) {
  InitDefaultTextStyle();
  const TextStyle& style = DefaultTextStyle();
  EXPECT_TRUE(style.fontName.EqualsCStringNoCase("System"));
  EXPECT_EQ(style.size, 10.0f);
  EXPECT_EQ(style.StyleBits(), 0);
  EXPECT_EQ(style.unit, kTextUnitDefault);
}

}  // namespace
