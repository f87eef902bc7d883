#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Runs a program of the test folder (a packed image, or a tool with its
// arguments; `name` may lead through a subfolder) in the program's own
// folder, with its "Runtime Error" boxes answered OK and its other dialogs
// answered and printed, and gives its exit code and everything it wrote to
// standard output and standard error (line ends as "\n"). A run that takes
// longer than the watchdog's time is ended: its exit code is then
// kWatchdogExitCode and the output so far ends with a line that says so.
struct ImageRun {
  uint32_t exitCode = 0;
  std::string output;
};

struct RunOptions {
  uint32_t watchdogMilliseconds = 60000;
  // Variables set for the program only.
  std::vector<std::pair<std::string, std::string>> environment;
};

constexpr uint32_t kWatchdogExitCode = 0xDEAD;

// How long a program may take to show its window on a loaded machine.
constexpr uint32_t kProgramWindowMilliseconds = 30000;

ImageRun RunImage(const std::string& name, const std::string& arguments = "",
                  const RunOptions& options = {});

// The output's lines without the empty ones: a run's log as a table to compare.
std::vector<std::string> OutputLines(const std::string& output);

// The same program, started as RunImage starts it, running while the caller
// goes on (a peer it talks to, say); the watchdog counts from the start.
class StartedImage {
 public:
  StartedImage(const std::string& name, const std::string& arguments = "", const RunOptions& options = {});
  // Ends a program that is still running.
  ~StartedImage();
  StartedImage(const StartedImage&) = delete;
  StartedImage& operator=(const StartedImage&) = delete;

  // Waits for the end and gives what RunImage gives.
  ImageRun Finish();
  // Waits until the program has written `text`, at most `milliseconds`;
  // false when it ended or the time ran out first.
  bool AwaitOutput(const std::string& text, uint32_t milliseconds);
  // Waits until the program shows a top-level window with that title (and
  // that class, unless null), delivering this thread's messages meanwhile;
  // null when none showed within `milliseconds`. Windows of other processes,
  // a test's beside this one or a program left over, never count.
  HWND AwaitWindow(const wchar_t* title, const wchar_t* className = nullptr,
                   uint32_t milliseconds = kProgramWindowMilliseconds);
  // The program's process (0 when it could not be started), to tell its
  // windows from those of tests running beside it.
  uint32_t ProcessId() const;

 private:
  struct State;
  State* state_;
};
