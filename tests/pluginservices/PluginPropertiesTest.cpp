/*
 * Checks the MORVGetPropValue exports against classes built for the purpose. Read looks an export
 * up by its suffix, calls it on an object and turns the stored bytes into text, so that one string
 * comparison covers value, refusal and missing export. The templated getters answer from gBits or
 * gReal, which must be set before the read, and leave the parameter word in gParameter. The later
 * tests cover the fallback to methods, hidden entries, remembered lookups and the names that stand
 * for the object itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "pluginservices/PluginMemberClasses.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

// What the getters of the fixture classes return, and the parameter word they saw.
uint64_t gBits;
double gReal;
uint32_t gParameter;

// Cuts gBits down to the getter's own type: 0xFF as int8_t comes back as -1, so a case can state
// the bit pattern and leave the sign to T.
template <typename T>
T GetBits(RuntimeObject*, uint32_t parameter) {
  gParameter = parameter;
  return static_cast<T>(gBits);
}
template <typename T>
T GetReal(RuntimeObject*, uint32_t parameter) {
  gParameter = parameter;
  return static_cast<T>(gReal);
}
int32_t Method42(RuntimeObject*) { return 42; }
double MethodHalf(RuntimeObject*) { return 0.5; }
int32_t GetOne(RuntimeObject*, uint32_t) { return 1; }
int32_t GetTwo(RuntimeObject*, uint32_t) { return 2; }

using Reader = bool (*)(RuntimeObject*, const char*, void*);

// The value a reading entry point stored, as text, or "false".
std::string Read(const char* member, RuntimeObject* object, const char* name) {
  alignas(8) unsigned char out[8] = {};
  std::string entry = std::string("MORVGetPropValue") + member;
  auto read = Framework::Export<Reader>(entry.c_str());
  if (!read) return "no export " + entry;
  if (!read(object, name, out)) return "false";
  char text[64];
  // The argument only supplies the type; memcpy reads the front of the buffer as that type without
  // breaking the aliasing rules.
  auto as = [&](auto zero) {
    decltype(zero) v;
    std::memcpy(&v, out, sizeof v);
    return v;
  };
  std::string m = member;
  // The suffixes without a branch of their own, String, Ptr and Object, end in the last one and
  // are shown as a hexadecimal address, such as 0x1234.
  if (m == "Int") std::snprintf(text, sizeof text, "%ld", long(as(int32_t())));
  else if (m == "UInt32") std::snprintf(text, sizeof text, "%lu", (unsigned long)as(uint32_t()));
  else if (m == "Int64") std::snprintf(text, sizeof text, "%lld", (long long)as(int64_t()));
  else if (m == "UInt64") std::snprintf(text, sizeof text, "%llu", (unsigned long long)as(uint64_t()));
  else if (m == "Int16") std::snprintf(text, sizeof text, "%d", as(int16_t()));
  else if (m == "UInt16") std::snprintf(text, sizeof text, "%u", as(uint16_t()));
  else if (m == "Int8") std::snprintf(text, sizeof text, "%d", as(int8_t()));
  else if (m == "UInt8" || m == "Bool") std::snprintf(text, sizeof text, "%u", as(uint8_t()));
  else if (m == "Double") std::snprintf(text, sizeof text, "%g", as(double()));
  else if (m == "Single") std::snprintf(text, sizeof text, "%g", double(as(float())));
  else std::snprintf(text, sizeof text, "%#lx", (unsigned long)as(uint32_t()));
  return text;
}

// bits feeds GetBits and real feeds GetReal; a case sets the one its getter uses and leaves the
// other 0.
struct ReadCase {
  const char* name;
  const char* type;
  void* getter;
  uint64_t bits;
  double real;
  const char* member;
  const char* expected;
};

// One class per case, made once: the cache keys on class records.
RuntimeObject* ObjectWithValue(const ReadCase& c) {
  // The method shares the property's name and returns 42, so falling back to it after a refused
  // type would give 42 where the case expects false. 77 is the parameter word the getter must be
  // handed.
  RuntimeClass* cls = MakeMemberClass("Holder", nullptr, {{"Value2", c.type, c.getter, nullptr, false, 77}},
                                      {{"Value2", "%i4%", Address(Method42)}});
  return RuntimeNewObject(cls);
}

class PropertyRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PropertyRead, ConvertsFromTheDeclaredType) {
  const ReadCase& c = GetParam();
  gBits = c.bits;
  gReal = c.real;
  gParameter = 0;
  RuntimeObject* object = ObjectWithValue(c);
  // Asked in lower case although the entry is Value2, so the cases also depend on names matching
  // without regard to case.
  EXPECT_EQ(Read(c.member, object, "value2"), c.expected);
  if (std::string(c.expected) != "false") EXPECT_EQ(gParameter, 77u);
  RuntimeUnlockObject(object);
}

// Integers are cut to their low bytes: 300 is 0x12C, whose low byte 0x2C is 44, and 256 leaves 0.
// Reals drop the fraction toward zero, so -7.75 gives -7. Widening follows the declared type:
// 0xFFFFFFFF is -1 as i4, which as UInt64 is 18446744073709551615, but 4294967295 as u4. The
// handles 0x1234, 0x88 and 0x40 point at nothing real, so they can be compared but not followed.
INSTANTIATE_TEST_SUITE_P(
    Widths, PropertyRead,
    testing::Values(
        ReadCase{"Int32ToInt8KeepsLowByte", "i4", Address(GetBits<int32_t>), 300, 0, "Int8", "44"},
        ReadCase{"Int32ToBoolKeepsLowByte", "i4", Address(GetBits<int32_t>), 256, 0, "Bool", "0"},
        ReadCase{"DoubleToIntTruncates", "f8", Address(GetReal<double>), 0, 2.9, "Int", "2"},
        ReadCase{"NegativeDoubleToIntTruncates", "f8", Address(GetReal<double>), 0, -2.9, "Int", "-2"},
        ReadCase{"CurrencyIsRawTenThousandths", "e", Address(GetBits<int64_t>), 15000, 0, "Int64", "15000"},
        ReadCase{"Int8SignExtends", "i1", Address(GetBits<int8_t>), 0xFF, 0, "Int", "-1"},
        ReadCase{"Int32SignExtendsToUInt64", "i4", Address(GetBits<int32_t>), 0xFFFFFFFF, 0, "UInt64",
                 "18446744073709551615"},
        ReadCase{"UInt32ZeroExtends", "u4", Address(GetBits<uint32_t>), 0xFFFFFFFF, 0, "Int64", "4294967295"},
        ReadCase{"UInt64ToDouble", "u8", Address(GetBits<uint64_t>), ~0ull, 0, "Double", "1.84467e+19"},
        ReadCase{"Int16ToUInt16", "i2", Address(GetBits<int16_t>), 0xFFFF, 0, "UInt16", "65535"},
        ReadCase{"SingleToInt16", "f4", Address(GetReal<float>), 0, -7.75, "Int16", "-7"},
        ReadCase{"ColorIsItsValue", "c", Address(GetBits<uint32_t>), 0xFF00FF, 0, "UInt32", "16711935"},
        ReadCase{"Int64ToSingle", "i8", Address(GetBits<int64_t>), 3, 0, "Single", "3"},
        ReadCase{"BooleanToBool", "b", Address(GetBits<uint8_t>), 1, 0, "Bool", "1"},
        ReadCase{"BooleanRefusedByInt", "b", Address(GetBits<uint8_t>), 1, 0, "Int", "false"},
        // The class's Value2() As Int32 method is not tried after a refused type.
        ReadCase{"StringRefusedByInt", "s", Address(GetBits<uint32_t>), 0, 0, "Int", "false"},
        ReadCase{"StringByString", "s", Address(GetBits<uint32_t>), 0x1234, 0, "String", "0x1234"},
        ReadCase{"TextRefusedByString", "y", Address(GetBits<uint32_t>), 0x1234, 0, "String", "false"},
        ReadCase{"PtrByPtr", "p", Address(GetBits<uint32_t>), 0x88, 0, "Ptr", "0x88"},
        ReadCase{"ClassByObject", "o<Window>", Address(GetBits<uint32_t>), 0x40, 0, "Object", "0x40"},
        ReadCase{"TextByObject", "y", Address(GetBits<uint32_t>), 0x40, 0, "Object", "0x40"},
        ReadCase{"Int32RefusedByObject", "i4", Address(GetBits<uint32_t>), 0x40, 0, "Object", "false"}),
    CaseName());

// Size exists twice, hidden and then visible, with 1 and 2 telling them apart; Only has just the
// hidden entry. Sink has a setter but no getter, and a method of the same name.
RuntimeClass* ComputedClass() {
  static RuntimeClass* cls = MakeMemberClass(
      "Computed", nullptr,
      {{"Size", "i4", Address(GetOne), nullptr, true}, {"Size", "i4", Address(GetTwo), nullptr},
       {"Only", "i4", Address(GetOne), nullptr, true}, {"Sink", "i4", nullptr, Address(GetOne)}},
      {{"Width", "%i4%", Address(Method42)}, {"Ratio", "%f8%", Address(MethodHalf)},
       {"Sink", "%i4%", Address(Method42)}});
  return cls;
}

// Width is declared %i4% and Ratio %f8%, and a method answers only the member of its own type:
// Double is refused for Width instead of converting 42. Properties do convert, as the cases above
// show.
TEST(PropertyRead, FallsBackToAGetterMethodOfTheMembersType) {
  RuntimeObject* object = RuntimeNewObject(ComputedClass());
  EXPECT_EQ(Read("Int", object, "Width"), "42");
  EXPECT_EQ(Read("Double", object, "Width"), "false");
  EXPECT_EQ(Read("Double", object, "Ratio"), "0.5");
  EXPECT_EQ(Read("Int", object, "Sink"), "42") << "a write-only property goes on to the method";
  EXPECT_EQ(Read("Int", nullptr, "Width"), "false");
  RuntimeUnlockObject(object);
}

TEST(PropertyRead, PassesOverHiddenEntries) {
  RuntimeObject* object = RuntimeNewObject(ComputedClass());
  EXPECT_EQ(Read("Int", object, "size"), "2");
  EXPECT_EQ(Read("Int", object, "Only"), "false");
  RuntimeUnlockObject(object);
}

// Both names are asked before the entry is renamed from Left to Top, so that a find and a miss are
// on record. Afterwards the class says Top, yet LEFT still gives 1 and Top still fails.
TEST(PropertyRead, RemembersFindsAndMissesPerClass) {
  int32_t (*getter)(RuntimeObject*, uint32_t) = GetOne;
  static RuntimeClass* cls = MakeMemberClass("Cached", nullptr, {{"Left", "i4", Address(getter), nullptr}}, {});
  RuntimeObject* object = RuntimeNewObject(cls);
  EXPECT_EQ(Read("Int", object, "Left"), "1");
  EXPECT_EQ(Read("Int", object, "Top"), "false");
  // Later lookups do not walk the class again.
  cls->properties.items[0].member.name = "Top";
  EXPECT_EQ(Read("Int", object, "LEFT"), "1");
  EXPECT_EQ(Read("Int", object, "Top"), "false");
  RuntimeUnlockObject(object);
}

// Recent answers key on the name's text, not its address: one buffer asked
// with another name, and another class asked with the same name, get their
// own answers.
TEST(PropertyRead, RecentAnswersFollowTheNamesTextAndTheClass) {
  int32_t (*one)(RuntimeObject*, uint32_t) = GetOne;
  int32_t (*two)(RuntimeObject*, uint32_t) = GetTwo;
  static RuntimeClass* first = MakeMemberClass(
      "RecentA", nullptr, {{"Left", "i4", Address(one), nullptr}, {"Width", "i4", Address(two), nullptr}},
      {});
  static RuntimeClass* second =
      MakeMemberClass("RecentB", nullptr, {{"Left", "i4", Address(two), nullptr}}, {});
  RuntimeObject* a = RuntimeNewObject(first);
  RuntimeObject* b = RuntimeNewObject(second);
  char name[16] = "Left";
  EXPECT_EQ(Read("Int", a, name), "1");
  EXPECT_EQ(Read("Int", b, name), "2");
  std::strcpy(name, "Width");
  EXPECT_EQ(Read("Int", a, name), "2");
  std::strcpy(name, "Left");
  EXPECT_EQ(Read("Int", a, name), "1");
  // Lef and Le are the start of a remembered name and Lefty goes past its end, so a comparison of
  // only the shared length would answer 1 for them.
  for (const char* other : {"Lef", "Lefty", "Le"}) EXPECT_EQ(Read("Int", a, other), "false") << other;
  EXPECT_EQ(Read("Int", a, name), "1");
  EXPECT_EQ(Read("Int", b, "LongerThanAnyRecentAnswerKeepsForItsName"), "false");
  RuntimeUnlockObject(a);
  RuntimeUnlockObject(b);
}

TEST(PropertyRead, ObjectValueIsTheObjectWithAReference) {
  RuntimeObject* object = RuntimeNewObject(ComputedClass());
  RuntimeObject* out = nullptr;
  auto read = Framework::Export<bool (*)(RuntimeObject*, const char*, RuntimeObject**)>("MORVGetPropValueObject");
  ASSERT_TRUE(read(object, "Value", &out));
  EXPECT_EQ(out, object);
  // One reference comes from RuntimeNewObject and one from the read, which the caller now owns;
  // the two unlocks at the end give both back.
  EXPECT_EQ(object->refCount, 2);
  // Nil is a value here: the read succeeds and overwrites out, whereas a property of nil, such as
  // Width above, is refused.
  EXPECT_TRUE(read(nullptr, "ObjectValue", &out));
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(read(object, "Value", nullptr));
  RuntimeUnlockObject(object);
  RuntimeUnlockObject(object);
}

TEST(PropertyRead, ValueNamesConvertTheObjectItself) {
  RuntimeObject* object = RuntimeNewObject(ComputedClass());
  EXPECT_EQ(Read("Int", nullptr, "Type"), "0");
  EXPECT_EQ(Read("Int", object, "type"), "9") << "an object that is no box";
  EXPECT_EQ(Read("Int", object, "IntegerValue"), "false") << "nothing converts it";
  EXPECT_EQ(Read("Double", object, "IntegerValue"), "false") << "not a name of that member";
  RuntimeUnlockObject(object);
}

}  // namespace
