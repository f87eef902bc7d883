#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/declarations/DeclarationParser.h"
#include "core/plugins/EntryPointTables.h"
#include "core/plugins/PluginResolver.h"
#include "core/objects/RuntimeObject.h"

namespace {

struct TableShape {
  const EntryPointRecord* table;
  uint32_t rows;
  const char* first;
  const char* last;
};

TEST(EntryPointTables, HoldTheirRowsInOrderAndEndTheSearchableOnesWithANullRow) {
  const TableShape shapes[] = {
      {DebuggerHelperTable, kDebuggerHelperRows, "DebuggerThreadCount", "getPopupRowTag"},
      {GlobalMethodTable, kGlobalMethodRows, "OpenURLMovie(str as string) as Movie",
       "InStrB(Extends source As String, start As Integer = 0, find As String) As Integer"},
      {PluginServiceTable, kPluginServiceRows, "ResolverPPC", "getDatabaseRecordIndString"},
      {ScriptServiceTable, kScriptServiceRows, "RegisterFDE", "RuntimeCompareAuto"},
      {CompatibilityServiceTable, kCompatibilityServiceRows, "RuntimeAddString", "RuntimeGraphicsDrawPicture"}};
  for (const TableShape& shape : shapes) {
    EXPECT_STREQ(shape.table[0].name, shape.first);
    EXPECT_STREQ(shape.table[shape.rows - 1].name, shape.last);
    for (uint32_t i = 0; i < shape.rows; ++i) ASSERT_NE(shape.table[i].name, nullptr) << shape.first << " " << i;
  }
  for (const TableShape& shape : {shapes[2], shapes[3], shapes[4]}) {
    EXPECT_EQ(shape.table[shape.rows].name, nullptr);
    EXPECT_EQ(shape.table[shape.rows].function, nullptr);
  }
}

TEST(EntryPointTables, GlobalMethodRowsKeepTheirDeclarationsExactly) {
  EXPECT_STREQ(GlobalMethodTable[41].name, "MsgBox(message As String)");
  EXPECT_STREQ(GlobalMethodTable[42].name,
               "MsgBox(message As String, buttons As Integer = 0, title As String = ) As Integer");
  EXPECT_STREQ(GlobalMethodTable[153].name, "Split(source As String, delimiter As String = ) As String()");
  EXPECT_STREQ(GlobalMethodTable[196].name, "Mid(Extends source As String, start As Integer) As String");
  EXPECT_STREQ(GlobalMethodTable[8].name,
               "OpenPrinter(printerSetup As PrinterSetup = Nil, window As Window = Nil) as Graphics");
}

// The parser refuses Optional, ParamArray and an empty default value; every
// other declaration of the table reads.
TEST(EntryPointTables, EveryGlobalDeclarationParsesButTheKnownForms) {
  std::set<std::string> refused;
  for (uint32_t i = 0; i < kGlobalMethodRows; ++i) {
    PluginMethodDeclaration declaration;
    if (!ParsePluginMethodDeclaration(&declaration, MORVstring(GlobalMethodTable[i].name, kEncodingASCII).Detach()))
      refused.insert(GlobalMethodTable[i].name);
  }
  const std::set<std::string> expected = {
      "Speak(phrase as variant, optional interrupt as boolean)",
      "MsgBox(message As String, buttons As Integer = 0, title As String = ) As Integer",
      "Max(value1 As Double, value2 As Double, ParamArray moreValues As Double) As Double",
      "Min(value1 As Double, value2 As Double, ParamArray moreValues As Double) As Double",
      "Split(source As String, delimiter As String = ) As String()",
      "SplitB(source As String, delimiter As String = ) As String()",
      "Join(fields() As String, delimiter As String = ) As String",
      "Split(Extends source As String, delimiter As String = ) As String()",
      "SplitB(Extends source As String, delimiter As String = ) As String()"};
  EXPECT_EQ(refused, expected);
}

TEST(EntryPointTables, RowsLeadToTheirFunctions) {
  const void* function = nullptr;
  EXPECT_TRUE(FindEntryPoint(ScriptServiceTable, "RuntimeNewObject", &function));
  EXPECT_EQ(function, reinterpret_cast<const void*>(&RuntimeNewObject));
  EXPECT_TRUE(FindEntryPoint(PluginServiceTable, "createinstance", &function));
  EXPECT_EQ(function, reinterpret_cast<const void*>(&RuntimeNewObject));
  EXPECT_EQ(GetQVScriptResolver("DebuggerHook"), reinterpret_cast<const void*>(&abort));
  EXPECT_EQ(GetQVScriptResolver("MORVCountClassMethods"), GetQVScriptResolver("morvcountclassmethods"));
  EXPECT_NE(GetQVScriptResolver("MORVCountClassMethods"), nullptr);
  EXPECT_EQ(reinterpret_cast<int32_t (*)()>(ResolvePluginEntryPoint("MORVenterMovies"))(), -2020);
  EXPECT_EQ(reinterpret_cast<uint8_t (*)()>(ResolvePluginEntryPoint("MORVinRuntime"))(), 1);
}

TEST(PluginResolver, SearchesThePluginServicesThenTheCompatibilityNames) {
  const void* function = nullptr;
  // Known but not provided: the search ends there.
  EXPECT_TRUE(FindEntryPoint(PluginServiceTable, "PluginRegisterStructure", &function));
  EXPECT_EQ(function, nullptr);
  EXPECT_EQ(ResolvePluginEntryPoint("PluginRegisterEnum"), nullptr);
  EXPECT_EQ(ResolvePluginEntryPoint("pluginregisterclass"), ResolvePluginEntryPoint("PluginRegisterClass"));
  EXPECT_NE(ResolvePluginEntryPoint("PluginRegisterClass"), nullptr);
  EXPECT_EQ(ResolvePluginEntryPoint("GetQVScriptResolver"), reinterpret_cast<const void*>(&GetQVScriptResolver));
  // Only the compatibility names hold this one; the script services do not.
  EXPECT_FALSE(FindEntryPoint(PluginServiceTable, "getKeyboardObject", &function));
  EXPECT_TRUE(FindEntryPoint(CompatibilityServiceTable, "getKeyboardObject", &function));
  EXPECT_FALSE(FindEntryPoint(ScriptServiceTable, "getKeyboardObject", &function));
  EXPECT_EQ(ResolvePluginEntryPoint("NoSuchService"), nullptr);
  EXPECT_FALSE(FindEntryPoint(PluginServiceTable, nullptr, &function));
}

}  // namespace

