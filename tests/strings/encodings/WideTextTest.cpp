/*
 * Checks conversion between strings of several encodings, wide text and UTF-8, including null and
 * empty input, and the reading of system error messages as UTF-8.
 */
#include "strings/encodings/WideText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "strings/StringTestSupport.h"

namespace {

constexpr TextEncodingCode kWindows1252 = 0x0500;

TEST(WideText, StringsOfAnyEncodingBecomeUtf16AndComeBackAsUtf8) {
  EXPECT_EQ(WideOf(Str("K\xC3\xB6ln \xE2\x82\xAC", kEncodingUTF8)), L"K\u00F6ln \u20AC");
  EXPECT_EQ(WideOf(Str("K\xF6ln \x80", kWindows1252)), L"K\u00F6ln \u20AC");
  EXPECT_EQ(WideOf(MORVstring()), L"");
  MORVstring back = Utf8FromWide(L"K\u00F6ln \u20AC");
  EXPECT_EQ(Bytes(back), "K\xC3\xB6ln \xE2\x82\xAC");
  EXPECT_EQ(back.Encoding(), kEncodingUTF8);
  // A wchar_t has 16 bits on Windows, so this one four-byte character becomes two wide units.
  EXPECT_EQ(WideFromUtf8(std::string("\xF0\x9F\x98\x80!")), L"\U0001F600!");
}

TEST(WideText, ACountStopsTheUnitsAndNoneReadsToTheFirstZero) {
  const wchar_t units[] = L"ab\0cd";
  EXPECT_EQ(Bytes(Utf8FromWide(units, 5)), std::string("ab\0cd", 5));
  EXPECT_EQ(Bytes(Utf8FromWide(units, 1)), "a");
  // Without a count the text ends at the first zero, so "cd" is lost, while the count of 5 above
  // carries the zero through.
  EXPECT_EQ(Bytes(Utf8FromWide(units)), "ab");
  EXPECT_TRUE(Utf8FromWide(nullptr).IsEmpty());
  EXPECT_TRUE(WideFromUtf8(nullptr, 4).empty());
}

TEST(WideText, SystemErrorsReadAsUtf8Text) {
  MORVstring text = SystemErrorText(ERROR_FILE_NOT_FOUND);
  ASSERT_FALSE(text.IsEmpty());
  EXPECT_EQ(text.Encoding(), kEncodingUTF8);
  // The call without an argument reads the thread's last error, so nothing that could change it
  // may come between the two.
  SetLastError(ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Bytes(SystemErrorText()), Bytes(text));
}

}  // namespace
