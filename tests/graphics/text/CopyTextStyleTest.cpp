/*
 * Checks that copying a text style shares the source's font name record by reference count and
 * carries the style bytes, unit and size over.
 */
#include <gtest/gtest.h>

#include "graphics/text/TextStyle.h"

namespace {

TEST(CopyTextStyle, TakesTheFontNameUnlessItIsTheSameStringThenTheBytesAndSize) {
  MORVstring arial("Arial", kEncodingASCII);
  TextStyle source;
  source.fontName = arial;
  source.bold = 1;
  source.underline = 1;
  source.unit = kTextUnitPoints;
  source.size = 12.75f;
  TextStyle target;
  // The text matches but the record differs, so the Record comparison below shows that the copy
  // goes by identity, not by characters.
  target.fontName = MORVstring("Arial", kEncodingASCII);  // equal text, another String
  target.italic = 1;
  EXPECT_EQ(CopyTextStyle(&target, &source), &target);
  EXPECT_EQ(target.fontName.Record(), arial.Record());
  EXPECT_EQ(arial.Record()->usageCount, 3u) << "the handle, the source and the target";
  EXPECT_TRUE(target.bold && !target.italic && target.underline);
  EXPECT_EQ(target.unit, kTextUnitPoints);
  EXPECT_EQ(target.size, 12.75f);
  CopyTextStyle(&target, &source);
  EXPECT_EQ(arial.Record()->usageCount, 3u) << "the same String is not taken again";
  CopyTextStyle(&target, &target);
  EXPECT_EQ(CopyTextStyle(nullptr, &source), nullptr);
  EXPECT_EQ(arial.Record()->usageCount, 3u);
}

}  // namespace
