#include <gtest/gtest.h>

#include "ImageRunner.h"

namespace {

// The packed program binds its classes at start-up, round-trips a Dictionary
// through JSON in the DLL and exits with the sum of what it read back.
TEST(JsonProgram, WritesAndReadsADictionaryThroughTheDll) {
  ImageRun run = RunImage("qvt_pelm_json");
  EXPECT_EQ(run.exitCode, 42u) << run.output;
  EXPECT_EQ(run.output, "json {\"Height\":2,\"width\":40}\nentries 2\nsum 42\n");
}

}  // namespace
