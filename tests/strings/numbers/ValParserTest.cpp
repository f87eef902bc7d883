/*
 * Tests reading numbers from text in the manner of Val and CLng: the longest usable prefix counts,
 * and the rest is ignored unless a validity flag is requested. Decimals can take a short
 * arithmetic route that either answers exactly or declines, after which the general conversion
 * decides. The tests therefore check the value, which route gave it, and that both routes agree to
 * the last bit, also under changed floating-point settings.
 */
#include "strings/numbers/ValParser.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstring>
#include <float.h>
#include <random>
#include <string>

namespace {

double Val(const std::string& text) {
  return ValParse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), nullptr);
}

bool WellFormed(const std::string& text) {
  // Neither 0 nor 1, so the check below fails if the parser leaves the flag unwritten.
  uint8_t invalid = 7;
  ValParse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &invalid);
  EXPECT_LE(invalid, 1) << text;
  return invalid == 0;
}

int64_t CLong(const std::string& text) {
  return CLongParse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(ValParseTest, ReadsThePrefixThatFormsANumber) {
  // Radix forms are read as signed 32-bit patterns, so "&hFFFFFFFF" is -1. An exponent mark
  // without digits is dropped and the number before it stands: "1e+" is 1.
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
  // The exponent itself is too large for a 64-bit integer, so it must saturate and not wrap to a
  // small or negative one.
  EXPECT_EQ(Val("1e99999999999999999999"), HUGE_VAL);
}

TEST(ValParseTest, OnlyTheFirst127BytesCount) {
  std::string digits(200, '1');
  EXPECT_EQ(Val(digits), std::stod(digits.substr(0, 127)));
  // The blanks count toward the limit: 126 of them leave room for one more byte, so the "1" is
  // read and the "2" is not.
  std::string padded = std::string(126, ' ') + "12";
  EXPECT_EQ(Val(padded), 1);
  // A text given without its terminator is read only up to its length.
  const char unterminated[2] = {'4', '2'};
  EXPECT_EQ(ValParse(reinterpret_cast<const uint8_t*>(unterminated), 1, nullptr), 4);
  // The literal is split because "\04" would be a single octal escape, not a zero byte followed by
  // the digit 4.
  EXPECT_EQ(Val(std::string("3\0" "4", 3)), 3);
  // A zero byte ends the text inside a fraction, an exponent or a radix form.
  EXPECT_EQ(Val(std::string("1.5\0" "5", 5)), 1.5);
  EXPECT_EQ(Val(std::string("1e\0" "5", 4)), 1);
  EXPECT_EQ(Val(std::string("&h\0" "F", 4)), 0);
}

TEST(ValParseTest, CheckModeJudgesTheWholeText) {
  // The flag follows rules of its own: a trailing blank is accepted after the exponent in "1e5 "
  // but not in "12 ", and "1,2,3" passes although a plain reading of "1,234" stops at the comma.
  for (const char* good : {"1,2,3", "5.", "-.", "1e5 ", "1e+", "+,", "12", "-1.5e-3", ".5",
                           "1e 5 ", "&hFF", "&b0"})
    EXPECT_TRUE(WellFormed(good)) << good;
  for (const char* bad : {"12 ", "e5", "1e", "-", ".", "1.2.3", "&hFG", "", "  ", ",1e5",
                          "&x1", "1.5x", "+e1"})
    EXPECT_FALSE(WellFormed(bad)) << bad;
  uint8_t invalid = 0;
  // Null text of length zero is allowed and counts as not well formed.
  EXPECT_EQ(ValParse(nullptr, 0, &invalid), 0);
  EXPECT_EQ(invalid, 1);
}

// The general conversion on the same decimal form: leading blanks skipped, the
// sign apart, a "d" exponent read as "e".
double FromChars(std::string text) {
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  // The sign is taken off because std::from_chars accepts no leading plus. Negating at the end
  // turns "-0" into negative zero, which the bit comparison requires.
  bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.erase(0, 1);
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'e';
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return negative ? -value : value;
}

// Comparing bytes tells 0.0 from -0.0, which == treats as equal.
bool SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

// Whether the short route answers, and that it answers as the general one does.
bool ShortRouteAgrees(const std::string& text, bool* taken) {
  double fast = 0;
  *taken = ValShortDecimal(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &fast);
  double reference = FromChars(text);
  // The full parser is compared in either case; the short result counts only if that route
  // answered, since otherwise it holds no reading.
  return SameBits(Val(text), reference) && (!*taken || SameBits(fast, reference));
}

TEST(ValParseTest, ShortDecimalsReadExactlyOrGoTheGeneralWay) {
  // The route works on the digits as one whole number and a power of ten: "12.5d3" is 125 times
  // 10^2. In these cases 2^53 = 9007199254740992 and 10^22, the largest power of ten a double
  // holds exactly, are still taken, while 2^53 + 1 and 10^23 are left to the general route.
  // Leading zeros do not use up digits.
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"1234.5678", true}, {"-0", true}, {"-0.000", true}, {"0.1", true}, {"1.5000000", true},
      {"12.5d3", true}, {"-7D-2", true}, {"00000000000000000000000001.25", true},
      {"1e22", true}, {"1e-22", true}, {"123e-22", true}, {"9007199254740992", true},
      {"1234567890.123456", true}, {"0.00001", true}, {"   +42", true},
      {"0.000000000000000000000000001", false},
      {"1e23", false}, {"1e-23", false}, {"9007199254740993", false},
      {"1234567890123456789", false}, {"9999999999999999999", false},
      {"12345678901234567890", false}, {"0.12345678901234567890", false},
      // The exact value lies on a midpoint between two doubles.
      {"7205759403792796e1", false}, {"3164614e14", false}, {"2220e19", false},
      // Only the extended result lies on one: two roundings would go wrong.
      {"7570993780683586e-17", false}, {"881134e22", false}, {"9613719d18", false},
      {"7014480230958e-21", false}, {"-4128359171196e-21", false},
  };
  for (const auto& c : cases) {
    bool taken = false;
    EXPECT_TRUE(ShortRouteAgrees(c.text, &taken)) << c.text;
    EXPECT_EQ(taken, c.taken) << c.text;
  }
}

