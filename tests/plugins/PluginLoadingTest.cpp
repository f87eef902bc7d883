/*
 * Starts a separate plugin host with libraries and lookups as arguments and judges plugin loading
 * by the text it prints. P= gives a library by full path, N= by relative path, K= an entry to look
 * up and D= a data source. Names to resolve travel in a file whose path is put in the QVT_NAMES
 * environment variable, so that has to be set before the host starts. The last test needs no host
 * and calls the framework's exports directly.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "core/plugins/EntryPointTables.h"
#include "core/plugins/PluginResolver.h"
#include "strings/classic/StringRecord.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

// Each wide character is cut down to one char, which keeps ASCII paths intact.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
std::string Bin() { return Narrow(ExecutableFolder()); }
std::string Plugin(const char* name) { return Bin() + "\\" + name + ".dll"; }

// Runs the plugin host with its debugging output captured ("ODS: " lines).
std::string Host(const std::string& arguments) {
  ImageRun run = RunImage("dbgcap", "qvt_plugin_host.exe " + arguments);
  // A bad exit code is recorded without stopping, and the output is still returned, so later
  // checks can show what was missing.
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  return run.output;
}

// Order does not matter. The added newline fixes the end of each line: an expected "Answer() As
// Integer: 42" is not satisfied by 420.
void ExpectLines(const std::string& output, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    EXPECT_NE(output.find(line + "\n"), std::string::npos) << "missing: " << line << "\n" << output;
}

// Keys with spaces need their own quotes to stay one argument. The lower-case
// "pluginwidget.caption.get" must still find its getter, so lookup ignores case, and a setter that
// was not registered has to be reported as missing.
TEST(PluginLoading, RegistrationsOfEveryKindReachTheEntryTable) {
  std::string output = Host("\"P=" + Plugin("tp_basic") +
                            "\" \"K=PluginWidget.Answer() As Integer\" K=pluginwidget.caption.get "
                            "K=PluginWidget.Caption.Set K=PluginWidget.__init \"K=PluginAnswer() As Integer\" "
                            "\"K=PluginTools.Nested() As Integer\" \"K=PluginTools.Inner.Nested() As Integer\" "
                            "K=PluginGauge.Value.Get D=testengine D=OtherEngine");
  ExpectLines(output, {"resolved RegisterPluginVersion: 1", "resolved PluginRegisterClass: 1",
                       "resolved RegisterDataSource: 1", "PluginWidget data offset 40",
                       "PluginWidget Changed is event 3", "PluginWidget Opened is event 2",
                       "PluginGauge data offset 128", "PluginWidget.Answer() As Integer: 42",
                       "pluginwidget.caption.get: 7", "PluginWidget.Caption.Set: missing",
                       "PluginWidget.__init: 1", "PluginAnswer() As Integer: 42",
                       "PluginTools.Nested() As Integer: 13", "PluginTools.Inner.Nested() As Integer: 13",
                       "PluginGauge.Value.Get: 99", "testengine opens 5004", "OtherEngine opens 0"});
}

TEST(PluginLoading, FirstInterfaceVersionTakesFunctionsFromTheExportTable) {
  std::string output = Host("\"P=" + Plugin("tp_v1") +
                            "\" \"K=PluginOldGauge.Pull() As Integer\" \"K=PluginOldGauge.Push() As Integer\" "
                            "\"K=PluginOldGauge.Push() As Integer.Set\" K=PluginOldGauge.Level.Get "
                            "\"K=OldPush() As Integer\"");
  // "null" and "missing" are different answers: the key ending in "Push() As Integer.Set" gives
  // the first, the unknown getter the second. The method Push and the plain function OldPush both
  // give 11.
  ExpectLines(output, {"PluginOldGauge data offset 128", "PluginOldGauge.Pull() As Integer: 22",
                       "PluginOldGauge.Push() As Integer: 11", "PluginOldGauge.Push() As Integer.Set: null",
                       "PluginOldGauge.Level.Get: missing", "OldPush() As Integer: 11"});
}

// The working library comes last, so its line proves that the failures before it did not stop the
// loading.
TEST(PluginLoading, FailuresGoToTheDebuggingOutputAndLoadingGoesOn) {
  std::string output = Host("\"P=" + Bin() + "\\qvt_no_such_plugin.dll\" \"P=" + Plugin("tp_noentry") +
                            "\" \"P=" + Plugin("tp_badimport") + "\" N=qvtNoFolder\\qvt_missing.dll \"P=" +
                            Plugin("tp_where") + "\"");
  ExpectLines(output, {"ODS: Could not resolve MORVPluginMain in " + Plugin("tp_noentry"),
                       "ODS: qvtNoFolder\\qvt_missing.dll does not exist",
                       "loaded from " + Plugin("tp_where")});
  EXPECT_NE(output.find("ODS: Failed to load library " + Plugin("tp_badimport") + "\n"), std::string::npos)
      << output;
  // A full path that does not exist is passed over silently, unlike the relative entry, which must
  // be reported.
  EXPECT_EQ(output.find("qvt_no_such_plugin"), std::string::npos) << output;
  // A library whose imports cannot be satisfied must not get to run any of its code.
  EXPECT_EQ(output.find("bad import ran"), std::string::npos) << output;
}

// Each entry starts the library again, even one already loaded.
TEST(PluginLoading, TwoEntriesForOneLibraryRunItsEntryTwice) {
  std::string output = Host("\"P=" + Plugin("tp_where") + "\" \"P=" + Plugin("tp_where") + "\"");
  std::string line = "loaded from " + Plugin("tp_where") + "\n";
  size_t first = output.find(line);
  ASSERT_NE(first, std::string::npos) << output;
  // The second search starts behind the first match, so one line cannot be counted twice.
  EXPECT_NE(output.find(line, first + line.size()), std::string::npos) << output;
}

// A relative entry is looked for under the application's folder, then in
// "Libs" beside the executable, then beside the executable.
TEST(PluginLoading, RelativeEntriesAreSearchedInOrder) {
  const std::string bin = Bin(), sub = bin + "\\qvtPlugSub", libs = bin + "\\Libs";
  // Listed in search order. Only the first candidate keeps the entry's own folder; the other two
  // look for the bare file name.
  const std::string candidates[] = {sub + "\\qvt_where.dll", libs + "\\qvt_where.dll", bin + "\\qvt_where.dll"};
  // The folder may already belong to the build, so it is removed at the end only if this test
  // created it.
  bool libsExisted = GetFileAttributesA(libs.c_str()) != INVALID_FILE_ATTRIBUTES;
  CreateDirectoryA(sub.c_str(), nullptr);
  CreateDirectoryA(libs.c_str(), nullptr);
  // FALSE lets a copy left by an earlier run be overwritten.
  for (const std::string& c : candidates) ASSERT_TRUE(CopyFileA(Plugin("tp_where").c_str(), c.c_str(), FALSE));
  // All three copies exist at first. Each pass expects the earliest one left and then deletes it,
  // so the next pass has to find the following place; after three passes nothing is left and the
  // entry is reported as missing.
  for (const std::string& expected : candidates) {
    std::string output = Host("N=qvtPlugSub\\qvt_where.dll");
    EXPECT_NE(output.find("loaded from " + expected + "\n"), std::string::npos) << output;
    DeleteFileA(expected.c_str());
  }
  EXPECT_NE(Host("N=qvtPlugSub\\qvt_where.dll").find("ODS: qvtPlugSub\\qvt_where.dll does not exist"),
            std::string::npos);
  RemoveDirectoryA(sub.c_str());
  if (!libsExisted) RemoveDirectoryA(libs.c_str());
}

// Tests run side by side, so each writes a file of its own.
std::string NamesFile(const std::vector<const char*>& names) {
  // The process id separates test processes and the test name separates tests. A parameterized
  // name has a slash, which a file name cannot hold: "FollowsTheVariable/Zero" in process 1234
  // becomes "1234_FollowsTheVariable_Zero".
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string tag = std::to_string(GetCurrentProcessId()) + "_" + test->name();
  for (char& c : tag)
    if (c == '/') c = '_';
  std::string path = Bin() + "\\qvt_names_" + tag + ".txt";
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) ADD_FAILURE() << "cannot write " << path;
  // The failure is already recorded; the path is returned so that the caller's clean-up still
  // works.
  if (!file) return path;
  for (const char* name : names) std::fprintf(file, "%s\n", name);
  std::fclose(file);
  // Set once the file is closed, so the host reads complete contents. Deleting the file is left to
  // the caller.
  SetEnvironmentVariableA("QVT_NAMES", path.c_str());
  return path;
}

// One value of the logging variable and whether the host should then report the names it looks up.
struct LoggingCase {
  const char* name;
  const char* setting;  // null: unset
  bool logs;
};

class CompatibilityLogging : public testing::TestWithParam<LoggingCase> {};

TEST_P(CompatibilityLogging, FollowsTheVariable) {
  // The four names cover four outcomes: unresolved without any message, resolved, a compatibility
  // name, and an unknown one. Only the last two may ever be logged.
  std::string names = NamesFile({"PluginRegisterStructure", "RuntimeAddString", "getKeyboardObject", "NoSuchName"});
  // A null setting removes the variable, which is the "Unset" row.
  SetEnvironmentVariableA("QV_LOG_PLUGIN_COMPAT", GetParam().setting);
  std::string output = Host("\"P=" + Plugin("tp_resolveall") + "\"");
  // Removed again so that later tests in this process do not start their host with logging on.
  SetEnvironmentVariableA("QV_LOG_PLUGIN_COMPAT", nullptr);
  DeleteFileA(names.c_str());
  ExpectLines(output, {"PluginRegisterStructure=0", "RuntimeAddString=1", "NoSuchName=0"});
  bool compat = output.find("Plugin requested compatibility entrypoint: getKeyboardObject\n") != std::string::npos;
  bool missing = output.find("Plugin requested unavailable entrypoint: NoSuchName\n") != std::string::npos;
  // Comparing with the expected flag checks both directions: the message must appear for "1" and
  // stay away for the other settings.
  EXPECT_EQ(compat, GetParam().logs) << output;
  EXPECT_EQ(missing, GetParam().logs) << output;
  EXPECT_EQ(output.find("entrypoint: PluginRegisterStructure"), std::string::npos) << output;
  EXPECT_EQ(output.find("entrypoint: RuntimeAddString"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Settings, CompatibilityLogging,
                         testing::Values(LoggingCase{"Unset", nullptr, false},
                                         LoggingCase{"Zero", "0", false},
                                         LoggingCase{"NotANumber", "abc", false},
                                         LoggingCase{"One", "1", true}),
                         CaseName());

// Every name of the searchable tables, resolved by a plugin through the
// resolver it is given, gives what the tables hold.
TEST(PluginLoading, PluginsResolveEveryTableName) {
  std::vector<const char*> names;
  // Each table ends with a row whose name is null, which stops the inner loop.
  for (const EntryPointRecord* table : {PluginServiceTable, CompatibilityServiceTable})
    for (const EntryPointRecord* row = table; row->name; ++row) names.push_back(row->name);
  std::string namesFile = NamesFile(names);
  std::string output = Host("\"P=" + Plugin("tp_resolveall") + "\"");
  DeleteFileA(namesFile.c_str());
  size_t resolved = 0;
  for (const char* name : names) {
    // The resolver in this process supplies the expected answer, so a name that resolves to null
    // must print 0 in the plugin as well.
    std::string line = std::string(name) + "=" + (ResolvePluginEntryPoint(name) ? "1" : "0") + "\n";
    EXPECT_NE(output.find(line), std::string::npos) << line;
    resolved += ResolvePluginEntryPoint(name) != nullptr;
  }
  // Without this the test would pass even if both sides resolved nothing, since every line would
  // then agree on 0.
  EXPECT_GT(resolved, 50u);
}

}  // namespace

namespace {

// As compiled code calls them, through the library's exports.
TEST(PluginExports, LookupOfTheBlankNameAndEmptySlotTablesGiveNull) {
  // The return type is a 32-bit number because the entry's address comes back as one; 0 means not
  // found.
  auto lookup = Framework::Export<uint32_t (*)(StringRecord*)>("RuntimeLookupPluginEntrypoint");
  auto allocate = Framework::Export<void** (*)(uint32_t)>("RuntimeAllocatePluginEntrypointsTable");
  ASSERT_NE(lookup, nullptr);
  ASSERT_NE(allocate, nullptr);
  // Created before the calls, so that it catches every assertion they report.
  AssertionWatcher watcher;
  // A lone underscore and a table of no slots are legal requests: both give null and no assertion.
  EXPECT_EQ(lookup(MORVstring("_", kEncodingASCII).Record()), 0u);
  EXPECT_EQ(allocate(0), nullptr);
  EXPECT_TRUE(watcher.Reports().empty());
  EXPECT_EQ(lookup(nullptr), 0u);
  // There were no reports before the null lookup, so this one must come from it.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("can't find plugin method "), std::string::npos);
}

}  // namespace
