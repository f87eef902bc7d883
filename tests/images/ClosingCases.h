#pragma once
// The cases of a packed program whose handlers close their window from real
// input (tests/images/ClosingProgram.h): each names the handler the program
// closes from and the log it must print. The entries that run them do so
// under Wine's heap checks, which report reads of freed blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace closing {

using Log = std::vector<std::string>;

struct ClosingCase {
  const char* name;
  Log expected;
};

// Runs the image with the case and checks that it ended cleanly with the
// case's log and no heap report.
inline void ExpectClosedCleanly(const char* image, const ClosingCase& closing) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  RunOptions options;
  options.environment = {{"QVT_CLOSING", closing.name}};
  ImageRun run = RunImage(image, "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), closing.expected) << run.output;
  EXPECT_EQ(run.output.find(":heap:"), std::string::npos) << run.output;
}

// The lines, then more.
inline Log Then(Log lines, std::initializer_list<const char*> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The case's name without its dashes.
inline std::string CaseName(const testing::TestParamInfo<ClosingCase>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (*c != '-') name += *c;
  return name;
}

}  // namespace closing
