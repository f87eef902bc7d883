#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ImageRunner.h"

// A program that leaves a framework class out runs to its end: start-up
// reports the class once, by name, and the application goes on without it.
namespace {

using Log = std::vector<std::string>;

struct MissingCase {
  const char* name;
  const char* image;
  const char* report;
  Log log;
};
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

// The program's own lines, without the lines of the framework's reports.
Log ProgramLines(const std::string& output, int* reports, const std::string& report) {
  Log lines;
  bool inReport = false;
  for (const std::string& line : OutputLines(output)) {
    if (line == "Runtime Error") inReport = true;
    if (!inReport) lines.push_back(line);
    if (inReport && line.rfind("The program defines no class", 0) == 0) {
      *reports += line == report;
      inReport = false;
    }
  }
  return lines;
}

class MissingClassImage : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingClassImage, ReportsTheClassOnceAndGoesOn) {
  const MissingCase& c = GetParam();
  RunOptions options;
  options.watchdogMilliseconds = 30000;
  ImageRun run = RunImage(c.image, "", options);
  int reports = 0;
  EXPECT_EQ(ProgramLines(run.output, &reports, c.report), c.log) << run.output;
  EXPECT_EQ(reports, 1) << run.output;
  EXPECT_EQ(run.exitCode, 0u) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, MissingClassImage,
    testing::Values(
        MissingCase{"WithoutScreen", "qvt_app_without_screen", "The program defines no class Screen",
                    {"Open", "MDIWindow", "screens 1", "nil", "nil", "window off the corner", "Action", "Close"}},
        MissingCase{"WithoutMdiWindow", "qvt_app_without_mdi_window", "The program defines no class MDIWindow",
                    {"Open", "nil", "screens 1", "Screen", "Screen", "window off the corner", "Action", "Close"}}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

}  // namespace
