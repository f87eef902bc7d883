#include <gtest/gtest.h>

#include <string>

#include "core/plugins/EntryPointTables.h"
#include "pluginservices/PluginMemberClasses.h"
#include "core/declarations/PluginMethodLookup.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

struct MatchCase {
  const char* name;
  const char* requested;
  const char* candidate;
  bool matches;
};

class DeclarationMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(DeclarationMatch, ComparesNameReturnAndParameterForms) {
  static RuntimeClass* shape = MakeMemberClass("LookupShape", nullptr, {}, {});
  static RuntimeClass* box = MakeMemberClass("LookupBox", shape, {}, {});
  (void)box;
  PluginMethodDeclaration requested, candidate;
  ASSERT_TRUE(ParsePluginMethodDeclaration(&requested, MORVstring(GetParam().requested, kEncodingASCII).Detach()));
  ASSERT_TRUE(ParsePluginMethodDeclaration(&candidate, MORVstring(GetParam().candidate, kEncodingASCII).Detach()));
  EXPECT_EQ(DeclarationsMatch(requested, candidate), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DeclarationMatch,
    testing::Values(
        MatchCase{"NameIgnoresCaseAndIntegerIsInt32", "foo(a As Integer)", "Sub FOO(b As Int32)",
                  true},
        MatchCase{"OtherName", "Foo(a As Integer)", "Bar(a As Integer)", false},
        MatchCase{"ArrayAgainstScalar", "Foo(a() As Integer)", "Foo(a As Integer)", false},
        MatchCase{"ScalarAcceptsArray", "Foo(a As Integer)", "Foo(a() As Integer)", true},
        MatchCase{"ByRefAgainstArray", "Foo(ByRef a As Integer)", "Foo(a() As Integer)", false},
        MatchCase{"ArrayAcceptsByRefArray", "Foo(a() As Integer)", "Foo(ByRef a() As Integer)",
                  true},
        MatchCase{"ScalarAgainstByRef", "Foo(a As Integer)", "Foo(ByRef a As Integer)", false},
        MatchCase{"Int8AgainstInteger", "Foo(a As Int8)", "Foo(a As Integer)", false},
        MatchCase{"SubAgainstFunction", "Foo(a As Integer)", "Foo(a As Integer) As Integer", false},
        MatchCase{"FunctionAgainstSub", "Foo() As Integer", "Foo()", false},
        MatchCase{"ParameterCount", "Foo(a As Integer, b As String)", "Foo(a As Integer)", false},
        MatchCase{"AssignsMatchesExtends", "Foo(a As String, Assigns b As Int32)",
                  "Foo(Extends s As String, v As Integer)", true},
        MatchCase{"ObjectAcceptsVariant", "Foo() As Object", "Foo() As Variant", true},
        MatchCase{"ObjectAcceptsClass", "Foo() As Object", "Foo() As LookupBox", true},
        MatchCase{"ObjectAgainstInteger", "Foo() As Object", "Foo() As Integer", false},
        MatchCase{"BaseAcceptsSubclass", "Foo() As LookupShape", "Foo() As LookupBox", true},
        MatchCase{"SubclassAgainstBase", "Foo() As LookupBox", "Foo() As LookupShape", false},
        MatchCase{"ArrayReturnAgainstScalar", "Foo() As Integer()", "Foo() As Integer", false}),
    CaseName());

struct GlobalCase {
  const char* name;
  const char* requested;
  const char* row;  // the declaration of the row found, or null for none
};

class GlobalMethod : public testing::TestWithParam<GlobalCase> {};

TEST_P(GlobalMethod, TakesTheFirstMatchingRow) {
  int32_t row = FindGlobalMethodRow(GetParam().requested);
  if (!GetParam().row) {
    EXPECT_EQ(row, -1) << GlobalMethodTable[row < 0 ? 0 : row].name;
    return;
  }
  ASSERT_GE(row, 0);
  EXPECT_STREQ(GlobalMethodTable[row].name, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GlobalMethod,
    testing::Values(
        GlobalCase{"Integer", "Hex(v As Integer) As String", "Hex(value As Integer) As String"},
        GlobalCase{"Int32IsInteger", "Hex(v As Int32) As String",
                   "Hex(value As Integer) As String"},
        GlobalCase{"Int8", "Hex(v As Int8) As String", "Hex(value As Int8) As String"},
        GlobalCase{"WithoutReturnType", "Hex(v As Integer)", nullptr},
        GlobalCase{"Mid", "Mid(s As String, i As Integer) As String",
                   "Mid(source As String, start As Integer) As String"},
        GlobalCase{"MidExtends", "Mid(Extends s As String, i As Integer) As String",
                   "Mid(source As String, start As Integer) As String"},
        GlobalCase{"MsgBoxIgnoresCase", "msgbox(text As String)", "MsgBox(message As String)"},
        GlobalCase{"MsgBoxTooManyParameters",
                   "MsgBox(m As String, b As Integer, t As String) As Integer", nullptr},
        GlobalCase{"NotAGlobalMethod", "Speak(phrase as variant, interrupt as boolean)", nullptr},
        GlobalCase{"Unfinished", "Hex(", nullptr}),
    CaseName());

TEST(GlobalMethod, ExportGivesTheRowsFunctionAndIgnoresItsFirstArgument) {
  auto load = Framework::Export<const void* (*)(uint32_t, const char*)>("MORVLoadGlobalMethod");
  ASSERT_NE(load, nullptr);
  const void* msgBox = Framework::Export<const void*>("RuntimeMsgBox");
  ASSERT_NE(msgBox, nullptr);
  EXPECT_EQ(load(0xDEADBEEF, "MsgBox(m As String)"), msgBox);
  EXPECT_EQ(load(0, nullptr), nullptr);
}

void First(RuntimeObject*, int32_t) {}
void Second(RuntimeObject*, int32_t) {}
void Own(RuntimeObject*) {}

// Base: Draw hidden, Draw, shared Make, Sum with a ParamArray; Derived adds Extra.
RuntimeClass* DerivedClass() {
  static RuntimeClass* base = MakeMemberClass(
      "LookupBase", nullptr, {},
      {{"Draw", "%%i4", Address(First), 0, true},
       {"Draw", "%%i4", Address(Second)},
       {"Make", "%%", Address(Own), RuntimeClassMember::kShared},
       {"Sum", "%%i4", Address(First), RuntimeClassMember::kParamArray}});
  static RuntimeClass* derived = MakeMemberClass("LookupDerived", base, {}, {{"Extra", "%%", Address(Own)}});
  return derived;
}

TEST(ObjectMethod, SkipsHiddenSharedAndParamArrayEntries) {
  auto load = Framework::Export<void* (*)(RuntimeObject*, const char*)>("MORVLoadObjectMethod");
  RuntimeObject* object = RuntimeNewObject(DerivedClass());
  EXPECT_EQ(load(object, "draw(x As Integer)"), Address(Second));
  EXPECT_EQ(load(object, "Make()"), nullptr);
  EXPECT_EQ(load(object, "Sum(x As Integer)"), nullptr);
  EXPECT_EQ(load(object, "Extra()"), Address(Own));
  EXPECT_EQ(load(nullptr, "Extra()"), nullptr);
  RuntimeUnlockObject(object);
}

TEST(ObjectMethod, SuperFormSearchesOnlyTheDirectBase) {
  auto load = Framework::Export<void* (*)(RuntimeObject*, const char*)>("MORVLoadObjectMethod");
  RuntimeObject* object = RuntimeNewObject(DerivedClass());
  EXPECT_EQ(load(object, "Super .Draw(x As Integer)"), Address(Second));
  EXPECT_EQ(load(object, "Super .Extra()"), nullptr);
  RuntimeObject* root = RuntimeNewObject(DerivedClass()->base);
  EXPECT_EQ(load(root, "Super .Draw(x As Integer)"), nullptr);
  RuntimeUnlockObject(root);
  RuntimeUnlockObject(object);
}

}  // namespace
