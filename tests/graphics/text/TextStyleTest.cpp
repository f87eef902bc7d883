#include "graphics/text/TextStyle.h"

#include <cpuid.h>
#include <gtest/gtest.h>

namespace {

TEST(TextStyle, StartUpSetsTheDefaultStyleAndTheSse3Flag) {
  InitDefaultTextStyle();
  const TextStyle& style = DefaultTextStyle();
  EXPECT_TRUE(style.fontName.EqualsCStringNoCase("System"));
  EXPECT_EQ(style.size, 10.0f);
  EXPECT_EQ(style.StyleBits(), 0);
  EXPECT_EQ(style.unit, kTextUnitDefault);
  unsigned eax, ebx, ecx = 0, edx;
  __get_cpuid(1, &eax, &ebx, &ecx, &edx);
  EXPECT_EQ(ProcessorHasSse3(), (ecx & 1) != 0);
}

}  // namespace
