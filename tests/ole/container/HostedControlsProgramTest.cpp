#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

// The program's own lines, and the control lines it should cause: what the
// players were told and what the test control's event got back.
std::vector<std::string> Story(const std::vector<std::string>& lines, std::string* movieFile) {
  std::vector<std::string> story;
  for (const std::string& line : lines) {
    if (line.rfind("control: url ", 0) == 0 && line.find("http://") == std::string::npos) {
      *movieFile = line.substr(13);
      story.push_back("control: url <the resource's file>");
    } else if (line.rfind("control: ", 0) != 0 || line.rfind("control: url", 0) == 0 ||
               line.rfind("control: Changed", 0) == 0 || line == "control: Controls.Stop") {
      story.push_back(line);
    }
  }
  return story;
}

// A posted click on the hosted control fires its event with its arguments,
// the handler's value goes back by reference; the movie resource plays from
// a temporary file that is gone once the program has ended.
TEST(HostedControlsProgram, EventsArgumentsPlayAndStop) {
  ImageRun run = RunImage("qvt_ole_hosted");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  std::string movieFile;
  const std::vector<std::string> expected = {
      "resource movie",
      "control: url <the resource's file>",
      "Play",
      "clicking the control",
      "EventTriggered Changed",
      "arguments 3",
      "argument 5",
      "argument click",
      "argument 1",
      "control: Changed answered 0 counter 42",
      "URL movie",
      "control: url http://localhost/clip.wmv",
      "Play",
      "control: Controls.Stop",
      "Stop",
      "Close",
  };
  EXPECT_EQ(Story(OutputLines(run.output), &movieFile), expected) << run.output;
  ASSERT_FALSE(movieFile.empty());
  EXPECT_EQ(movieFile.substr(movieFile.size() - 4), ".avi");
  EXPECT_EQ(GetFileAttributesA(movieFile.c_str()), INVALID_FILE_ATTRIBUTES) << movieFile;
}

}  // namespace
