#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "values/date/ClassicDateText.h"

namespace {

std::string Abbreviated(const char* picture) {
  char out[96];
  AbbreviatedDatePicture(picture, out, sizeof out);
  return out;
}

TEST(ClassicDateText, AbbreviatedPicturesShortenNamesOutsideQuotes) {
  EXPECT_EQ(Abbreviated("dddd, MMMM d, yyyy"), "ddd, MMM d, yyyy");
  EXPECT_EQ(Abbreviated("'dddd' dddd"), "'dddd' ddd");
  EXPECT_EQ(Abbreviated("dddddddd"), "ddd") << "repeated until nothing changes";
  EXPECT_EQ(Abbreviated("d/M/yy"), "d/M/yy");
}

TEST(ClassicDateText, OrderComesFromTheFirstLetters) {
  DateOrder dmy = DateOrderFromPicture("dd.MM.yyyy");
  EXPECT_EQ(dmy.day, 0);
  EXPECT_EQ(dmy.month, 1);
  EXPECT_EQ(dmy.year, 2);
  DateOrder empty = DateOrderFromPicture("");
  EXPECT_EQ(empty.month, 0);
  EXPECT_EQ(empty.year, 2);
  DateOrder noDay = DateOrderFromPicture("yyyy MM");
  EXPECT_EQ(noDay.year, 0);
  EXPECT_EQ(noDay.day, 2);
}

TEST(ClassicDateText, TokensAreDigitRunsAndOneMonthName) {
  const char* text = "on Sunday, 19 of Dec 99999999999999999999";
  DateTokens t = TokenizeDateText(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(t.monthNameToken, 0) << "the first long letter run";
  EXPECT_STREQ(t.monthName, "Sun");
  EXPECT_EQ(t.values[1], 19);
  EXPECT_GT(t.values[2], 100000000) << "saturates";
}

TEST(ClassicDateText, SqlTextsNeedTheirFields) {
  SqlDateFields f;
  const char* dateTime = "2026-12-19 10:20:30";
  ASSERT_TRUE(ParseSqlDateTime(reinterpret_cast<const uint8_t*>(dateTime), 19, &f));
  EXPECT_EQ(f.year, 2026);
  EXPECT_EQ(f.second, 30);
  EXPECT_FALSE(ParseSqlDateTime(reinterpret_cast<const uint8_t*>(dateTime), 16, &f)) << "10:2";
  EXPECT_FALSE(ParseSqlDate(reinterpret_cast<const uint8_t*>("--"), 0, &f));
  ASSERT_TRUE(ParseSqlDate(reinterpret_cast<const uint8_t*>(" 5-13-123"), 9, &f));
  EXPECT_EQ(f.year, 5);
  EXPECT_EQ(f.month, 13);
  EXPECT_EQ(f.day, 12);
}

}  // namespace
