/*
 * Checks the text of a failed assertion and what follows the answer to its message box.
 * AssertionWatcher collects the reports and gives the answers, so it must exist before an
 * assertion fails. The report on stderr and the one in the box are worded differently and are
 * tested apart. Cancel ends the process, so that case runs in a second copy of this test program,
 * whose exit code and output the parent examines.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/exceptions/Assert.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

std::string ReportOnStderr(const char* file, const char* message) {
  AssertionWatcher watcher;
  testing::internal::CaptureStderr();
  AssertFailed(file, 42, "defn", message, "");
  return testing::internal::GetCapturedStderr();
}

const char kHead[] =
    "Runtime Error\nPlease report what caused this error along with the information below.\n";

struct PathCase {
  const char* name;
  const char* file;
  const char* shown;
};

class AssertPath : public testing::TestWithParam<PathCase> {};

TEST_P(AssertPath, IsShownWithoutFourParentSteps) {
  // The message is empty here, but its line is still written, which accounts for the second line
  // break at the end.
  std::string expected = std::string(kHead) + GetParam().shown + ": 42\nFailure Condition: defn\n\n";
  EXPECT_EQ(ReportOnStderr(GetParam().file, ""), expected);
}

// Four leading parent steps are dropped only when something follows them: the first path becomes
// Common\objects.cpp, while a path of nothing but the four steps is shown whole. Three steps are
// too few and stay.
INSTANTIATE_TEST_SUITE_P(
    Table, AssertPath,
    testing::Values(PathCase{"FourParentStepsDropped", "..\\..\\..\\..\\Common\\objects.cpp",
                             "Common\\objects.cpp"},
                    PathCase{"OnlyParentSteps", "..\\..\\..\\..\\", "..\\..\\..\\..\\"},
                    PathCase{"ThreeParentStepsKept", "..\\..\\..\\Common\\objects",
                             "..\\..\\..\\Common\\objects"},
                    PathCase{"AbsolutePathKept", "C:\\src\\objects.cpp", "C:\\src\\objects.cpp"}),
    CaseName());

TEST(Assert, BoxShowsTheReportAndOkContinues) {
  AssertionWatcher watcher;
  AssertFailed("src\\x.cpp", 7, "index != -1", "first", "");
  // That this second report arrives at all shows that OK let the program go on after the first.
  AssertFailedFormat("src\\x.cpp", 8, "false", "", "Unknown tagged ptr %i", 5);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0],
            "Runtime Error\nPress OK to Continue\nPress Cancel to Quit.\n\nPlease report what "
            "caused this error\nalong with the information below.\n\nsrc\\x.cpp: 7\nFailure "
            "Condition: index != -1\nfirst");
  EXPECT_NE(reports[1].find("Unknown tagged ptr 5"), std::string::npos);
}

TEST(Assert, CheckMacroEvaluatesToTheCondition) {
  AssertionWatcher watcher;
  int value = 3;
  EXPECT_TRUE(QV_CHECK(value == 3));
  EXPECT_FALSE(QV_CHECK(value == 4));
  // Only the failed check reports, and its text quotes the condition as written in the source.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: value == 4"), std::string::npos);
}

// Runs in a child process of its own, started by the test below.
TEST(AssertChild, DISABLED_CancelOnTheFirstOfTwo) {
  // The DISABLED_ prefix keeps this test out of a normal run, which the Cancel answer would end.
  AssertionWatcher watcher(AssertionWatcher::Answer::Cancel);
  AssertFailed("a.cpp", 1, "first", "", "");
  AssertFailed("a.cpp", 2, "second", "", "");
}

std::wstring TemporaryFile() {
  wchar_t folder[MAX_PATH], file[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // With 0 as its number, GetTempFileNameW also creates the file, so the caller has to delete it.
  GetTempFileNameW(folder, L"qva", 0, file);
  return file;
}

// Returns the exit code and what the child wrote to its standard streams.
DWORD RunChildTest(const char* filter, std::string* output) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  // The path is quoted because it may contain spaces, and the extra flag is needed for the child
  // to run a disabled test.
  std::wstring command = std::wstring(L"\"") + exe + L"\" --gtest_also_run_disabled_tests " +
                         L"--gtest_filter=" + std::wstring(filter, filter + strlen(filter));
  std::wstring path = TemporaryFile();
  // The handle must be inheritable, and CreateProcessW must be told to pass handles on; without
  // both, the child could not write to the file.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inherit, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = out;
  PROCESS_INFORMATION process{};
  // Stays in place if the child cannot be started, so that failure is not mistaken for the
  // expected code 3.
  DWORD code = 0xFFFFFFFF;
  // CreateProcessW may write to the command line, so it gets the string's own writable buffer.
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process)) {
    // Waits two minutes at most. A child still running then yields STILL_ACTIVE, 259, which fails
    // the comparison with 3.
    WaitForSingleObject(process.hProcess, 120000);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(out);
  std::ifstream file(path.c_str(), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  *output = text.str();
  // The stream has to be closed first, as Windows would refuse to delete the file while it is
  // open.
  file.close();
  DeleteFileW(path.c_str());
  return code;
}

TEST(Assert, CancelEndsTheProcessAtOnceWithANonZeroCode) {
  std::string output;
  EXPECT_EQ(RunChildTest("AssertChild.DISABLED_CancelOnTheFirstOfTwo", &output), 3u);
  EXPECT_NE(output.find("Failure Condition: first"), std::string::npos) << output;
  EXPECT_EQ(output.find("Failure Condition: second"), std::string::npos) << output;
  // A line with OK would mean that the child's test ran to its end instead of stopping at the
  // first assertion.
  EXPECT_EQ(output.find("[       OK ]"), std::string::npos) << output;
}

}  // namespace
