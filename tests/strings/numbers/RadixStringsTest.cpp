/*
 * Calls the radix conversions by their exported names and the byte codecs directly, checking both
 * the characters and the encoding label of the resulting strings. The exports differ by argument
 * type, because the width decides how many bits a negative number shows.
 */
#include "strings/numbers/RadixStrings.h"

#include <gtest/gtest.h>

#include <string>

#include "strings/ExportStrings.h"

namespace {

using exports::Take;
using exports::Text;

// Name T explicitly as the export's own parameter type: the pointer found by name is cast to a
// function taking T, and the compiler cannot check that the two match.
template <typename T>
std::string Call(const char* name, T value) {
  return Text(Framework::Export<StringRecord* (*)(T)>(name)(value));
}

TEST(RadixExportTest, EachWidthShowsItsOwnBits) {
  EXPECT_EQ(Call<int8_t>("RuntimeHexInt8", -1), "FF");
  EXPECT_EQ(Call<int8_t>("RuntimeBinInt8", -1), "11111111");
  EXPECT_EQ(Call<uint8_t>("RuntimeOctUInt8", 255), "377");
  EXPECT_EQ(Call<int16_t>("RuntimeHexInt16", -1), "FFFF");
  EXPECT_EQ(Call<uint16_t>("RuntimeBinUInt16", 5), "101");
  EXPECT_EQ(Call<int32_t>("RuntimeHex", -1), "FFFFFFFF");
  EXPECT_EQ(Call<int32_t>("RuntimeOct", -1), "37777777777");
  EXPECT_EQ(Call<uint32_t>("RuntimeHexUInt32", 0), "0");
  EXPECT_EQ(Call<int64_t>("RuntimeHexInt64", -1), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Call<int64_t>("RuntimeOctInt64", INT64_MIN), "1000000000000000000000");
  EXPECT_EQ(Call<uint64_t>("RuntimeHexUInt64", UINT64_MAX), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Call<double>("RuntimeHexDouble", 255.9), "FF");
  EXPECT_EQ(Call<double>("RuntimeHexDouble", -1.5), "FFFFFFFF");
  // 3e9 does not fit a signed 32-bit integer and gives the pattern 0x80000000, a one followed by
  // 31 zeros.
  EXPECT_EQ(Call<double>("RuntimeBinDouble", 3e9), "1" + std::string(31, '0'));
  EXPECT_EQ(Call<float>("RuntimeOctSingle", 8.5f), "10");
  exports::Taken t = Take(Framework::Export<StringRecord* (*)(int32_t)>("RuntimeBin")(0));
  EXPECT_EQ(t.bytes, "0");
  EXPECT_EQ(t.encoding, kEncodingASCII);
}

TEST(RadixCodecsTest, StringFormsKeepTheirLabels) {
  MORVstring encoded = UrlPercentEncode(exports::Utf8("\xC3\xA9 x"));
  // Building the string from a bare pointer relies on a zero byte after the encoded text.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(encoded.DataPtr())), "%C3%A9%20x");
  EXPECT_EQ(encoded.Encoding(), kEncodingASCII);
  MORVstring decoded = UrlPercentDecode(kEncodingUTF8, exports::Ascii("%C3%A9"));
  EXPECT_EQ(decoded.ByteLength(), 2u);
  EXPECT_EQ(decoded.Encoding(), kEncodingUTF8);
  EXPECT_TRUE(UrlPercentEncode(MORVstring()).IsEmpty());
  MORVstring dump = EncodeHexBytes(true, exports::Ascii("AB"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dump.DataPtr())), "41 42");
  EXPECT_EQ(dump.Encoding(), kEncodingUTF8);
  EXPECT_EQ(DecodeHexBytes(exports::Ascii("4142")).ByteLength(), 2u);
}

}  // namespace
