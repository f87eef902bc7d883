#pragma once
#include <gtest/gtest.h>

// For the test entries that run alone with real input: each test starts with
// no key or button held, and a failing one prints what the desktop showed
// (front window, pointer, held keys and the visible windows top first), which
// tells a window in the way from a fault of the program.
class DesktopStateListener : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;
};

// The front window, the pointer and the window under it, the held keys and
// the visible windows top first, on standard output.
void PrintDesktop();
