/*
 * Tests the buffer-level conversions between integers, radix digits, percent-encoded text and hex
 * byte dumps. Integers first become a 64-bit pattern limited to their own width, and that pattern
 * is then written in base 2, 8 or 16. The parsing and decoding tests concentrate on malformed
 * input, which gives a defined result instead of stopping the conversion.
 */
#include "strings/numbers/RadixText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string Digits(Radix radix, uint64_t value) {
  char out[kRadixTextCapacity];
  size_t n = RadixDigits(radix, value, out);
  // The returned length leaves out the terminating zero, which must be there for the string to be
  // built from the array.
  EXPECT_EQ(strlen(out), n);
  return out;
}

template <typename T>
uint64_t Bits(T value, IntegerType type) {
  // The value is passed by address, so the type code alone says how many bytes are read; it must
  // not name a type wider than T.
  return TypedIntegerBits(&value, static_cast<int32_t>(type));
}

std::string Text(const GrowableBytes& b) {
  return std::string(reinterpret_cast<const char*>(b.Data()), b.Length());
}

const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

TEST(RadixDigitsTest, NegativeValuesShowTheBitsOfTheirWidth) {
  EXPECT_EQ(Digits(Radix::Binary, 5), "101");
  EXPECT_EQ(Digits(Radix::Hexadecimal, 255), "FF");
  EXPECT_EQ(Digits(Radix::Octal, 8), "10");
  for (Radix r : {Radix::Binary, Radix::Octal, Radix::Hexadecimal}) EXPECT_EQ(Digits(r, 0), "0");
  EXPECT_EQ(Digits(Radix::Hexadecimal, Bits<int8_t>(-1, IntegerType::Int8)), "FF");
  EXPECT_EQ(Digits(Radix::Binary, Bits<int8_t>(-1, IntegerType::Int8)), "11111111");
  EXPECT_EQ(Digits(Radix::Hexadecimal, Bits<int16_t>(-1, IntegerType::Int16)), "FFFF");
  EXPECT_EQ(Digits(Radix::Hexadecimal, Bits<int16_t>(-2, IntegerType::UInt16)), "FFFE");
  EXPECT_EQ(Digits(Radix::Octal, Bits<int32_t>(-1, IntegerType::Int32)), "37777777777");
  EXPECT_EQ(Digits(Radix::Hexadecimal, Bits<int64_t>(-1, IntegerType::Int64)),
            "FFFFFFFFFFFFFFFF");
  // 64 bits make 21 groups of three with one bit left over, so the lowest value is a 1 followed by
  // 21 zeros.
  EXPECT_EQ(Digits(Radix::Octal, Bits(std::numeric_limits<int64_t>::min(), IntegerType::Int64)),
            "1000000000000000000000");
  EXPECT_EQ(Digits(Radix::Binary, ~0ull), std::string(64, '1'));
}

TEST(RadixDigitsTest, FloatingValuesAreTruncatedTo32Bits) {
  EXPECT_EQ(TruncatedInt32Bits(255.9), 0xFFu);
  EXPECT_EQ(TruncatedInt32Bits(-1.5), 0xFFFFFFFFu);
  EXPECT_EQ(TruncatedInt32Bits(3e9), 0x80000000u);
  // Truncation goes toward zero, so this value becomes -2147483648 and is in range. The next one
  // is out of range and gets the same pattern, which therefore cannot tell the two apart.
  EXPECT_EQ(TruncatedInt32Bits(-2147483648.9), 0x80000000u);
  EXPECT_EQ(TruncatedInt32Bits(-2147483649.0), 0x80000000u);
  EXPECT_EQ(TruncatedInt32Bits(std::nan("")), 0x80000000u);
  EXPECT_EQ(TruncatedInt32Bits(2147483647.5), 0x7FFFFFFFu);
}

