#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

// What a test process prints when it cannot finish normally, so that a run's
// log alone tells the cause: a crash prints the running test, the fault and
// the frames under it; a process still running close to its entry's time
// limit (QV_TEST_TIMEOUT seconds, set for every ctest entry) prints the
// running test, where its main thread stands and the desktop, then ends
// itself with kHungExitCode before ctest would kill it silently.
constexpr unsigned kHungExitCode = 98;

class ProcessWatch : public testing::EmptyTestEventListener {
 public:
  // Installs the crash report and starts the deadline watch; call once from
  // main before the tests run.
  static void Start();
  // Ends the deadline watch once the tests and the wait for starting threads
  // (support/ThreadStarts.h) are over, so no report cuts into the exit.
  static void Stop();

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;
};

// Every process this one starts (packed programs, peers, tools) joins a job
// that ends when this process ends, however it ends: a crashed or
// self-terminated test leaves no program of its own on the desktop. A child
// started with CREATE_BREAKAWAY_FROM_JOB leaves it.
void EndChildProcessesWithThisOne();

// Sets `where` to "module+0xoffset" of a code address, or to the bare address
// outside every module, and answers whether a module holds it.
bool InModule(DWORD address, std::string* where);
