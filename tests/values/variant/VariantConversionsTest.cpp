/*
 * Checks what each kind of variant box gives when it is read as another type, as text or in one of
 * the string forms. The tables pair a maker with a reader or an expected text, and the
 * parameterized tests build the box, read it and then ask Raised for the exception. Many
 * conversions give a result and raise nothing even for odd input, so value and exception are
 * checked separately. Further tests cover the Try workers, which answer with a bool, and the
 * difference between Str and CStr under a changed decimal separator.
 */
#include <windows.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/CaseName.h"
#include "support/UserSettings.h"
#include "support/VariantTestSupport.h"
#include "strings/text/TextBuffer.h"

namespace {

using VariantConversions = VariantTest;

// One box read as one type: the expected value and raise.
struct ConversionCase {
  const char* name;
  std::function<RuntimeObject*()> make;
  // Reads through a wrapper that widens to int64_t, so that one column can hold the results of
  // different target types.
  std::function<int64_t(Variant)> read;
  int64_t expected;
  // The exception's name, or an empty string when the read must not raise. A refused read returns
  // 0, so 0 alone doesn't show a refusal.
  const char* raised;
};

int64_t AsInt32(Variant v) { return VariantToInt32(v); }
int64_t AsUInt32(Variant v) { return VariantToUInt32(v); }
int64_t AsColor(Variant v) { return VariantToColor(v); }
int64_t AsInt64(Variant v) { return VariantToInt64(v); }
// Values above INT64_MAX turn negative here. The 1e19 case casts its expected value the same way,
// so both sides become -8446744073709551616 and the bits are compared.
int64_t AsUInt64(Variant v) { return static_cast<int64_t>(VariantToUInt64(v)); }
int64_t AsBoolean(Variant v) { return VariantToBoolean(v); }
int64_t AsCurrency(Variant v) { return VariantToCurrency(v); }
int64_t AsPtr(Variant v) { return VariantToPtr(v); }
// Scales the double so that it fits the integer column: 2.5 is expected as 2500.
int64_t AsDoubleTimes1000(Variant v) { return std::llround(VariantToDouble(v) * 1000); }

// Gives the caller the reference, which the test then places in a VariantRef.
RuntimeObject* Str(const char* text) { return StringVariant(text).release(); }

// The class of the box decides, not just its value: Int32 5 is refused as UInt32 although it fits.
// A String colour with four bytes moves the last one to the top, so "&c11223344" gives 0x44112233,
// while a CString keeps the digits in order. Currency counts ten-thousandths: -75000 is -7.5 and
// truncates to -7. A double beyond Int32 gives INT32_MIN, but a Single read as UInt32 keeps the
// low 32 bits: 5294967296 gives 1000000000. In the PString, the length byte 2 leaves the x outside
// the text.
const ConversionCase kCases[] = {
    {"NilInt32", [] { return static_cast<RuntimeObject*>(nullptr); }, AsInt32, 0, ""},
    {"StringWithTrailingLetters", [] { return Str("12abc"); }, AsInt32, 12, ""},
    {"StringHex", [] { return Str("&hFF"); }, AsInt32, 255, ""},
    {"StringTrue", [] { return Str("TRUE"); }, AsBoolean, 1, ""},
    {"StringOne", [] { return Str("1"); }, AsBoolean, 1, ""},
    {"StringYes", [] { return Str("yes"); }, AsBoolean, 0, ""},
    {"StringCLong", [] { return Str("-9000000000"); }, AsInt64, -9000000000LL, ""},
    {"StringCurrency", [] { return Str(" -12.345"); }, AsCurrency, -123450, ""},
    {"StringBadCurrency", [] { return Str("12.3x"); }, AsCurrency, 0, ""},
    {"StringColorWithAlpha", [] { return Str("&c11223344"); }, AsColor, 0x44112233, ""},
    {"StringColorWithoutAlpha", [] { return Str("&c112233"); }, AsColor, 0x00112233, ""},
    {"CStringColor", [] { return CStringToVariant("&c11223344"); }, AsColor, 0x11223344, ""},
    {"CStringTrue", [] { return CStringToVariant("true"); }, AsBoolean, 1, ""},
    {"WStringNumber", [] { return WStringToVariant(reinterpret_cast<const uint16_t*>(u"2.5")); },
     AsDoubleTimes1000, 2500, ""},
    {"PStringNumber", [] { return PStringToVariant(reinterpret_cast<const uint8_t*>("\00242x")); },
     AsInt32, 42, ""},
    {"Int32MinusOneToInt64", [] { return Int32ToVariant(-1); }, AsInt64, -1, ""},
    {"UInt32MaxToInt64", [] { return UInt32ToVariant(0xFFFFFFFF); }, AsInt64, 4294967295LL, ""},
    {"Int32ToUInt32Refused", [] { return Int32ToVariant(5); }, AsUInt32, 0, "TypeMismatchException"},
    {"Int64LowWord", [] { return Int64ToVariant(0x123456789LL); }, AsInt32, 0x23456789, ""},
    {"Int32ToCurrency", [] { return Int32ToVariant(3); }, AsCurrency, 30000, ""},
    {"DoubleOutOfRange", [] { return DoubleToVariant(3e10); }, AsInt32, INT32_MIN, ""},
    {"DoubleTruncatesTowardZero", [] { return DoubleToVariant(-2.7); }, AsInt32, -2, ""},
    {"DoubleNaNIsTrue", [] { return DoubleToVariant(std::nan("")); }, AsBoolean, 1, ""},
    {"DoubleToCurrencyRoundsHalfAway", [] { return DoubleToVariant(-0.00005); }, AsCurrency, -1, ""},
    {"DoubleToUInt64High", [] { return DoubleToVariant(1e19); }, AsUInt64,
     static_cast<int64_t>(10000000000000000000ULL), ""},
    {"SingleToUInt32LowWord", [] { return SingleToVariant(4294967296.0f + 1e9f); }, AsUInt32,
     1000000000, ""},
    {"CurrencyZeroIsFalse", [] { return CurrencyToVariant(0); }, AsBoolean, 0, ""},
    {"CurrencyTenThousandthIsTrue", [] { return CurrencyToVariant(1); }, AsBoolean, 1, ""},
    {"CurrencyTruncates", [] { return CurrencyToVariant(-75000); }, AsInt64, -7, ""},
    {"CurrencyToColorRefused", [] { return CurrencyToVariant(1); }, AsColor, 0, "TypeMismatchException"},
    {"TrueToColor", [] { return BooleanToVariant(1); }, AsColor, 0x00FFFFFF, ""},
    {"BooleanToCurrencyRefused", [] { return BooleanToVariant(1); }, AsCurrency, 0, "TypeMismatchException"},
    {"PtrSignExtends", [] { return PtrToVariant(0x80000000); }, AsInt64, -2147483648LL, ""},
    {"OSTypeToPtrRefused", [] { return OSTypeToVariant(1); }, AsPtr, 0, "TypeMismatchException"},
    {"CFStringRefUnsupported", [] { return CFStringRefToVariant(7); }, AsInt32, 0,
     "UnsupportedFormatException"},
    {"ObjectWithoutConversions", [] { return RuntimeNewObject(PlainClass()); }, AsInt32, 0,
     "TypeMismatchException"},
};

class ConversionTable : public VariantTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTable, ReadsTheBoxThroughItsClass) {
  VariantRef value(GetParam().make());
  // The read has to come before Raised, which reports what the read left behind.
  EXPECT_EQ(GetParam().read(value.get()), GetParam().expected);
  EXPECT_EQ(Raised(), GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(All, ConversionTable, testing::ValuesIn(kCases),
                         CaseName());

struct TextCase {
  const char* name;
  std::function<RuntimeObject*()> make;
  const char* text;
};

// Doubles keep at least one decimal digit, and the exponent is left out for 2.0 but written for
// 0.5, as "5.0e-1". Currency 12345678 is divided by 10000. Colours and pointers are padded to
// eight hex digits, with the &h prefix for colours alone. An OSType is written from its highest
// byte down: 0x54, 0x45, 0x58, 0x54 is "TEXT".
const TextCase kTextCases[] = {
    {"Int32", [] { return Int32ToVariant(-42); }, "-42"},
    {"UInt64", [] { return UInt64ToVariant(18446744073709551615ULL); }, "18446744073709551615"},
    {"DoubleWithExponent", [] { return DoubleToVariant(1.5e5); }, "1.5e+5"},
    {"DoubleWithoutExponent", [] { return DoubleToVariant(2.0); }, "2.0"},
    {"DoubleKeepsDigits", [] { return DoubleToVariant(1.2345e10); }, "1.2345e+10"},
    {"SingleWidened", [] { return SingleToVariant(0.5f); }, "5.0e-1"},
    {"Currency", [] { return CurrencyToVariant(12345678); }, "1234.5678"},
    {"Boolean", [] { return BooleanToVariant(0); }, "False"},
    {"Color", [] { return ColorToVariant(0xAB); }, "&h000000AB"},
    {"Ptr", [] { return PtrToVariant(0x1F); }, "0000001F"},
    {"OSType", [] { return OSTypeToVariant(0x54455854); }, "TEXT"},
    {"CString", [] { return CStringToVariant("bytes"); }, "bytes"},
    {"Structure", [] { return PluginStructureToVariant("ab", 2); }, "ab"},
    {"Text", [] {
       // Four UTF-16 units become five UTF-8 bytes, because the last letter takes two. The local
       // text is released before the box is returned, so the box must hold a reference of its own.
       TextBuffer* text = TextFromUtf16(reinterpret_cast<const uint16_t*>(u"caf\u00e9"), 4);
       RuntimeObject* box = TextToVariant(text);
       TextRelease(text);
       return box;
     }, "caf\xc3\xa9"},
};

class TextTable : public VariantTest, public testing::WithParamInterface<TextCase> {};

TEST_P(TextTable, GivesTheBoxText) {
  VariantRef value(GetParam().make());
  EXPECT_EQ(TextOf(VariantToString(value.get())), GetParam().text);
  // Str has to agree with the plain conversion for these boxes, the floating ones included.
  EXPECT_EQ(TextOf(StringStrVariant(value.get())), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(All, TextTable, testing::ValuesIn(kTextCases),
                         CaseName());

TEST_F(VariantConversions, StringBoxesHandOutTheirTextInEachForm) {
  MORVstring s("Hi", kEncodingUTF8);
  VariantRef box(StringToVariant(s.Record()));
  EXPECT_STREQ(VariantToCString(box.get()), "Hi");
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(VariantToWString(box.get()))), u"Hi");
  // A PString starts with its length byte, so the characters begin at index 1.
  const uint8_t* shortText = VariantToPString(box.get());
  EXPECT_EQ(shortText[0], 2);
  EXPECT_EQ(shortText[1], 'H');
  EXPECT_EQ(VariantToCFStringRef(box.get()), 0u);
  // Empty text must still give a readable buffer, with a terminator or a zero length in its first
  // element, and not a null pointer.
  VariantRef empty = StringVariant("");
  EXPECT_EQ(VariantToWString(empty.get())[0], 0);
  EXPECT_EQ(VariantToPString(empty.get())[0], 0);
}

TEST_F(VariantConversions, WorkersReportFailureWithoutRaising) {
  // A value that no conversion here would produce, so the later check shows that a failed worker
  // leaves the output untouched.
  int32_t out = 99;
  EXPECT_FALSE(TryVariantToInt32(nullptr, &out));
  VariantRef plain(RuntimeNewObject(PlainClass()));
  EXPECT_FALSE(TryVariantToInt32(plain.get(), &out));
  EXPECT_EQ(out, 99);
  EXPECT_EQ(Raised(), "");
  StringRecord* text = nullptr;
  VariantRef seven(Int32ToVariant(7));
  EXPECT_TRUE(TryVariantToString(seven.get(), &text));
  EXPECT_EQ(TextOf(text), "7");
}

TEST_F(VariantConversions, StrOfNilIsEmptyAndOfAnObjectRaises) {
  EXPECT_EQ(StringStrVariant(nullptr), nullptr);
  EXPECT_EQ(runCStr(nullptr), nullptr);
  VariantRef plain(RuntimeNewObject(PlainClass()));
  // Nil and an object without a text both give a null string, so the exception is what tells them
  // apart.
  EXPECT_EQ(StringStrVariant(plain.get()), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

// CStr writes floating and Currency values with the user's decimal separator.
class CStrTest : public VariantTest {
 protected:
  void SetUp() override {
    VariantTest::SetUp();
    if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
    // The comma differs from the point that Str writes, so the two functions can't pass with the
    // same text.
    if (!locale_.Set(LOCALE_SDECIMAL, L",")) GTEST_SKIP() << "the system keeps its decimal separator";
  }
  UserLocaleItems locale_;
};

TEST_F(CStrTest, FloatsFollowTheLocaleAndOthersTheirText) {
  // Currency 15000 is 1.5, so the double and the money value must give the same text.
  VariantRef half(DoubleToVariant(1.5)), three(Int32ToVariant(3)), money(CurrencyToVariant(15000));
  EXPECT_EQ(TextOf(runCStr(half.get())), "1,5");
  EXPECT_EQ(TextOf(runCStr(money.get())), "1,5");
  EXPECT_EQ(TextOf(runCStr(three.get())), "3");
  EXPECT_EQ(TextOf(StringStrVariant(half.get())), "1.5") << "Str keeps the point";
}

}  // namespace
