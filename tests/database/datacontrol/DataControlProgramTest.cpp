#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

// The program's window of that title, or null after 20 seconds.
HWND AwaitWindow(const wchar_t* title, DWORD process) {
  for (int i = 0; i < 200; ++i) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, title))) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == process) return window;
    }
    Sleep(100);
  }
  return nullptr;
}

struct WantedChild {
  const wchar_t* className;
  int32_t width, height;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM data) {
  auto* wanted = reinterpret_cast<WantedChild*>(data);
  wchar_t name[64] = L"";
  GetClassNameW(child, name, 64);
  RECT client = {};
  GetClientRect(child, &client);
  if (std::wstring(name) != wanted->className || client.right != wanted->width || client.bottom != wanted->height)
    return TRUE;
  wanted->found = child;
  return FALSE;
}

// The first child window of that class and client size, awaited for 20 seconds.
HWND AwaitChild(HWND parent, const wchar_t* className, int32_t width, int32_t height) {
  WantedChild wanted = {className, width, height, nullptr};
  for (int i = 0; i < 200 && !wanted.found; ++i) {
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&wanted));
    if (!wanted.found) Sleep(100);
  }
  return wanted.found;
}

void PointerTo(HWND pane, int32_t x) {
  POINT point = {x, 10};
  ClientToScreen(pane, &point);
  SetCursorPos(point.x, point.y);
  Sleep(150);
}

void Button(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
  Sleep(150);
}

// A press at one place of the pane and a release at another, as the user
// makes them: the loop follows the real button, so posted messages would not
// do.
void Click(HWND pane, int32_t downX, int32_t upX) {
  PointerTo(pane, downX);
  Button(MOUSEEVENTF_LEFTDOWN);
  PointerTo(pane, upX);
  Button(MOUSEEVENTF_LEFTUP);
}

// The navigator is 200 by 20, so its buttons are 20 wide: previous at 20 to
// 40, next at 160 to 180 of the pane. The pointer really moves, so this runs
// alone.
TEST(DataControlDesktop, TheNavigatorMovesOnAClickOnALiveButtonAndABoundButtonPerformsTheAction) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  StartedImage program("qvt_database_data_control");
  HWND window = AwaitWindow(L"People", program.ProcessId());
  ASSERT_NE(window, nullptr) << program.Finish().output;
  HWND navigator = AwaitChild(window, L"QV_Pane", 200, 20);
  HWND button = AwaitChild(window, L"Button", 100, 26);
  ASSERT_TRUE(navigator && button) << program.Finish().output;
  Click(navigator, 25, 25);    // previous: dead on the first row
  Click(navigator, 165, 165);  // next
  Click(navigator, 165, 100);  // next, released off the button
  Click(navigator, 165, 170);  // next, which the program's MoveNext answers true
  PostMessageW(button, BM_CLICK, 0, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ImageRun run = program.Finish();
  DeleteFileW(L"qvt_database_data_control.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {"Reposition 1", "rows 3",   "row 1",         "ready", "MoveNext",
                                             "Reposition 2", "MoveNext", "Action, row 0", "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
