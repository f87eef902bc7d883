#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/declarations/TypeSignature.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

std::string Text(const MORVstring& s) { return s.Record() ? reinterpret_cast<const char*>(s.DataPtr()) : "<nil>"; }
std::string Text(StringRecord* record) { return Text(MORVstring(record)); }

struct DecodeCase {
  const char* name;
  const char* codes;
  const char* type;
  size_t consumed;
};

class DecodedType : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodedType, NamesTheTypeAndConsumesItsCode) {
  const char* text = GetParam().codes;
  EXPECT_EQ(Text(DecodeTypeCode(text)), GetParam().type);
  EXPECT_EQ(static_cast<size_t>(text - GetParam().codes), GetParam().consumed);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DecodedType,
    testing::Values(DecodeCase{"UInt32WithClassName", "u4<Alignment>s", "Alignment", 13},
                    DecodeCase{"UInt32", "u4s", "UInt32", 2},
                    DecodeCase{"UnknownFloatWidth", "f2", "<nil>", 2},
                    DecodeCase{"Double", "f8", "Double", 2}, DecodeCase{"Int8", "i1", "Int8", 2},
                    DecodeCase{"UnknownIntegerWidthWithClassName", "i9<Q>", "Q", 5},
                    DecodeCase{"ThreeDimensionArray", "A3i2", "Int16(,,)", 4},
                    DecodeCase{"ArrayOfObjects", "a1o<Window>", "Window()", 11},
                    DecodeCase{"Object", "o<Window>", "Window", 9},
                    DecodeCase{"ObjectWithoutClass", "o", "<nil>", 1},
                    DecodeCase{"StringIgnoresClass", "s<X>", "String", 1},
                    DecodeCase{"UnclosedClassName", "t<Open", "Open", 6},
                    DecodeCase{"Boolean", "bc", "Boolean", 1}, DecodeCase{"Text", "y", "Text", 1},
                    DecodeCase{"Auto", "x", "Auto", 1}, DecodeCase{"Currency", "e", "Currency", 1},
                    DecodeCase{"UnknownCode", "?", "<nil>", 1},
                    DecodeCase{"IntegerWithoutWidth", "i", "<nil>", 1},
                    DecodeCase{"Empty", "", "<nil>", 0}),
    CaseName());

TEST(DecodedType, HugeDimensionCountIsReportedAndBounded) {
  AssertionWatcher watcher;
  const char* codes = "a400000002i4";
  std::string name = Text(DecodeTypeCode(codes));
  EXPECT_EQ(name, "Int32(" + std::string(254, ',') + ")");
  EXPECT_EQ(*codes, 0);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: *dimensions <= kMaxSignatureDimensions"),
            std::string::npos);
}

struct DeclarationCase {
  const char* name;
  const char* signature;
  uint32_t attributes;
  const char* declaration;
};

class MethodDeclaration : public testing::TestWithParam<DeclarationCase> {};

TEST_P(MethodDeclaration, IsBuiltFromTheSignature) {
  int marker = 0;
  RuntimeMethodEntry entry = {};
  entry.member.name = "Name";
  entry.member.attributes = GetParam().attributes;
  entry.signature = GetParam().signature;
  entry.function = &marker;
  void* function = nullptr;
  StringRecord* declaration = nullptr;
  ASSERT_TRUE(BuildMethodDeclaration(&entry, &function, &declaration));
  EXPECT_EQ(function, &marker);
  EXPECT_EQ(Text(MORVstring::Adopt(declaration)), GetParam().declaration);
}

constexpr uint32_t kShared = RuntimeClassMember::kShared, kAssigns = RuntimeClassMember::kAssigns,
                   kParamArray = RuntimeClassMember::kParamArray;

INSTANTIATE_TEST_SUITE_P(
    Signatures, MethodDeclaration,
    testing::Values(
        DeclarationCase{"FunctionWithByRef", "%i4%s&i4", 0,
                        "Function Name(param0 As String, ByRef param1 As Int32) As Int32"},
        DeclarationCase{"StringArrayParameter", "%%A1s", 0, "Sub Name(param0() As String)"},
        DeclarationCase{"TwoDimensionObjectArray", "%%A2o<Window>", 0,
                        "Sub Name(param0(,) As Window)"},
        DeclarationCase{"AssignsLast", "%%i4i4", kAssigns,
                        "Sub Name(param0 As Int32, Assigns param1 As Int32)"},
        DeclarationCase{"ParamArrayLast", "%%i4s", kParamArray,
                        "Sub Name(param0 As Int32, ParamArray param1 As String)"},
        DeclarationCase{"ParamArrayBeforeAssigns", "%%&i4i4s", kAssigns | kParamArray,
                        "Sub Name(ByRef param0 As Int32, ParamArray param1 As Int32, Assigns "
                        "param2 As String)"},
        DeclarationCase{"SharedFunctionReturningArray", "%A1s%", kShared,
                        "Shared Function Name() As String()"},
        DeclarationCase{"UnknownParameterType", "%%?", 0, "Sub Name(param0 As )"},
        DeclarationCase{"NoSignature", "", 0, "Sub Name()"}),
    CaseName());

