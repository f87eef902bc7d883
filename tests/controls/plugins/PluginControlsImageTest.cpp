#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// The plugin's lines and the program's steps, without what the plugin says
// when it registers.
Log CallsAndSteps(const std::string& output) {
  Log lines;
  for (const std::string& line : OutputLines(output))
    if (line.rfind("resolved ", 0) != 0 && line.find(" data offset ") == std::string::npos &&
        line.find(" is event ") == std::string::npos)
      lines.push_back(line);
  return lines;
}

// The pressed controls are asked for the focus, the version-7 dial never,
// although the program gives it the focus first.
TEST(PluginControlsImage, TheTestPluginsCallbacksRunAsTheProgramDrivesItsControls) {
  ImageRun run = RunImage("qvt_controls_plugin_controls");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {
      "control 1 constructor",
      "control 2 constructor",
      "control 3 constructor",
      "control 1 open",
      "control 2 open",
      "control 3 open",
      "press the gauge at 5,6 of its own",
      "control 1 mouseDown 25,26 0",
      "control 1 enabled 1, has a window 1",
      "control 1 mouseUp",
      "control 1 mouseMove 27,28",
      "press the subclass's control",
      "control 2 mouseDown 81,21 0",
      "control 2 enabled 1, has a window 1",
      "control 2 mouseUp",
      "focus both",
      "disable, hide and move the dial",
      "control 3 stateChanged 2",
      "control 3 stateChanged 4",
      "control 3 stateChanged 8",
      "close the window",
      "control 3 close, idle ran 1",
      "control 2 close, idle ran 1",
      "control 1 close, idle ran 1",
      "let the controls go",
      "control 1 destructor, idle after close 0, asked for the focus 1",
      "control 2 destructor, idle after close 0, asked for the focus 1",
      "control 3 destructor, idle after close 0, asked for the focus 0",
  };
  EXPECT_EQ(CallsAndSteps(run.output), expected) << run.output;
}

// Real keys reach the front window: runs in the serial entry. Alt+G gives
// the gauge the focus, so the next key's character reaches it;
// the second Alt+G comes when the control that registered it is gone, and
// nothing may answer it.
TEST(ControlsDesktopPluginAccelerator, PressesTheControlUntilTheControlIsGone) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real keys: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_plugin_accelerator");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {
      "control 1 constructor",
      "control 2 constructor",
      "control 3 constructor",
      "control 1 open",
      "control 2 open",
      "control 3 open",
      "Alt+G",
      "control 1 mouseDown 0,0 0",
      "control 1 enabled 1, has a window 1",
      "x, the gauge having the focus",
      "control 1 keyDown 120 0 0",
      "close the window and let the controls go",
      "control 3 close, idle ran 1",
      "control 2 close, idle ran 1",
      "control 1 close, idle ran 1",
      "control 1 destructor, idle after close 0, asked for the focus 1",
      "control 2 destructor, idle after close 0, asked for the focus 1",
      "control 3 destructor, idle after close 0, asked for the focus 0",
      "Alt+G again",
  };
  EXPECT_EQ(CallsAndSteps(run.output), expected) << run.output;
}

}  // namespace
