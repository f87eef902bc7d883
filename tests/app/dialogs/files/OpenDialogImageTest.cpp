#include <gtest/gtest.h>

#include "ImageRunner.h"
#include "support/TestFolder.h"

namespace {

// A packed application asks for a file with GetOpenFolderItem; the host's
// dialog watcher types the path into the system's open dialog and confirms.
TEST(OpenDialogImage, GetOpenFolderItemGivesTheFileTypedIntoTheDialog) {
  TestFolder folder;
  folder.Write(L"chosen.txt", "c");
  RunOptions options;
  options.watchdogMilliseconds = 30000;
  options.environment = {{"QVTEST_FILENAME", folder.Utf8(L"chosen.txt")}};
  ImageRun run = RunImage("qvt_open_dialog", "", options);
  EXPECT_EQ(run.output, "[dialog] Open: \nchosen " + folder.Utf8(L"chosen.txt") + "\nClose\n");
  EXPECT_EQ(run.exitCode, 1u) << run.output;
}

}  // namespace