namespace {

const void* GlobalMethod(const char* declaration) {
  for (uint32_t i = 0; i < kGlobalMethodRows; ++i)
    if (std::string(GlobalMethodTable[i].name) == declaration) return GlobalMethodTable[i].function;
  return nullptr;
}

// A plugin calls the colour rows with the three arguments they declare.
TEST(EntryPointTables, ColourRowsTakeTheirThreeDeclaredArguments) {
  using IntegerColor = uint32_t (*)(int32_t, int32_t, int32_t);
  using DoubleColor = uint32_t (*)(double, double, double);
  auto rgb = reinterpret_cast<IntegerColor>(
      GlobalMethod("RGB(red As Integer, green As Integer, blue As Integer) As Color"));
  auto hsv = reinterpret_cast<DoubleColor>(
      GlobalMethod("HSV(hue As Double, saturation As Double, value As Double) As Color"));
  auto cmy = reinterpret_cast<DoubleColor>(
      GlobalMethod("CMY(cyan As Double, magenta As Double, yellow As Double) As Color"));
  ASSERT_TRUE(rgb && hsv && cmy);
  EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x123456u);
  EXPECT_EQ(hsv(0.0, 1.0, 1.0), 0xFF0000u);
  EXPECT_EQ(cmy(0.0, 1.0, 1.0), 0xFF0000u);
}

}  // namespace
