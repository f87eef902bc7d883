/*
 * Checks how a log message becomes an event: its type, its text and the source name it is
 * registered under. The fixture swaps the log's three system calls for recorders, so that a call
 * to Log ends up as an entry in gEvents. The registry is the real one, and because the log picks
 * its source by the keys it finds there, the application's own key is removed before and after
 * each test.
 */
#include "files/system/SystemEventLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/ObjectGlue.h"
#include "debugger/DebuggerLink.h"
#include "debugger/DebuggerUserMessage.h"
#include "files/system/SystemExports.h"

// Wine keeps no event log (its calls are stubs that answer success), so the
// source and event type are seen through the calls the log makes.
namespace {

struct Event {
  std::wstring source;
  WORD type;
  DWORD id;
  std::wstring text;
};
std::vector<Event> gEvents;
std::wstring gSource;
int32_t gDebuggerLevel = 0;

void SeeDebugger(int32_t level, const MORVstring&) { gDebuggerLevel = level; }

HANDLE WINAPI Register(LPCWSTR, LPCWSTR source) {
  // Reporting receives only the handle, so the name is remembered here for the Report call that
  // follows.
  gSource = source;
  // RegisterEventSource returns null on failure, so a non-null value lets the log go on to report.
  return reinterpret_cast<HANDLE>(1);
}
BOOL WINAPI Report(HANDLE, WORD type, WORD, DWORD id, PSID, WORD count, DWORD, LPCWSTR* texts, LPVOID) {
  // The text is copied into a wstring, as the caller's pointer need not outlive the call.
  gEvents.push_back({gSource, type, id, count ? texts[0] : L""});
  return TRUE;
}
BOOL WINAPI Deregister(HANDLE) { return TRUE; }
const EventLogCalls kSeen = {Register, Report, Deregister};

constexpr char kApplicationLog[] = "SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application";

class SystemEventLog : public testing::Test {
 protected:
  void SetUp() override {
    static bool made = false;
    if (!made) {
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = "FolderItem";
      cls->size = sizeof(RuntimeObject);
      // Follows the creation of the FolderItem class and, like it, runs once for the process.
      BindGlueDeclarations();
      made = true;
    }
    // A key left by an interrupted run would make the first event of a test use the application's
    // own source.
    RemoveOwnSource();
    SetEventLogCalls(&kSeen);
    gEvents.clear();
  }
  void TearDown() override {
    SetEventLogCalls(nullptr);
    RemoveOwnSource();
  }
  static void RemoveOwnSource() {
    // The result is ignored because the key is often absent. The key's name must match the test
    // executable's name without ".exe".
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(kApplicationLog) + "\\files_tests").c_str());
  }
  static void Log(int32_t level, const char* text) {
    MORVstring message(text, kEncodingUTF8);
    SystemLogger(nullptr, level, message.Record());
  }
};

TEST_F(SystemEventLog, LevelsGiveTheirEventTypes) {
  const struct {
    int32_t level;
    WORD type;
  } cases[] = {{1000, 1}, {1003, 1}, {1004, 2}, {1005, 4}, {1007, 4}, {1008, 0}, {1009, 4}, {0, 4}};
  for (const auto& c : cases) EXPECT_EQ(EventTypeOfLevel(c.level), c.type) << c.level;
  DebuggerSetUserMessageSender(SeeDebugger);
  DebuggerSetLinkActive(true);
  Log(1004, "careful");
  // The link and the sender are undone before the assertions, since a failing ASSERT leaves the
  // test at once and would keep them set for later tests.
  DebuggerSetLinkActive(false);
  DebuggerSetUserMessageSender(nullptr);
  EXPECT_EQ(gDebuggerLevel, 1004);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].type, EVENTLOG_WARNING_TYPE);
  EXPECT_EQ(gEvents[0].id, 0xC00003E8u);
  EXPECT_EQ(gEvents[0].text, L"careful");
  // A null message records no event, so the count stays at one.
  SystemLogger(nullptr, 1004, nullptr);
  EXPECT_EQ(gEvents.size(), 1u);
}

TEST_F(SystemEventLog, SourcesAreTheExecutablesNameWithoutItsExtension) {
  const struct {
    const char* name;
    const char* source;
  } cases[] = {{"files_tests.exe", "files_tests"}, {"tool.data", "tool.data"}, {"ab", "ab"},
               {".exe", ""},                       {"app.e", "app.e"}};
  for (const auto& c : cases) {
    MORVstring source = EventSourceName(MORVstring(c.name, kEncodingUTF8));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(source.DataPtr()), source.ByteLength()), c.source);
  }
}

// Wine's prefix has no "Userenv" source to copy: the first event goes out as
// "Userenv" and leaves the application's empty key, which later events use.
TEST_F(SystemEventLog, UserenvFirstThenTheApplicationsOwnSource) {
  HKEY log;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kApplicationLog, 0, KEY_READ, &log) != ERROR_SUCCESS)
    GTEST_SKIP() << "the prefix has no application event log key";
  HKEY userenv;
  // Decides the expected first source: with a "Userenv" key to copy, even the first event goes out
  // under the application's own name.
  bool hasUserenv = RegOpenKeyExA(log, "Userenv", 0, KEY_READ, &userenv) == ERROR_SUCCESS;
  if (hasUserenv) RegCloseKey(userenv);
  RegCloseKey(log);
  Log(1006, "first");
  Log(1006, "second");
  ASSERT_EQ(gEvents.size(), 2u);
  EXPECT_EQ(gEvents[0].source, hasUserenv ? L"files_tests" : L"Userenv");
  EXPECT_EQ(gEvents[1].source, L"files_tests");
}

}  // namespace
