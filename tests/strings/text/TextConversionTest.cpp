#include <gtest/gtest.h>

#include <string>

#include "strings/StringTestSupport.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/Raise.h"
#include "pelm/text/TextEncodingObject.h"
#include "strings/classic/StringLocks.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/text/TextConversion.h"
#include "support/PelmClasses.h"

namespace {

std::u16string Units(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

Text FromUnits(const std::u16string& units) {
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                   uint32_t(units.size())));
}

// A TextEncoding object of the program's class, over a charset of ICU.
class EncodingObject {
 public:
  explicit EncodingObject(const char* charset) : object_("Pelm.Core.TextEncoding") {
    GlueDataOf<TextEncodingData>(FindGlueDeclNamed("Pelm.Core.TextEncoding"), object_.Get())->imp =
        EncodingFromName(Text::FromUtf8(charset));
  }
  RuntimeObject* Get() const { return object_.Get(); }

 private:
  LayerObject object_;
};

struct ToTextCase {
  std::string bytes;
  TextEncodingCode encoding;
  std::u16string expected;
  const char* raisedClass;  // null when nothing is raised
  const char* message;
};

TEST(StringToText, DecodesInTheStringsEncodingOrRaises) {
  const ToTextCase cases[] = {
      {"\x80", 0x0500, u"\u20ac", nullptr, ""},
      {"caf\xC3\xA9", kEncodingUTF8, u"caf\u00e9", nullptr, ""},
      {std::string("a\0\xAC\x20", 4), kEncodingUTF16, u"a\u20ac", nullptr, ""},
      {std::string("a\0\0\0", 4), kEncodingUTF32, u"a", nullptr, ""},
      {"abc", kEncodingUndetermined, u"", "Pelm.Core.BadDataException",
       "String must have a known encoding"},
      {"\xC3\x28", kEncodingUTF8, u"", "RuntimeException", "Encountered invalid character."},
      {"abc", kEncodingBareCodePage | 1, u"", "Pelm.Core.BadDataException",
       "The string's encoding is not supported in this conversion"},
  };
  for (const ToTextCase& c : cases) {
    ClearLastRaisedException();
    Text text = Text::Adopt(String_ToText(Str(c.bytes, c.encoding).Record()));
    EXPECT_EQ(Units(text), c.expected) << c.bytes;
    EXPECT_EQ(text.Buffer() == nullptr, c.expected.empty());
    EXPECT_STREQ(LastRaisedException().className, c.raisedClass ? c.raisedClass : "") << c.bytes;
    EXPECT_STREQ(LastRaisedException().message, c.message) << c.bytes;
  }
  ClearLastRaisedException();
  EXPECT_EQ(String_ToText(nullptr), nullptr);
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST(TextFromString, MalformedUtf8GivesTheEmptyTextWithoutRaising) {
  ClearLastRaisedException();
  EXPECT_EQ(TextFromString(Str("\xC3\x28", kEncodingUTF8)).Buffer(), nullptr);
  EXPECT_EQ(Units(TextFromString(Str("\xE9t\xE9", 0x0500))), u"\u00e9t\u00e9");
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST(StringFromText, GivesUtf8AndNilForTheEmptyText) {
  MORVstring s = Owned(RuntimeStringFromText(FromUnits(u"\u00e9\u20ac").Buffer()));
  EXPECT_EQ(Bytes(s), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(s.Encoding(), kEncodingUTF8);
  EXPECT_EQ(RuntimeStringFromText(nullptr), nullptr);
}

// Well-formed units are written straight to UTF-8; a text with a lone
// surrogate goes through the system's conversion. Both agree with converting
// the units as a UTF-16 string.
TEST(StringFromText, AgreesWithTheUtf16Conversion) {
  const std::u16string texts[] = {u"plain ascii", u"caf\u00e9 \u20ac", u"\U0001F600!",
                                  std::u16string(u"a\0b", 3), u"x\xD800y", u"\xDC00"};
  for (const std::u16string& units : texts) {
    MORVstring utf16;
    utf16.AssignUtf16(reinterpret_cast<const uint16_t*>(units.data()), uint32_t(units.size()));
    MORVstring expected = ConvertStringEncoding(kEncodingUTF8, utf16);
    MORVstring s = Owned(RuntimeStringFromText(FromUnits(units).Buffer()));
    EXPECT_EQ(Bytes(s), Bytes(expected)) << units.size();
    EXPECT_EQ(s.Encoding(), kEncodingUTF8);
  }
}

TEST(TextFromCString, NilArgumentsRaiseNilObjectExceptionWithTheirReasons) {
  EncodingObject latin("windows-1252");
  struct {
    const char* bytes;
    RuntimeObject* encoding;
    const char* reason;
  } cases[] = {{nullptr, latin.Get(), "The 'str' parameter cannot be Nil."},
               {"abc", nullptr, "The 'encoding' parameter cannot be Nil."}};
  for (const auto& c : cases) {
    ClearLastRaisedException();
    EXPECT_EQ(RuntimeTextFromCString(c.bytes, c.encoding), nullptr);
    EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
    EXPECT_STREQ(LastRaisedException().message, c.reason);
  }
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeTextToCString(nullptr, nullptr), nullptr);
  EXPECT_STREQ(LastRaisedException().message, "The 'encoding' parameter cannot be Nil.");
}

TEST(TextFromCString, ConvertsThroughTheEncodingObjectBothWays) {
  EncodingObject latin("windows-1252");
  Text text = Text::Adopt(RuntimeTextFromCString("caf\xE9 \x80", latin.Get()));
  EXPECT_EQ(Units(text), u"caf\u00e9 \u20ac");
  const char* bytes = RuntimeTextToCString(text.Buffer(), latin.Get());
  ASSERT_NE(bytes, nullptr);
  EXPECT_STREQ(bytes, "caf\xE9 \x80");
  RuntimeUnlockCString(bytes);
  EncodingObject ascii("us-ascii");
  ClearLastRaisedException();
  const char* lossy = RuntimeTextToCString(text.Buffer(), ascii.Get());
  ASSERT_NE(lossy, nullptr) << "lossy conversion substitutes instead of failing";
  EXPECT_EQ(std::string(lossy).substr(0, 4), "caf\x1A");
  EXPECT_EQ(LastRaisedException().count, 0u);
  RuntimeUnlockCString(lossy);
}

TEST(TextFromFormat, FormatsInTheCLocaleAndDecodesLossily) {
  EXPECT_EQ(Units(TextFromFormat("%s %d %.1f", "x\xFF", 42, 1.5)), u"x\ufffd 42 1.5");
  EXPECT_EQ(NoLocale::StrToD("1.5"), 1.5);
}

}  // namespace
