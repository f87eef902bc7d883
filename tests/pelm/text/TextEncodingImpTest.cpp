#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/text/TextEncodingImp.h"
#include "strings/text/TextConversion.h"

namespace {

std::string ReasonOf(RuntimeObject** exception) {
  MORVstring s = StringFromText(Text::Adopt(RuntimeExceptionReasonGetter(*exception)));
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

std::u16string Units(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

TEST(TextEncodingImp, InvalidBytesFailUnlessLossy) {
  TextEncodingImp* utf8 = Utf8Encoding();
  const uint8_t bytes[] = {'a', 0xFF, 'b'};
  ErrorOr<Text> strict = utf8->DataToText(bytes, 3, false);
  ASSERT_FALSE(strict.Valid());
  EXPECT_EQ(ReasonOf(strict.ErrorSlot()), "Encountered invalid character.");
  ErrorOr<Text> lossy = utf8->DataToText(bytes, 3, true);
  ASSERT_TRUE(lossy.Valid());
  EXPECT_EQ(Units(lossy.ValueRef()), u"a\ufffdb");
  ErrorOr<Text> none = utf8->DataToText(bytes, 0, false);
  ASSERT_TRUE(none.Valid());
  EXPECT_EQ(none.ValueRef().Buffer(), nullptr);
}

TEST(TextEncodingImp, UnrepresentableCharactersFailUnlessLossy) {
  std::unique_ptr<TextEncodingImp> ascii(EncodingFromName("us-ascii"));
  ASSERT_NE(ascii, nullptr);
  Text euro = Text::FromUtf8("a\xE2\x82\xAC");
  ErrorOr<ByteBlock> strict = ascii->TextToData(euro, false);
  ASSERT_FALSE(strict.Valid());
  EXPECT_EQ(ReasonOf(strict.ErrorSlot()), "Encountered invalid character.");
  ErrorOr<ByteBlock> lossy = ascii->TextToData(euro, true);
  ASSERT_TRUE(lossy.Valid());
  EXPECT_EQ(lossy.ValueRef().Length(), 2u);
  EXPECT_EQ(lossy.ValueRef().Data()[2], 0) << "the block is zero-terminated";
}

TEST(TextEncodingImp, NamesThatGiveNoConverterRaise) {
  struct {
    const char* name;
    const char* message;
  } cases[] = {{"", "Encoding name cannot be empty"}, {"no-such-charset", "Invalid encoding name"}};
  for (const auto& c : cases) {
    ClearLastRaisedException();
    EXPECT_EQ(EncodingFromName(c.name), nullptr);
    EXPECT_STREQ(LastRaisedException().className, "RuntimeException");
    EXPECT_STREQ(LastRaisedException().message, c.message);
  }
}

}  // namespace
