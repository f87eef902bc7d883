/*
 * Checks how variant boxes are made, shared, classified, hashed and released. Tables of maker
 * functions feed the parameterized tests, which build each box inside the test body and hand its
 * reference to a VariantRef. Other tests look straight at the string records, where usageCount and
 * variantBox show who holds a reference and whether a box is still alive. The numeric table also
 * depends on the user's locale separators, so its fixture sets them first and skips the test when
 * it can't.
 */
#include <windows.h>

#include <cmath>
#include <functional>

#include "support/CaseName.h"
#include "support/UserSettings.h"
#include "support/VariantTestSupport.h"
#include "core/objects/ObjectTypes.h"
#include "strings/text/TextBuffer.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxMethods.h"

namespace {

using VariantBoxes = VariantTest;

// Zero has one shared box, while two boxes for 2 are separate objects, so pointer equality says
// nothing about equal values in general.
TEST_F(VariantBoxes, SmallIntegersAndBooleansShareTheirBoxes) {
  VariantRef zero(Int32ToVariant(0)), zeroAgain(Int32ToVariant(0));
  VariantRef two(Int32ToVariant(2)), twoAgain(Int32ToVariant(2));
  EXPECT_EQ(zero.get(), zeroAgain.get());
  EXPECT_NE(two.get(), twoAgain.get());
  // A nonzero argument is stored as 1, which is why 7 and 1 can share the box for true.
  VariantRef yes(BooleanToVariant(7)), no(BooleanToVariant(0)), yesAgain(BooleanToVariant(1));
  EXPECT_EQ(yes.get(), yesAgain.get());
  EXPECT_NE(yes.get(), no.get());
  EXPECT_EQ(BoxRead<uint8_t>(yes.get()), 1);
}

// The record points back to its box without keeping it alive. Both calls return the same box, but
// each gives the caller a reference of its own, so it takes two unlocks to free it. That must
// clear variantBox, or the next StringToVariant would hand out a dead box.
TEST_F(VariantBoxes, AStringKeepsItsBoxOnlyWhileTheBoxLives) {
  MORVstring s("boxed", kEncodingUTF8);
  RuntimeObject* first = StringToVariant(s.Record());
  RuntimeObject* second = StringToVariant(s.Record());
  EXPECT_EQ(first, second);
  EXPECT_EQ(s.Record()->variantBox, first);
  RuntimeUnlockObject(second);
  RuntimeUnlockObject(first);
  EXPECT_EQ(s.Record()->variantBox, nullptr);
  EXPECT_EQ(s.Record()->usageCount, 1u) << "the box gave its reference back";
  VariantRef fresh(StringToVariant(s.Record()));
  EXPECT_EQ(s.Record()->variantBox, fresh.get());
}

// A null record and a record of length zero are the same value here, and the shared box reads back
// as empty text.
TEST_F(VariantBoxes, NilAndEmptyStringsShareOneStringBox) {
  MORVstring empty("", kEncodingUTF8);
  VariantRef a(StringToVariant(nullptr)), b(StringToVariant(empty.Record()));
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(VarType(a.get()), kVarString);
  EXPECT_EQ(TextOf(VariantToString(a.get())), "");
}

struct TypeCase {
  const char* name;
  // Builds the box when called and gives its reference to the caller. A function is stored because
  // the table is initialized before a fixture's SetUp has run.
  std::function<RuntimeObject*()> make;
  int32_t varType;
};

// UInt32 and UInt64 boxes report the signed codes, so VarType alone can't tell the signedness.
// Zero handles and a null text still give a box, not nil. In the PString literal the octal escape
// takes three digits, so "\00212" is the length byte 2 followed by the characters 1 and 2.
const TypeCase kTypeCases[] = {
    {"Int32", [] { return Int32ToVariant(5); }, kVarInt32},
    {"UInt32", [] { return UInt32ToVariant(5); }, kVarInt32},
    {"Int64", [] { return Int64ToVariant(5); }, kVarInt64},
    {"UInt64", [] { return UInt64ToVariant(5); }, kVarInt64},
    {"Single", [] { return SingleToVariant(1.5f); }, kVarSingle},
    {"Double", [] { return DoubleToVariant(1.5); }, kVarDouble},
    {"Currency", [] { return CurrencyToVariant(15000); }, kVarCurrency},
    {"Boolean", [] { return BooleanToVariant(1); }, kVarBoolean},
    {"Color", [] { return ColorToVariant(0xFF); }, kVarColor},
    {"Ptr", [] { return PtrToVariant(0x1000); }, kVarPtr},
    {"OSType", [] { return OSTypeToVariant(0x54455854); }, kVarOSType},
    {"WindowPtr", [] { return WindowPtrToVariant(0); }, kVarWindowPtr},
    {"CFStringRef", [] { return CFStringRefToVariant(0); }, kVarCFStringRef},
    {"CString", [] { return CStringToVariant("12"); }, kVarCString},
    {"WString", [] { return WStringToVariant(reinterpret_cast<const uint16_t*>(u"12")); }, kVarWString},
    {"PString", [] { return PStringToVariant(reinterpret_cast<const uint8_t*>("\00212")); }, kVarPString},
    {"Text", [] { return TextToVariant(nullptr); }, kVarText},
    {"Structure", [] { return PluginStructureToVariant("abcd", 4); }, kVarStructure},
    {"Date", [] { return ClassRefNewObject(DateClassRef()); }, kVarDate},
    {"PlainObject", [] { return RuntimeNewObject(PlainClass()); }, kVarObject},
    {"SubclassOfInt32", [] {
       // A class derived from the Int32 box class must be classified by its ancestor, not as a
       // plain object.
       return RuntimeNewObject(TestClassNamed("MyInt", ResolveClassRef(BoxClassRef(BoxKind::Int32))));
     }, kVarInt32},
    {"Int32Array", [] { return &CreateArray(1, RuntimeArray::kInteger, 2)->header; }, 0x1002},
    {"TextArray", [] { return &CreateArray(1, RuntimeArray::kText, 2)->header; }, 0x1025},
    {"DoubleArray", [] { return &CreateArray(1, RuntimeArray::kDouble, 2)->header; }, 0x1005},
};

class VarTypes : public VariantTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(VarTypes, ClassifiesByClassAndElementType) {
  VariantRef value(GetParam().make());
  ASSERT_NE(value.get(), nullptr);
  EXPECT_EQ(VarType(value.get()), GetParam().varType);
  EXPECT_EQ(VarType(value.get()), GetParam().varType) << "the cached answer agrees";
  // An array code is the element's code with the array flag added: 0x1002 masked with 0xFFF gives
  // 2, the code of Int32. Anything else has to answer -1 as its element type.
  bool array = GetParam().varType & kVarArrayFlag;
  EXPECT_EQ(VariantIsArray(value.get()), array);
  EXPECT_EQ(VariantGetArrayElementType(value.get()), array ? GetParam().varType & 0xFFF : -1);
}

INSTANTIATE_TEST_SUITE_P(All, VarTypes, testing::ValuesIn(kTypeCases),
                         CaseName());

TEST_F(VariantBoxes, NilIsItsOwnTypeAndNoArray) {
  EXPECT_TRUE(IsNull(nullptr));
  EXPECT_EQ(VarType(nullptr), kVarNil);
  EXPECT_FALSE(VariantIsArray(nullptr));
  EXPECT_EQ(VariantGetArrayElementType(nullptr), -1);
  EXPECT_EQ(MapArrayElementTypeToVarType(18), 18u) << "codes past Text pass unchanged";
  EXPECT_EQ(MapArrayElementTypeToVarType(9), uint32_t{kVarInt32});
}

struct NumericCase {
  const char* name;
  std::function<RuntimeObject*()> make;
  bool numeric;
};

// Text counts as a number only when the whole of it parses: "12abc" fails here although a
// conversion to Int32 would read 12 from it. Grouping is accepted inside a number, as in
// "1,234.5", but not in front of it. A NaN may carry digits in parentheses, but not letters.
// Booleans and colours hold integers and still don't count as numeric. StringVariant returns a
// VariantRef, so release passes the reference on to the test.
const NumericCase kNumericCases[] = {
    {"NaN", [] { return StringVariant("NaN").release(); }, true},
    {"inf", [] { return StringVariant("inf").release(); }, true},
    {"NaNWithCode", [] { return StringVariant("NaN(123)").release(); }, true},
    {"NaNWithLetters", [] { return StringVariant("NaN(12x)").release(); }, false},
    {"Decimal", [] { return StringVariant(" -1.5e3").release(); }, true},
    {"Grouped", [] { return StringVariant("1,234.5").release(); }, true},
    {"LeadingSeparator", [] { return StringVariant(",123").release(); }, false},
    {"Word", [] { return StringVariant("12abc").release(); }, false},
    {"Empty", [] { return StringVariant("").release(); }, false},
    {"CString", [] { return CStringToVariant("42"); }, true},
    {"Int64", [] { return Int64ToVariant(1); }, true},
    {"Currency", [] { return CurrencyToVariant(1); }, true},
    {"OSType", [] { return OSTypeToVariant(1); }, true},
    {"Ptr", [] { return PtrToVariant(1); }, true},
    {"Boolean", [] { return BooleanToVariant(1); }, false},
    {"Color", [] { return ColorToVariant(1); }, false},
    {"Text", [] { return TextToVariant(nullptr); }, false},
    {"Date", [] { return ClassRefNewObject(DateClassRef()); }, false},
    {"Nil", [] { return static_cast<RuntimeObject*>(nullptr); }, false},
};

class IsNumeric : public VariantTest, public testing::WithParamInterface<NumericCase> {
 protected:
  // Pins the user's separators to "," and "." for the test.
  void SetUp() override {
    // The base fixture comes first. A skip in SetUp also keeps the test body from running, so
    // "1,234.5" is never judged by other separators.
    VariantTest::SetUp();
    if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
    if (!locale_.Set(LOCALE_STHOUSAND, L",") || !locale_.Set(LOCALE_SDECIMAL, L"."))
      GTEST_SKIP() << "the system keeps its locale separators";
  }
  // A member, so that it lives through the test body and not just through SetUp.
  UserLocaleItems locale_;
};

TEST_P(IsNumeric, AnswersForNumbersAndTheirTexts) {
  VariantRef value(GetParam().make());
  EXPECT_EQ(RuntimeIsNumeric(value.get()), GetParam().numeric);
}

INSTANTIATE_TEST_SUITE_P(All, IsNumeric, testing::ValuesIn(kNumericCases),
                         CaseName());

TEST_F(VariantBoxes, EqualValuesHashAlikeAndStringsIgnoreCase) {
  VariantRef a(Int64ToVariant(0x100000002LL)), b(Int64ToVariant(0x100000002LL));
  EXPECT_EQ(VariantHash(a.get()), VariantHash(b.get()));
  // The low half, 2, has its 16-bit halves swapped to 0x00020000 and is then combined by XOR with
  // the high half, 1, which gives 0x00020001.
  EXPECT_EQ(VariantHash(a.get()), 0x00020000u ^ 1u);
  VariantRef upper = StringVariant("Key"), lower = StringVariant("kEY");
  EXPECT_EQ(VariantHash(upper.get()), VariantHash(lower.get()));
  EXPECT_EQ(VariantHash(nullptr), 0u);
  VariantRef plain(RuntimeNewObject(PlainClass()));
  uint32_t address = reinterpret_cast<uint32_t>(plain.get());
  // An object without a value of its own hashes by identity: its address with the 16-bit halves
  // swapped. The cast to uint32_t needs 32-bit pointers.
  EXPECT_EQ(VariantHash(plain.get()), (address >> 16) | (address << 16));
}

TEST_F(VariantBoxes, StructureBoxesOwnTheirStrings) {
  MORVstring name("Point", kEncodingASCII), data("abcd", kEncodingASCII);
  VariantRef box(StructureToVariant(name.Record(), data.Record()));
  // One reference belongs to the local name and one to the box. After the reset just the local
  // ones may remain, and for data this also shows that reading the text left no reference behind.
  EXPECT_EQ(name.Record()->usageCount, 2u);
  EXPECT_EQ(TextOf(VariantToString(box.get())), "abcd");
  box.reset();
  EXPECT_EQ(name.Record()->usageCount, 1u);
  EXPECT_EQ(data.Record()->usageCount, 1u);
}

// The library calls the box methods on live boxes only; a nil box is the
// neutral value, without a report.
TEST_F(VariantBoxes, BoxMethodsGiveTheNeutralValueForNil) {
  EXPECT_EQ(Int32ObjectToString(nullptr), nullptr) << "not the text of a zero";
  EXPECT_EQ(DoubleObjectToInt64(nullptr), 0);
  EXPECT_FALSE(BooleanObjectToBoolean(nullptr));
  EXPECT_EQ(StringObjectToString(nullptr), nullptr);
  EXPECT_EQ(StructureObjectName(nullptr), nullptr);
  EXPECT_EQ(TextObjectToText(nullptr), nullptr);
  EXPECT_EQ(Int64ObjectHash(nullptr), Int64ObjectHash(nullptr));
  // The destructors and the finalizer have to return on nil without touching a field.
  StructureObjectDestructor(nullptr);
  TextObjectDestructor(nullptr);
  StringObjectFinalizer(nullptr);
  EXPECT_EQ(Raised(), "");
}

}  // namespace
