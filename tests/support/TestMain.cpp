#include <gtest/gtest.h>

#include <windows.h>

#include "app/timers/WinTimer.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Timers, periodic tasks and the poll timer run on the window that
  // MainExport makes for an application.
  CreateTimerWindow(GetModuleHandleW(nullptr));
  return RUN_ALL_TESTS();
}
