/*
 * Checks how Auto words convert to concrete types, how two of them compare, and which common type
 * a pair of types gets. The fixture owns the words a test makes and clears the last raised
 * exception beforehand, so a test can tell a refused conversion from one that really yields zero.
 * Number and comparison cases are tables of factories, run as parameterised tests: the word is
 * made inside the test, handed to Keep, and then read or compared. A refusal shows as a zero or
 * null result together with TypeMismatchException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/exceptions/Raise.h"
#include "strings/classic/StringLocks.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"
#include "support/CaseName.h"
#include "values/auto/AutoConversions.h"

namespace {

// Autos made for one test and released after it.
class AutoConversions : public testing::Test {
 protected:
  // The last exception outlives the call that raised it, so one left by an earlier test would
  // spoil the checks through Raised.
  void SetUp() override { ClearLastRaisedException(); }
  void TearDown() override {
    for (AutoWord word : made_) RuntimeUnlockAuto(word);
  }
  // Takes over the caller's reference, which TearDown gives up; a word passed here must not be
  // unlocked by the test as well.
  AutoWord Keep(AutoWord word) {
    made_.push_back(word);
    return word;
  }
  // The Auto holds its own reference to the record, so s may go out of scope on return.
  AutoWord String(const char* text) {
    MORVstring s(text, kEncodingUTF8);
    return Keep(RuntimeCreateAutoFromString(s.Record()));
  }
  AutoWord Text(const char16_t* units, uint32_t count) {
    TextBuffer* text = TextFromUtf16(reinterpret_cast<const uint16_t*>(units), count);
    AutoWord word = Keep(RuntimeCreateAutoFromText(text));
    // Drops the creator's reference; the word keeps the text alive until TearDown.
    TextRelease(text);
    return word;
  }
  // Gives an empty string when nothing has been raised since the last clear.
  static std::string Raised() {
    return LastRaisedException().count ? LastRaisedException().className : "";
  }
  std::vector<AutoWord> made_;
};

// make is a function rather than a ready word, so that no Auto is created before its test runs.
// expected is compared even when raises is true, which pins the result of a refusal to 0.
struct NumberCase {
  const char* name;
  std::function<AutoWord()> make;
  std::function<int64_t(AutoWord)> read;
  int64_t expected;
  bool raises;
};

int64_t Int32Of(AutoWord a) { return RuntimeConvertAutoToInt32(a); }
int64_t UInt32Of(AutoWord a) { return RuntimeConvertAutoToUInt32(a); }
int64_t Int64Of(AutoWord a) { return RuntimeConvertAutoToInt64(a); }
// The cast keeps the 64 bits, so values above the signed maximum fit the shared int64_t column;
// the table casts its expected value in the same way.
int64_t UInt64Of(AutoWord a) { return static_cast<int64_t>(RuntimeConvertAutoToUInt64(a)); }
int64_t CurrencyOf(AutoWord a) { return RuntimeConvertAutoToCurrency(a); }
int64_t ColorOf(AutoWord a) { return RuntimeConvertAutoToColor(a); }
int64_t BooleanOf(AutoWord a) { return RuntimeConvertAutoToBoolean(a); }
int64_t PtrOf(AutoWord a) { return RuntimeConvertAutoToPtr(a); }

// Currency counts ten-thousandths: 19900 is 1.99 and truncates to 1, and -3 becomes -30000. A
// double going to Currency rounds halves away from zero, so 0.00005 gives 1 and -0.00005 gives -1.
// Integers too wide for the target keep their low word without raising, as 0x100000005 gives 5,
// whereas the double 1e10 read as Int32 gives INT32_MIN. Nil is refused as a number but accepted
// as a pointer.
const NumberCase kNumberCases[] = {
    {"DoubleTruncates", [] { return RuntimeCreateAutoFromDouble(2.9); }, Int32Of, 2, false},
    {"NegativeDoubleTruncates", [] { return RuntimeCreateAutoFromDouble(-2.9); }, Int32Of, -2, false},
    {"CurrencyToInt32", [] { return RuntimeCreateAutoFromCurrency(19900); }, Int32Of, 1, false},
    {"BooleanRefused", [] { return RuntimeCreateAutoFromBoolean(1); }, Int32Of, 0, true},
    {"NilRefused", [] { return AutoWord{0}; }, Int64Of, 0, true},
    {"UInt8Widens", [] { return RuntimeCreateAutoFromUInt8(200); }, Int32Of, 200, false},
    {"Int64LowWord", [] { return RuntimeCreateAutoFromInt64(0x100000005LL); }, Int32Of, 5, false},
    {"DoubleOutOfInt32", [] { return RuntimeCreateAutoFromDouble(1e10); }, Int32Of, INT32_MIN, false},
    {"DoubleToUInt32LowWord", [] { return RuntimeCreateAutoFromDouble(4294967297.0); }, UInt32Of, 1, false},
    {"DoubleToUInt64High", [] { return RuntimeCreateAutoFromDouble(1.8e19); }, UInt64Of,
     static_cast<int64_t>(18000000000000000000ULL), false},
    {"HalfTenThousandthRoundsUp", [] { return RuntimeCreateAutoFromDouble(0.00005); }, CurrencyOf, 1, false},
    {"HalfTenThousandthRoundsDown", [] { return RuntimeCreateAutoFromDouble(-0.00005); }, CurrencyOf, -1, false},
    {"Int32ToCurrency", [] { return RuntimeCreateAutoFromInt32(-3); }, CurrencyOf, -30000, false},
    {"ColorOnlyFromColor", [] { return RuntimeCreateAutoFromColor(0x112233); }, ColorOf, 0x112233, false},
    {"ColorNotFromInt32", [] { return RuntimeCreateAutoFromInt32(1); }, ColorOf, 0, true},
    {"BooleanTrue", [] { return RuntimeCreateAutoFromBoolean(1); }, BooleanOf, 1, false},
    {"PtrOfNilIsZero", [] { return AutoWord{0}; }, PtrOf, 0, false},
    {"PtrNotFromInt32", [] { return RuntimeCreateAutoFromInt32(1); }, PtrOf, 0, true},
};

class AutoNumbers : public AutoConversions, public testing::WithParamInterface<NumberCase> {};

TEST_P(AutoNumbers, ConvertStrictly) {
  AutoWord value = Keep(GetParam().make());
  EXPECT_EQ(GetParam().read(value), GetParam().expected);
  EXPECT_EQ(Raised(), GetParam().raises ? "TypeMismatchException" : "");
}

INSTANTIATE_TEST_SUITE_P(All, AutoNumbers, testing::ValuesIn(kNumberCases),
                         CaseName());

TEST_F(AutoConversions, TextsConvertAmongTextTypesOnly) {
  MORVstring fromText = MORVstring::Adopt(RuntimeConvertAutoToString(Text(u"abc", 3)));
  EXPECT_TRUE(fromText.EqualsCStringNoCase("abc"));
  EXPECT_EQ(fromText.Encoding(), kEncodingUTF8);
  // An empty string is a null record, so only the missing exception tells this success from a
  // refusal.
  EXPECT_EQ(RuntimeConvertAutoToString(kAutoEmptyString), nullptr);
  EXPECT_EQ(Raised(), "");
  // The conversion works in one direction: a Text can be read as a String, but not a String as a
  // Text.
  EXPECT_EQ(RuntimeConvertAutoToText(String("abc")), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
  // Without this the next check would pass on the exception left by the previous refusal.
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeConvertAutoToString(Keep(RuntimeCreateAutoFromInt32(1))), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

TEST_F(AutoConversions, NativeStringsComeWithALockForTheCaller) {
  AutoWord c = Keep(RuntimeCreateAutoFromCString("native"));
  const char* first = RuntimeConvertAutoToCString(c);
  EXPECT_STREQ(first, "native");
  // Each conversion adds a lock that the caller must give back. This returns the first one, and
  // the string has to survive it.
  RuntimeUnlockCString(first);
  EXPECT_STREQ(RuntimeConvertAutoToCString(c), "native") << "the Auto's own lock remains";
  // Returns the lock of the second conversion, whose result was not stored; this counts on both
  // calls giving the same pointer.
  RuntimeUnlockCString(first);
  const char* fromString = RuntimeConvertAutoToCString(String("made"));
  EXPECT_STREQ(fromString, "made");
  RuntimeUnlockCString(fromString);
}

TEST_F(AutoConversions, StructuresCopyOnlyUnderTheirOwnName) {
  const uint8_t bytes[] = {1, 2, 3, 4};
  AutoWord s = Keep(RuntimeCreateAutoFromStruct(4, bytes, "Point"));
  uint8_t out[4] = {};
  RuntimeConvertAutoToStruct(s, "point", 4, out);
  EXPECT_EQ(Raised(), "TypeMismatchException") << "names compare with case";
  // A refused copy must leave the target bytes untouched.
  EXPECT_EQ(out[0], 0);
  RuntimeConvertAutoToStruct(s, "Point", 4, out);
  EXPECT_EQ(out[3], 4);
}

TEST_F(AutoConversions, ObjectsAndNil) {
  // Nil is a valid object value, so null comes back without an exception.
  EXPECT_EQ(RuntimeConvertAutoToObject(0), nullptr);
  EXPECT_EQ(Raised(), "");
}

struct CompareCase {
  const char* name;
  std::function<AutoWord()> a, b;
  int32_t sign;
};

class AutoCompare : public AutoConversions, public testing::WithParamInterface<CompareCase> {};

// The sign is that of a against b. -1 sorts before an unsigned 1, which comparing raw 32-bit
// patterns would reverse. Currency 15000 is 1.5 and so lies above 1. Nil comes after values and
// equals itself, and NaN comes before a number.
const CompareCase kCompareCases[] = {
    {"Int32BeforeUInt32", [] { return RuntimeCreateAutoFromInt32(-1); },
     [] { return RuntimeCreateAutoFromUInt32(1); }, -1},
    {"UInt8AboveUInt16", [] { return RuntimeCreateAutoFromUInt8(200); },
     [] { return RuntimeCreateAutoFromUInt16(100); }, 1},
    {"Int32EqualsDouble", [] { return RuntimeCreateAutoFromInt32(1); },
     [] { return RuntimeCreateAutoFromDouble(1.0); }, 0},
    {"CurrencyAsDouble", [] { return RuntimeCreateAutoFromCurrency(15000); },
     [] { return RuntimeCreateAutoFromInt32(1); }, 1},
    {"TrueAfterFalse", [] { return RuntimeCreateAutoFromBoolean(1); },
     [] { return RuntimeCreateAutoFromBoolean(0); }, 1},
    {"NilAfterValues", [] { return AutoWord{0}; },
     [] { return RuntimeCreateAutoFromInt32(0); }, 1},
    {"NilAndNil", [] { return AutoWord{0}; }, [] { return AutoWord{0}; }, 0},
    {"NaNBeforeNumber", [] { return RuntimeCreateAutoFromDouble(std::nan("")); },
     [] { return RuntimeCreateAutoFromDouble(1); }, -1},
};

TEST_P(AutoCompare, OrdersInTheCommonType) {
  AutoWord a = Keep(GetParam().a()), b = Keep(GetParam().b());
  EXPECT_EQ(RuntimeCompareAuto(a, b), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(All, AutoCompare, testing::ValuesIn(kCompareCases),
                         CaseName());

TEST_F(AutoConversions, TextAndStringCompareAsStringsAndUnrelatedTypesByWord) {
  EXPECT_EQ(RuntimeCompareAuto(Text(u"abc", 3), String("ABC")), 0);
  AutoWord s = String("1"), i = Keep(RuntimeCreateAutoFromInt32(1));
  // A String and an Int32 share no common type, so the words themselves decide. The string's word
  // depends on its address, which is why the expected sign is computed here.
  EXPECT_EQ(RuntimeCompareAuto(s, i), i < s ? 1 : -1);
  EXPECT_EQ(RuntimeCompareAuto(s, i), -RuntimeCompareAuto(i, s));
}

// A signed and an unsigned type meet in a signed one, even UInt64 with Int16, while two unsigned
// types stay unsigned. Nil gives way to the other type, but as the result for Boolean with Int32
// it means there is no common type.
TEST(AutoCommonTypeTest, FollowsWidthAndSign) {
  struct Case { AutoTypes x, y, common; };
  const Case cases[] = {
      {AutoTypes::Int8, AutoTypes::UInt16, AutoTypes::Int32},
      {AutoTypes::UInt8, AutoTypes::UInt32, AutoTypes::UInt32},
      {AutoTypes::UInt64, AutoTypes::Int16, AutoTypes::Int64},
      {AutoTypes::UInt64, AutoTypes::UInt8, AutoTypes::UInt64},
      {AutoTypes::Single, AutoTypes::Int32, AutoTypes::Double},
      {AutoTypes::Currency, AutoTypes::Single, AutoTypes::Double},
      {AutoTypes::CString, AutoTypes::String, AutoTypes::String},
      {AutoTypes::Text, AutoTypes::WString, AutoTypes::Text},
      {AutoTypes::Nil, AutoTypes::Color, AutoTypes::Color},
      {AutoTypes::Boolean, AutoTypes::Int32, AutoTypes::Nil},
  };
  for (const Case& c : cases) {
    // Both orders are checked, since the result must not depend on which operand comes first.
    EXPECT_EQ(AutoCommonType(c.x, c.y), c.common) << int(c.x) << "," << int(c.y);
    EXPECT_EQ(AutoCommonType(c.y, c.x), c.common) << int(c.y) << "," << int(c.x);
  }
}

}  // namespace
