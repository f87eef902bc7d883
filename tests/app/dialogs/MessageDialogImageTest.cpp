#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

// A packed program shows a MessageDialog from Open; the host's watcher
// prints it and presses the named button (or the default one), and the
// program's exit code is the index of the button object the dialog answered.
TEST(MessageDialogImage, TheAnswerFollowsThePressedButton) {
  const struct {
    const char* press;
    uint32_t exitCode;
  } cases[] = {{"Don't Save", 2}, {"Cancel", 0}, {nullptr, 1}};
  for (const auto& c : cases) {
    RunOptions options;
    options.watchdogMilliseconds = 30000;
    if (c.press) options.environment = {{"QVTEST_PRESS", c.press}};
    ImageRun run = RunImage("qvt_app_message_dialog", "", options);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_EQ(OutputLines(run.output), (std::vector<std::string>{"[dialog] Closing: Save the changes?",
                                                           "answer " + std::to_string(c.exitCode), "Close"}))
        << run.output;
  }
}

}  // namespace
