#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/declarations/DeclarationParser.h"
#include "core/objects/RuntimeClass.h"
#include "support/CaseName.h"

namespace {

std::string Text(const StringRecord* record) {
  return record ? reinterpret_cast<const char*>(RecordText(record)) : "<nil>";
}

// A parameter written as flags, name and type: "&" ByRef, "+" Extends,
// "=" Assigns, "()" array, "?" default value.
std::string Describe(const PluginMethodParameter& p) {
  std::string out = std::string(p.byRef ? "&" : "") + (p.extends ? "+" : "") + (p.assigns ? "=" : "");
  out += Text(p.name) + (p.isArray ? "()" : "") + ":" + Text(p.type) + (p.hasDefault ? "?" : "");
  return out;
}

struct ParseCase {
  const char* name;
  const char* text;
  bool parses;
  const char* method;
  std::vector<std::string> parameters;
  const char* returnType;
  const char* failure;
};

std::vector<std::string> Parameters(const PluginMethodDeclaration& d) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < d.parameters.Count(); ++i) out.push_back(Describe(d.parameters[i]));
  return out;
}

class ParsedDeclaration : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsedDeclaration, GivesNameParametersAndReturnType) {
  const ParseCase& c = GetParam();
  PluginMethodDeclaration d;
  EXPECT_EQ(ParsePluginMethodDeclaration(&d, MORVstring(c.text, kEncodingASCII).Detach()), c.parses);
  EXPECT_STREQ(LastDeclarationParseFailure(), c.failure);
  if (!c.parses) return;
  EXPECT_EQ(Text(d.name), c.method);
  EXPECT_EQ(Parameters(d), c.parameters);
  EXPECT_EQ(Text(d.returnType), c.returnType);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsedDeclaration,
    testing::Values(
        ParseCase{"BareName", "Foo", true, "Foo", {}, "<nil>", ""},
        ParseCase{"SubKeyword", "Sub Foo", true, "Foo", {}, "<nil>", ""},
        ParseCase{"CommentEndsTheText", "Foo ' comment (x As", true, "Foo", {}, "<nil>", ""},
        ParseCase{"FunctionWithoutParentheses", "Function Foo As Integer",
                  true, "Foo", {}, "Integer", ""},
        ParseCase{"TrailingComma", "Foo(a As Integer,)", true, "Foo", {"a:Integer"}, "<nil>", ""},
        ParseCase{"TypeNamesIgnoreCase", "Foo(x As Single, y as INTEGER, z As Int32)", true, "Foo",
                  {"x:Single", "y:Integer", "z:Int32"}, "<nil>", ""},
        ParseCase{"Const", "Foo(Const x As Integer)", true, "Foo", {"x:Integer"}, "<nil>", ""},
        ParseCase{"Extends", "Mid(Extends source As String, start As Integer) As String", true, "Mid",
                  {"+source:String", "start:Integer"}, "String", ""},
        ParseCase{"ByRef", "SelectColor(ByRef value As Color, prompt As String) As Boolean", true,
                  "SelectColor", {"&value:Color", "prompt:String"}, "Boolean", ""},
        ParseCase{"AssignsArray", "Set(Assigns v() As Object)",
                  true, "Set", {"=v():Object"}, "<nil>", ""},
        ParseCase{"DefaultValue", "Quit(status As Integer = 0)",
                  true, "Quit", {"status:Integer?"}, "<nil>", ""},
        ParseCase{"NegativeDefaultValue", "Quit(status As Integer = -1)",
                  true, "Quit", {"status:Integer?"}, "<nil>", ""},
        ParseCase{"NilDefaults", "OpenPrinter(printerSetup As PrinterSetup = Nil, window As Window = Nil) as Graphics",
                  true, "OpenPrinter", {"printerSetup:PrinterSetup?", "window:Window?"}, "Graphics", ""},
        ParseCase{"OldCursorTypeName", "Foo(r As DatabaseCursor)",
                  true, "Foo", {"r:RecordSet"}, "<nil>", ""},
        ParseCase{"ColorDefault", "Foo(c As Color = &cFF00FF00)",
                  true, "Foo", {"c:Color?"}, "<nil>", ""},
        ParseCase{"OpenStringDefault", "Foo(s As String = \"open)",
                  false, "", {}, "", "Expected ',' or ')'"},
        ParseCase{"SuperMethod", "Super.Foo()", true, "Super.Foo", {}, "<nil>", ""},
        ParseCase{"UnclosedReturnArray", "Foo() As Integer(", true, "Foo", {}, "Integer", ""},
        ParseCase{"TrailingWords", "Foo() trailing words", true, "Foo", {}, "<nil>", ""},
        ParseCase{"Empty", "", false, "", {}, "", "Expected a method/event name"},
        ParseCase{"OnlyAComment", "' only a comment", false, "", {}, "", "Expected a method/event name"},
        ParseCase{"SuperWithoutDot", "Super Foo",
                  false, "", {}, "", "Specified a super, but the next token was not a '.'"},
        ParseCase{"ByRefAndByVal", "Foo(ByRef ByVal x As Integer)",
                  false, "", {}, "", "Invalid plugin method format"},
        ParseCase{"Optional", "Speak(phrase as variant, optional interrupt as boolean)",
                  false, "", {}, "",
                  "Invalid plugin method format"},
        ParseCase{"ParamArray", "Max(value1 As Double, ParamArray more As Double) As Double",
                  false, "", {}, "",
                  "Invalid plugin method format"},
        ParseCase{"UnfinishedParameter", "Foo(x", false, "", {}, "", "Expected 'As'"},
        ParseCase{"ParameterWithoutType", "Foo(x,", false, "", {}, "", "Expected 'As'"},
        ParseCase{"TwoDimensionArray", "Foo(x(,) As Integer)",
                  false, "", {}, "", "Arrays must be one dimension"},
        ParseCase{"NumberAsType", "Foo(x As 5)", false, "", {}, "", "Expected type name"},
        ParseCase{"MissingDefaultValue", "Join(fields() As String, delimiter As String = ) As String",
                  false, "", {}, "",
                  "Expected ',' or ')'"},
        ParseCase{"NumberAsReturnType", "Foo() As 5", false, "", {}, "", ""}),
    CaseName());

TEST(ParsedDeclaration, SuperStandingApartFromTheDotSetsTheFlag) {
  PluginMethodDeclaration d;
  ASSERT_TRUE(ParsePluginMethodDeclaration(&d, MORVstring("Super .Open(x As Integer)", kEncodingASCII).Detach()));
  EXPECT_EQ(Text(d.name), "Open");
  EXPECT_EQ(d.isSuper, 1);
  EXPECT_EQ(d.returnIsArray, 0);
}

TEST(ParsedDeclaration, ArrayReturnTypeAndClassesOfIdentifierTypes) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "DeclParserWidget";
  PluginMethodDeclaration d;
  ASSERT_TRUE(ParsePluginMethodDeclaration(
      &d, MORVstring("Make(w As declparserwidget, n As NoSuchDeclClass) As DeclParserWidget(",
                     kEncodingASCII).Detach()));
  EXPECT_EQ(d.parameters[0].typeClass, cls);
  EXPECT_EQ(d.parameters[1].typeClass, nullptr);
  EXPECT_EQ(d.returnClass, cls);
  EXPECT_EQ(d.returnIsArray, 1);
}

}  // namespace
