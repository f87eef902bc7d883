#include "strings/numbers/ValParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

double Val(const std::string& text) {
  return ValParse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), nullptr);
}

bool WellFormed(const std::string& text) {
  uint8_t invalid = 7;
  ValParse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &invalid);
  EXPECT_LE(invalid, 1) << text;
  return invalid == 0;
}

int64_t CLong(const std::string& text) {
  return CLongParse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(ValParseTest, ReadsThePrefixThatFormsANumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},        {"abc", 0},      {"  42", 42},      {"42  ", 42},     {"12abc", 12},
      {"1,234", 1},   {"2.5d3", 2500}, {" -.5", -0.5},    {"1e3", 1000},    {"1D3", 1000},
      {"1e+", 1},     {"+7", 7},       {"\t\r\n8", 8},    {".", 0},         {"-", 0},
      {"5.", 5},      {"inf", 0},      {"nan", 0},        {"0x10", 0},      {"1e-2", 0.01},
      {"&hFF", 255},  {"&o17", 15},    {"&b101", 5},      {"&x1", 0},       {"&h", 0},
      {"&hFFFFFFFF", -1}, {"&h80000000", -2147483648.0}, {"&", 0},
      {"1e+5", 1e5},  {"2.5D+2", 250}, {"-0.5d-1", -0.05}, {"7.e1x", 70},  {"1.5e", 1.5},
      {"0.1", 0.1},   {"1234.5678", 1234.5678}, {"9007199254740993", 9007199254740993.0},
      {"2.2250738585072011d-308", 2.2250738585072011e-308},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
}

TEST(ValParseTest, OutOfRangeDecimalsSaturate) {
  EXPECT_EQ(Val("1e400"), HUGE_VAL);
  EXPECT_EQ(Val("-1e400"), -HUGE_VAL);
  EXPECT_EQ(Val("0.0001e-400"), 0.0);
  EXPECT_EQ(Val("1e99999999999999999999"), HUGE_VAL);
}

TEST(ValParseTest, OnlyTheFirst127BytesCount) {
  std::string digits(200, '1');
  EXPECT_EQ(Val(digits), std::stod(digits.substr(0, 127)));
  std::string padded = std::string(126, ' ') + "12";
  EXPECT_EQ(Val(padded), 1);
  // A text given without its terminator is read only up to its length.
  const char unterminated[2] = {'4', '2'};
  EXPECT_EQ(ValParse(reinterpret_cast<const uint8_t*>(unterminated), 1, nullptr), 4);
  EXPECT_EQ(Val(std::string("3\0" "4", 3)), 3);
  // A zero byte ends the text inside a fraction, an exponent or a radix form.
  EXPECT_EQ(Val(std::string("1.5\0" "5", 5)), 1.5);
  EXPECT_EQ(Val(std::string("1e\0" "5", 4)), 1);
  EXPECT_EQ(Val(std::string("&h\0" "F", 4)), 0);
}

TEST(ValParseTest, CheckModeJudgesTheWholeText) {
  for (const char* good : {"1,2,3", "5.", "-.", "1e5 ", "1e+", "+,", "12", "-1.5e-3", ".5",
                           "1e 5 ", "&hFF", "&b0"})
    EXPECT_TRUE(WellFormed(good)) << good;
  for (const char* bad : {"12 ", "e5", "1e", "-", ".", "1.2.3", "&hFG", "", "  ", ",1e5",
                          "&x1", "1.5x", "+e1"})
    EXPECT_FALSE(WellFormed(bad)) << bad;
  uint8_t invalid = 0;
  EXPECT_EQ(ValParse(nullptr, 0, &invalid), 0);
  EXPECT_EQ(invalid, 1);
}

TEST(CLongParseTest, PrefixesAndStops) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {"-123", -123}, {"+5", 0},     {" 5", 0},  {"12a", 12},   {"&hff", 255},
      {"&h-1", 0},    {"&b102", 2},  {"&o777", 511}, {"&", 0},  {"&z1", 0},
      {"", 0},        {"-", 0},      {"&HFFFFFFFFFFFFFFFF", -1},
      {"99999999999999999999", static_cast<int64_t>(7766279631452241919ull)},
  };
  for (const auto& c : cases) EXPECT_EQ(CLong(c.text), c.value) << c.text;
}

}  // namespace