TEST(TypedIntegerBitsDeathTest, AnUnknownTypeCodeEndsTheProcess) {
  int32_t value = 1;
  EXPECT_DEATH(TypedIntegerBits(&value, 8), "");
}

TEST(ParseRadixTextTest, InvalidBytesAreSkippedAndFlagged) {
  // A skipped byte adds no digit: binary "102" is read as "10", which is 2. Too many digits are
  // not flagged; "123456789" just keeps its low 32 bits, 0x23456789.
  const struct {
    Radix radix;
    const char* text;
    uint32_t value;
    uint8_t invalid;
  } cases[] = {
      {Radix::Hexadecimal, "fF", 255, 0},       {Radix::Hexadecimal, "1G", 1, 1},
      {Radix::Hexadecimal, "FFFFFFFFF", 0xFFFFFFFFu, 0},
      {Radix::Hexadecimal, "123456789", 0x23456789u, 0},
      {Radix::Binary, "102", 2, 1},             {Radix::Octal, "789", 7, 1},
      {Radix::Octal, "17", 15, 0},              {Radix::Binary, "", 0, 0},
  };
  for (const auto& c : cases) {
    // Starting from 9, neither 0 nor 1, shows that the flag is also written for valid text.
    uint8_t invalid = 9;
    EXPECT_EQ(ParseRadixText(c.radix, Bytes(c.text), static_cast<int32_t>(strlen(c.text)), &invalid),
              c.value)
        << c.text;
    EXPECT_EQ(invalid, c.invalid) << c.text;
  }
  // A negative length counts as empty text, and the flag pointer may be null.
  EXPECT_EQ(ParseRadixText(Radix::Hexadecimal, Bytes("1"), -3, nullptr), 0u);
}

TEST(UrlPercentTest, EncodesUnsafeBytesAndDecodesPairs) {
  GrowableBytes out;
  UrlPercentEncode(out, Bytes("a b/c"), 5);
  EXPECT_EQ(Text(out), "a%20b%2Fc");
  UrlPercentEncode(out, Bytes("\xC3\xA9~:-._"), 7);
  EXPECT_EQ(Text(out), "%C3%A9%7E%3A-._");
  // A percent sign with fewer than two bytes after it is copied as it stands, while "%zz" yields a
  // zero byte. That byte is why the expected text is a std::string: a C string would end there and
  // compare as empty.
  const struct {
    const char* text;
    std::string decoded;
  } cases[] = {
      {"a%20b", "a b"}, {"%2f", "/"}, {"%2F", "/"}, {"%zz", std::string(1, '\0')},
      {"a%", "a%"},     {"a%4", "a%4"}, {"%41%", "A%"}, {"", ""},
  };
  for (const auto& c : cases) {
    UrlPercentDecode(out, Bytes(c.text), strlen(c.text));
    EXPECT_EQ(Text(out), c.decoded) << c.text;
  }
}

TEST(HexBytesTest, RoundTripsWithAndWithoutSpaces) {
  GrowableBytes out;
  EncodeHexBytes(out, false, Bytes("AB"), 2);
  EXPECT_EQ(Text(out), "4142");
  EncodeHexBytes(out, true, Bytes("AB\xFF"), 3);
  EXPECT_EQ(Text(out), "41 42 FF");
  EncodeHexBytes(out, true, Bytes(""), 0);
  EXPECT_EQ(out.Length(), 0u);
  // Blanks between pairs are skipped and a digit left without a partner is dropped, so "414" gives
  // only "A". A non-hex second character counts as zero: "4G" is 0x40, "@".
  const struct {
    const char* text;
    const char* decoded;
  } cases[] = {{"41 42", "AB"}, {"4142", "AB"}, {"414", "A"}, {"4G", "@"}, {" 4", ""}, {"", ""}};
  for (const auto& c : cases) {
    DecodeHexBytes(out, Bytes(c.text), strlen(c.text));
    EXPECT_EQ(Text(out), c.decoded) << c.text;
  }
}

}  // namespace
