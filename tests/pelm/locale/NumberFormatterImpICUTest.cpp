#include <gtest/gtest.h>

#include <string>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/locale/NumberFormatterImpICU.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/text/TextConversion.h"

namespace {

std::u16string Units(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

Text TextOf(const char* utf8) { return Text::FromUtf8(utf8); }

std::string MessageOf(RuntimeObject* exception) {
  MORVstring message = MORVstring::Adopt(RuntimeExceptionMessageGetter(exception));
  return std::string(reinterpret_cast<const char*>(message.DataPtr()), message.ByteLength());
}

TEST(NumberFormatterImpICU, UnsignedValuesUpToTheInt64MaximumAndPatterns) {
  NumberFormatterImpICU formatter("en_US");
  EXPECT_EQ(Units(formatter.FormatUInt64(INT64_MAX)), u"9,223,372,036,854,775,807");
  EXPECT_EQ(Units(formatter.FormatInt64(INT64_MIN)), u"-9,223,372,036,854,775,808");
  ErrorOr<Text> padded = formatter.FormatUInt64WithPattern(7, TextOf("000"));
  ASSERT_TRUE(padded.Valid());
  EXPECT_EQ(Units(padded.ValueRef()), u"007");
  ErrorOr<Text> scientific = formatter.FormatDoubleWithPattern(12345.0, TextOf("0.###E0"));
  ASSERT_TRUE(scientific.Valid());
  EXPECT_EQ(Units(scientific.ValueRef()), u"1.234E4");
}

TEST(NumberFormatterImpICU, RefusedPatternsAndFailedParsesCarryTheirException) {
  NumberFormatterImpICU formatter("de_DE");
  ErrorOr<Text> refused = formatter.FormatDoubleWithPattern(1.0, TextOf("0.0.0"));
  ASSERT_FALSE(refused.Valid());
  RuntimeObject* badFormat = *refused.ErrorSlot();
  EXPECT_EQ(badFormat->classPtr, ExceptionClassOf(InvalidArgumentExceptionDecl()));
  EXPECT_EQ(MessageOf(badFormat), "Bad format");
  ErrorOr<int64_t> failed = formatter.ParseCurrency(TextOf("€"));
  ASSERT_FALSE(failed.Valid());
  RuntimeObject* parseError = *failed.ErrorSlot();
  EXPECT_EQ(parseError->classPtr, ExceptionClassOf(&gRuntimeExceptionDecl));
  EXPECT_EQ(MessageOf(parseError), "U_PARSE_ERROR");
}

TEST(NumberFormatterImpICU, CurrencyRoundsToTenThousandths) {
  NumberFormatterImpICU formatter("en_US");
  ErrorOr<int64_t> parsed = formatter.ParseCurrency(TextOf("$0.12345"));
  ASSERT_TRUE(parsed.Valid());
  EXPECT_EQ(parsed.ValueRef(), 1235);
  ErrorOr<int64_t> negative = formatter.ParseCurrency(TextOf("-$2.50"));
  ASSERT_TRUE(negative.Valid());
  EXPECT_EQ(negative.ValueRef(), -25000);
}

}  // namespace
