/*
 * Calls the assertion functions with failing conditions and compares two outputs: the text
 * captured from stderr and the reports held by an AssertionWatcher. The path table goes through
 * ReportOnStderr, while the box and macro tests read the watcher, which is set up before the
 * failing call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Assert.h"
#include "support/AssertionWatcher.h"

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
  const char* file;
  const char* shown;
};

class AssertPath : public testing::TestWithParam<PathCase> {};

TEST_P(AssertPath, IsShownWithoutFourParentSteps) {
  // The empty message still leaves its own line break, hence the two at the end.
  std::string expected = std::string(kHead) + GetParam().shown + ": 42\nFailure Condition: defn\n\n";
  EXPECT_EQ(ReportOnStderr(GetParam().file, ""), expected);
}

// Four leading steps are dropped only when something follows them: the bare prefix and a path with
// three steps stay whole.
INSTANTIATE_TEST_SUITE_P(
    Table, AssertPath,
    testing::Values(PathCase{"..\\..\\..\\..\\Common\\objects.cpp", "Common\\objects.cpp"},
                    PathCase{"..\\..\\..\\..\\", "..\\..\\..\\..\\"},
                    PathCase{"..\\..\\..\\Common\\objects", "..\\..\\..\\Common\\objects"},
                    PathCase{"C:\\src\\objects.cpp", "C:\\src\\objects.cpp"}));

TEST(Assert, BoxShowsTheReportAndOkContinues) {
  AssertionWatcher watcher;
  AssertFailed("src\\x.cpp", 7, "index != -1", "first", "");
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
  // The check that held adds no report, so index 0 belongs to value == 4.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: value == 4"), std::string::npos);
}

}  // namespace
