#include <gtest/gtest.h>

#include "ImageRunner.h"

namespace {

// A packed application keeps a text file through FolderItem and the text
// streams, and its plugin reaches folder items through the entry points.
TEST(FolderItemApplication, KeepsATextFileAndItsPluginFindsPaths) {
  ImageRun run = RunImage("qvt_folder_roundtrip");
  EXPECT_EQ(run.output,
            "plugin: C:\\windows\\system32\\\n"
            "folder made\n"
            "read alpha\n"
            "read beta gamma\n"
            "read delta\n"
            "removed\n"
            "Close\n");
  EXPECT_EQ(run.exitCode, 3u * 10 + 5 + 10 + 5) << run.output;
}

}  // namespace
