#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "core/timers/WinTimer.h"
#include "support/DesktopState.h"
#include "support/ProcessWatch.h"
#include "support/ThreadStarts.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  EndChildProcessesWithThisOne();
  ProcessWatch::Start();
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessWatch);
  // Timers, periodic tasks and the poll timer run on the window that
  // MainExport makes for an application.
  CreateTimerWindow(GetModuleHandleW(nullptr));
  if (std::getenv("QV_TEST_DESKTOP_INPUT"))
    testing::UnitTest::GetInstance()->listeners().Append(new DesktopStateListener);
  int result = RUN_ALL_TESTS();
  AwaitThreadStarts(kThreadStartLimitMs);
  ProcessWatch::Stop();
  return result;
}
