#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "core/timers/WinTimer.h"
#include "support/DesktopState.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Timers, periodic tasks and the poll timer run on the window that
  // MainExport makes for an application.
  CreateTimerWindow(GetModuleHandleW(nullptr));
  if (std::getenv("QV_TEST_DESKTOP_INPUT"))
    testing::UnitTest::GetInstance()->listeners().Append(new DesktopStateListener);
  return RUN_ALL_TESTS();
}