TEST(ValParseTest, RandomShortDecimalsReadAsTheGeneralConversionDoes) {
  std::mt19937_64 random(41);
  int taken = 0;
  constexpr int kCases = 200000;
  for (int i = 0; i < kCases; ++i) {
    // The random shift spreads the lengths from one digit up to twenty.
    std::string digits = std::to_string(random() >> (random() % 64));
    std::string text = random() % 2 ? "-" : "";
    // One position beyond the end stands for no point at all; 0 gives ".123" and the full size
    // gives "123.".
    size_t point = random() % (digits.size() + 2);
    text += point <= digits.size() ? digits.substr(0, point) + "." + digits.substr(point) : digits;
    if (random() % 4 != 0)
      text += std::string(random() % 2 ? "e" : "d") + std::to_string(static_cast<int>(random() % 61) - 30);
    bool fast = false;
    ASSERT_TRUE(ShortRouteAgrees(text, &fast)) << text;
    taken += fast;
  }
  // Without a minimum share of short answers, the agreement above could hold while the route under
  // test was hardly used.
  EXPECT_GT(taken, kCases / 4);
}

// A host may leave the x87 rounding another way or to fewer bits; the reading
// stays the nearest double.
TEST(ValParseTest, ShortDecimalsStayNearestUnderAnyX87Setting) {
  // With 53-bit precision the route still answers, even for 7570993780683586e-17, which it
  // declines at the default setting: the result is then rounded once, not twice. Fewer bits or
  // directed rounding must make it decline.
  const struct {
    unsigned control, mask;
    bool taken;
  } settings[] = {
      {_PC_53, _MCW_PC, true}, {_PC_24, _MCW_PC, false},
      {_RC_CHOP, _MCW_RC, false}, {_RC_UP, _MCW_RC, false},
  };
  // A zero mask changes nothing and only reads the current setting.
  unsigned saved = _controlfp(0, 0);
  for (const auto& s : settings) {
    _controlfp(s.control, s.mask);
    for (const char* text : {"0.1", "1234.5678", "-2.5e-7", "7570993780683586e-17"}) {
      double fast = 0;
      bool taken = ValShortDecimal(reinterpret_cast<const uint8_t*>(text), strlen(text), &fast);
      EXPECT_EQ(taken, s.taken) << text << " " << s.control;
      EXPECT_TRUE(SameBits(Val(text), FromChars(text))) << text << " " << s.control;
    }
    // Restoring inside the loop keeps the settings apart: each case changes only one field, so a
    // rounding mode would otherwise carry over into the next case.
    _controlfp(saved, _MCW_PC | _MCW_RC);
  }
}

TEST(CLongParseTest, PrefixesAndStops) {
  // Stricter at the start than Val: a leading plus or blank gives 0. Overflow wraps modulo 2^64,
  // so twenty nines leave 99999999999999999999 - 5 * 2^64 = 7766279631452241919.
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
