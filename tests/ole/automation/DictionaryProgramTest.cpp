#include <gtest/gtest.h>

#include "ImageRunner.h"

namespace {

// The packed program adds two entries to a scripting Dictionary through the
// DLL and exits with the sum of the items it reads back.
TEST(DictionaryProgram, DrivesTheServerThroughTheDll) {
  ImageRun run = RunImage("qvt_ole_dictionary");
  EXPECT_EQ(run.exitCode, 42u) << run.output;
  EXPECT_EQ(run.output, "type IDictionary\ncount 2\nsum 42\n");
}

}  // namespace
