/*
 * Checks the MORVSetPropValue exports. Write looks an export up by its suffix and calls it; the
 * setters of the test classes turn what they receive into text in gWritten, which the tests
 * compare with the expected text. gWritten is preset before writing, so a text left unchanged
 * shows that no setter ran. PropertyWrite covers numbers, strings, pointers and the fallback to
 * methods, ObjectWrite whether an object's class fits the declared type.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pluginservices/PluginMemberClasses.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

// What the last setter or setter method of the fixtures received.
std::string gWritten;
uint32_t gParameter;

// The three overloads take the widest types only, so callers cast first; a plain int32_t would
// match all three equally well and not compile.
std::string Show(long long v) { return std::to_string(v); }
std::string Show(unsigned long long v) { return std::to_string(v); }
std::string Show(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// V is the type the value is received as, which need not be the declared one: it decides whether
// the text shows a sign.
template <typename V>
void Setter(RuntimeObject*, uint32_t parameter, V value) {
  gParameter = parameter;
  if constexpr (std::is_floating_point_v<V>) gWritten = Show(double(value));
  else if constexpr (std::is_signed_v<V>) gWritten = Show((long long)value);
  else gWritten = Show((unsigned long long)value);
}
void ObjectSetter(RuntimeObject*, uint32_t, RuntimeObject* value) { gWritten = value ? "object" : "nil"; }
// The prefix tells a call of the method from one of the property's setter.
void SetterMethod(RuntimeObject*, int32_t value) { gWritten = "method " + Show((long long)value); }

// V has to be the type the export takes, since the function pointer is cast to it unchecked. A
// missing export and a refused write both give false.
template <typename V>
bool Write(const char* member, RuntimeObject* object, const char* name, V value) {
  std::string entry = std::string("MORVSetPropValue") + member;
  auto write = Framework::Export<bool (*)(RuntimeObject*, const char*, V)>(entry.c_str());
  return write && write(object, name, value);
}

struct WriteCase {
  const char* name;
  const char* type;
  void* setter;
  // The value and the export are fixed inside this function, so cases with values of different
  // types share one table.
  bool (*write)(RuntimeObject*);
  const char* expected;  // what the setter saw, or "false"
};

bool IntMinusOne(RuntimeObject* o) { return Write<int32_t>("Int", o, "Field", -1); }
bool UInt32Max(RuntimeObject* o) { return Write<uint32_t>("UInt32", o, "Field", 4294967295u); }
bool Double27(RuntimeObject* o) { return Write<double>("Double", o, "Field", 2.7); }
bool DoubleMinus27(RuntimeObject* o) { return Write<double>("Double", o, "Field", -2.7); }
bool Boolean255(RuntimeObject* o) { return Write<uint8_t>("Boolean", o, "Field", 255); }
// One bit is set above the low 32, which hold 5, so losing the high word is visible.
bool Int64Wide(RuntimeObject* o) { return Write<int64_t>("Int64", o, "Field", 0x100000005ll); }
bool Int8Minus2(RuntimeObject* o) { return Write<int8_t>("Int8", o, "Field", -2); }
bool UInt16Max(RuntimeObject* o) { return Write<uint16_t>("UInt16", o, "Field", 65535); }
bool SingleHalf(RuntimeObject* o) { return Write<float>("Single", o, "Field", 1.5f); }
bool StringValue(RuntimeObject* o) { return Write<uint32_t>("String", o, "Field", 0x1234); }
bool PtrValue(RuntimeObject* o) { return Write<uint32_t>("Ptr", o, "Field", 0x88); }

class PropertyWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(PropertyWrite, ConvertsToTheDeclaredType) {
  const WriteCase& c = GetParam();
  // The method of the same name takes an Int32 and would write "method -1" if a refused
  // IntMinusOne went on to it.
  RuntimeClass* cls = MakeMemberClass("Target", nullptr, {{"Field", c.type, nullptr, c.setter, false, 9}},
                                      {{"Field", "%%i4", Address(SetterMethod)}});
  RuntimeObject* object = RuntimeNewObject(cls);
  gWritten = "false";
  gParameter = 0;
  EXPECT_EQ(c.write(object), std::string(c.expected) != "false");
  EXPECT_EQ(gWritten, c.expected);
  if (std::string(c.expected) != "false") EXPECT_EQ(gParameter, 9u);
  RuntimeUnlockObject(object);
}

// Extension follows the source type: Int -1 stays -1 as Int64, while UInt32 4294967295 stays
// positive. -2.7 for a u8 property becomes -2, visible because the setter is compiled with
// int64_t. Int8 -2 reaches an i2 setter that takes 32 bits still as -2, so the whole word is
// extended. 2.7 arrives in a Currency as 2, with no scaling by 10000. The handles 0x1234 and 0x88
// appear in decimal, 4660 and 136.
INSTANTIATE_TEST_SUITE_P(
    Widths, PropertyWrite,
    testing::Values(
        WriteCase{"IntToInt64SignExtends", "i8", Address(Setter<int64_t>), IntMinusOne, "-1"},
        WriteCase{"UInt32ToInt64ZeroExtends", "i8", Address(Setter<int64_t>), UInt32Max, "4294967295"},
        WriteCase{"DoubleToIntegerTruncates", "i4", Address(Setter<int32_t>), Double27, "2"},
        WriteCase{"NegativeDoubleToUInt64", "u8", Address(Setter<int64_t>), DoubleMinus27, "-2"},
        WriteCase{"DoubleToCurrencyIsUnscaled", "e", Address(Setter<int64_t>), Double27, "2"},
        WriteCase{"Int64ToInt32KeepsLowWord", "i4", Address(Setter<int32_t>), Int64Wide, "5"},
        WriteCase{"Int8ToInt16SignExtends", "i2", Address(Setter<int32_t>), Int8Minus2, "-2"},
        WriteCase{"UInt16ToDouble", "f8", Address(Setter<double>), UInt16Max, "65535"},
        WriteCase{"SingleToSingle", "f4", Address(Setter<float>), SingleHalf, "1.5"},
        WriteCase{"IntToOSType", "i4<OSType>", Address(Setter<int32_t>), IntMinusOne, "-1"},
        WriteCase{"BooleanByteIsUnsigned", "i4", Address(Setter<int32_t>), Boolean255, "255"},
        WriteCase{"BooleanToBoolean", "b", Address(Setter<uint8_t>), Boolean255, "255"},
        WriteCase{"BooleanRefusesOSType", "i4<OSType>", Address(Setter<int32_t>), Boolean255, "false"},
        WriteCase{"IntRefusesBoolean", "b", Address(Setter<uint8_t>), IntMinusOne, "false"},
        WriteCase{"IntRefusesShort", "i2<Short>", Address(Setter<int32_t>), IntMinusOne, "false"},
        // The class's Field(Int32) method is not tried after a refused type.
        WriteCase{"IntRefusesString", "s", Address(Setter<int32_t>), IntMinusOne, "false"},
        WriteCase{"StringToString", "s", Address(Setter<uint32_t>), StringValue, "4660"},
        WriteCase{"StringRefusesText", "y", Address(Setter<uint32_t>), StringValue, "false"},
        WriteCase{"PtrToPtr", "p", Address(Setter<uint32_t>), PtrValue, "136"},
        WriteCase{"PtrRefusesString", "s", Address(Setter<uint32_t>), PtrValue, "false"}),
    CaseName());

int32_t Getter(RuntimeObject*, uint32_t) { return 0; }
int32_t FunctionMethod(RuntimeObject*, int32_t) { return 0; }

// Fixed has a getter but no setter, so the write goes on to the method; Result's signature has a
// return code before the second %, which rules it out.
TEST(PropertyWrite, FallsBackToASetterMethod) {
  static RuntimeClass* cls = MakeMemberClass(
      "Settable", nullptr, {{"Fixed", "i4", Address(Getter), nullptr}},
      {{"Fixed", "%%i4", Address(SetterMethod)}, {"Result", "%i4%i4", Address(FunctionMethod)}});
  RuntimeObject* object = RuntimeNewObject(cls);
  gWritten = "";
  EXPECT_TRUE(Write<int32_t>("Int", object, "fixed", 7)) << "a read-only property goes on to the method";
  EXPECT_EQ(gWritten, "method 7");
  EXPECT_FALSE(Write<double>("Double", object, "Fixed", 7.0)) << "the parameter types differ";
  EXPECT_FALSE(Write<int32_t>("Int", object, "Result", 7)) << "a function is no setter";
  EXPECT_FALSE(Write<uint32_t>("String", object, "Fixed", 0)) << "text members have no fallback";
  EXPECT_FALSE(Write<int32_t>("Int", nullptr, "Fixed", 7));
  RuntimeUnlockObject(object);
}

struct ObjectCase {
  const char* name;
  const char* typeCode;
  int valueClass;  // index into the fixture's classes, -1 for nil
  bool accepted;
};

// Shape <- Box (implements Sized), Sized <- Extended, Plain implements Extended.
struct ObjectClasses {
  // Members are initialised in this order, so each class is declared after the base and the
  // interfaces it is made from.
  RuntimeClass* sized = MakeMemberClass("Sized", nullptr, {}, {});
  RuntimeClass* extended = MakeMemberClass("Extended", sized, {}, {});
  RuntimeClass* shape = MakeMemberClass("Shape", nullptr, {}, {}, {sized});
  RuntimeClass* box = MakeMemberClass("Box", shape, {}, {});
  RuntimeClass* plain = MakeMemberClass("Plain", nullptr, {}, {}, {extended});
  // ObjectCase::valueClass indexes this: 0 is box, 1 plain, 2 shape.
  RuntimeClass* values[3] = {box, plain, shape};
};

ObjectClasses& Classes() {
  static ObjectClasses classes;
  return classes;
}

class ObjectWrite : public testing::TestWithParam<ObjectCase> {};

TEST_P(ObjectWrite, ChecksTheValuesClassAgainstTheDeclaredType) {
  const ObjectCase& c = GetParam();
  RuntimeClass* holder =
      MakeMemberClass("Holder", nullptr, {{"Item", c.typeCode, nullptr, Address(ObjectSetter)}}, {});
  RuntimeObject* object = RuntimeNewObject(holder);
  RuntimeObject* value = c.valueClass < 0 ? nullptr : RuntimeNewObject(Classes().values[c.valueClass]);
  // Stays empty if the setter is not called, which tells a refusal from nil being written.
  gWritten = "";
  EXPECT_EQ(Framework::Export<bool (*)(RuntimeObject*, const char*, RuntimeObject*)>("MORVSetPropValueObject")(
                object, "Item", value),
            c.accepted);
  EXPECT_EQ(gWritten, c.accepted ? (value ? "object" : "nil") : "");
  RuntimeUnlockObject(value);
  RuntimeUnlockObject(object);
}

// A value passes if the declared name is its class, a base of it or an interface listed by either,
// without regard to case. Box passes for Sized through Shape, but Plain does not: it lists
// Extended, and that Sized is Extended's base does not count. Shape is refused where its subclass
// Box is wanted. Nil fits o<Window>, but not a number or a string.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObjectWrite,
    testing::Values(ObjectCase{"NilForAnyClass", "o<Window>", -1, true},
                    ObjectCase{"OwnClass", "o<box>", 0, true},
                    ObjectCase{"BaseClass", "o<Shape>", 0, true},
                    ObjectCase{"SubclassRefused", "o<Box>", 2, false},
                    ObjectCase{"InheritedInterface", "o<Sized>", 0, true},
                    ObjectCase{"OwnInterface", "o<Extended>", 1, true},
                    ObjectCase{"ExtendedInterfaceRefused", "o<Sized>", 1, false},
                    ObjectCase{"AnyValueForObject", "o<Object>", 1, true},
                    ObjectCase{"TextRefusesUnrelated", "y", 1, false},
                    ObjectCase{"ScalarRefusesNil", "i4", -1, false},
                    ObjectCase{"StringRefusesNil", "s", -1, false}),
    CaseName());

}  // namespace