TEST(MethodDeclaration, NeedsANameAndAFunction) {
  RuntimeMethodEntry entry = {};
  entry.member.name = "Name";
  EXPECT_FALSE(BuildMethodDeclaration(&entry, nullptr, nullptr));
  EXPECT_FALSE(BuildMethodDeclaration(nullptr, nullptr, nullptr));
  entry.function = &entry;
  EXPECT_TRUE(BuildMethodDeclaration(&entry, nullptr, nullptr));
  entry.member.name = nullptr;
  EXPECT_FALSE(BuildMethodDeclaration(&entry, nullptr, nullptr));
}

TEST(ClassIntrospection, ReadsMethodsAndPropertiesOfAClass) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 2, 0, 0, 0, 1, 0);
  int body = 0;
  cls->methods.items[0] = {{"Find", 0, 0, nullptr}, "%i4%s", &body, 0};
  cls->methods.items[1] = {{"Unbuilt", 0, 0, nullptr}, "%%", nullptr, 0};
  cls->properties.items[0] = {{"Cells", 0, 0, nullptr}, "A2s", 7, &body, &cls, {}};
  EXPECT_EQ(MORVCountClassMethods(cls), 2);
  EXPECT_EQ(MORVCountClassProperties(cls), 1);
  EXPECT_EQ(MORVCountClassProperties(nullptr), 0);

  StringRecord* declaration = nullptr;
  void* function = nullptr;
  EXPECT_TRUE(MORVGetClassMethod(cls, 0, &function, &declaration));
  EXPECT_EQ(Text(declaration), "Function Find(param0 As String) As Int32");
  EXPECT_FALSE(MORVGetClassMethod(cls, 1, &function, &declaration));

  void *getter = nullptr, *setter = nullptr;
  uint32_t parameter = 0;
  EXPECT_TRUE(MORVGetClassProperty(cls, 0, &getter, &setter, &parameter, &declaration));
  EXPECT_EQ(getter, &body);
  EXPECT_EQ(setter, &cls);
  EXPECT_EQ(parameter, 7u);
  EXPECT_EQ(Text(declaration), "Cells(,) As String");
  EXPECT_TRUE(MORVGetClassProperty(cls, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(MORVGetClassProperty(cls, 1, &getter, &setter, &parameter, &declaration));
  EXPECT_FALSE(MORVGetClassProperty(nullptr, 0, &getter, &setter, &parameter, &declaration));
  StringRelease(declaration);
}

MORVstring S(const char* text) { return MORVstring(text, kEncodingASCII); }

TEST(TypeMatching, TypeNamesIgnoreCaseAndTakeIntegerForInt32) {
  EXPECT_TRUE(TypeNamesMatch(S("integer").Detach(), S("INT32").Detach()));
  EXPECT_TRUE(TypeNamesMatch(S("Int32").Detach(), S("Integer").Detach()));
  EXPECT_TRUE(TypeNamesMatch(S("string").Detach(), S("String").Detach()));
  EXPECT_FALSE(TypeNamesMatch(S("Int64").Detach(), S("Integer").Detach()));
}

TEST(TypeMatching, ReturnTypesFollowArraysObjectsAndSubclasses) {
  RuntimeClass* base = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  RuntimeClass* derived = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
  MORVstring object = S("Object"), variant = S("Variant"), integer = S("Integer"), int32 = S("Int32");
  MORVstring baseName = S("Base"), other = S("Other");
  auto T = [](const MORVstring& name, RuntimeClass* cls = nullptr, bool array = false) {
    return DeclaredType{name.Record(), cls, array};
  };
  EXPECT_TRUE(ReturnTypesMatch(T(integer, nullptr, true), T(int32, nullptr, true)));
  EXPECT_FALSE(ReturnTypesMatch(T(integer, nullptr, true), T(int32)));
  EXPECT_TRUE(ReturnTypesMatch(T(object), T(other, derived)));
  EXPECT_TRUE(ReturnTypesMatch(T(object), T(variant)));
  EXPECT_FALSE(ReturnTypesMatch(T(object), T(integer)));
  EXPECT_TRUE(ReturnTypesMatch(T(baseName, base), T(other, derived)));
  EXPECT_FALSE(ReturnTypesMatch(T(other, derived), T(baseName, base)));
  EXPECT_TRUE(ReturnTypesMatch(T(integer), T(int32)));
}

TEST(TypeMatching, HiddenAttributeHidesAMember) {
  RuntimeAttributeEntry attributes[] = {{"Description", {}}, {"hidden", {}}};
  RuntimeClassMember member = {"M", 0, 1, attributes};
  EXPECT_TRUE(MemberIsNotHidden(&member));
  member.attributeCount = 2;
  EXPECT_FALSE(MemberIsNotHidden(&member));
  member.attributeCount = 0;
  member.attributeEntries = nullptr;
  EXPECT_TRUE(MemberIsNotHidden(&member));
}

}  // namespace
