#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ImageRunner.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"

namespace {

using Log = std::vector<std::string>;

constexpr ImageTolerance kShotTolerance = {48, 60};

struct Screenshot {
  uint32_t processId = 0;
  std::atomic<bool> stop{false};
  ScreenRead screen;
};

HWND ReadyWindowOf(uint32_t processId) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"QVWindow", L"Ready"));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The window's client area once the program calls itself ready and the
// screen shows it like its reference.
void TakeScreenshot(Screenshot* shot) {
  while (!shot->stop) {
    if (HWND window = ReadyWindowOf(shot->processId)) {
      AwaitPainted(window);
      RECT area{};
      GetClientRect(window, &area);
      MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
      shot->screen = AwaitScreenLike("listbox", "features_end", area, kShotTolerance);
      return;
    }
    Sleep(20);
  }
}

// Real clicks, keys and a drag reach the front window: runs in the serial entry.
TEST(ListboxDesktop, OpensAFolderSortsByItsHeaderEditsACellAndDragsARow) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  StartedImage program("qvt_listbox_features");
  Screenshot shot;
  shot.processId = program.ProcessId();
  ASSERT_NE(shot.processId, 0u);
  std::thread watcher(TakeScreenshot, &shot);
  ImageRun run = program.Finish();
  shot.stop = true;
  watcher.join();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {
      "HeaderPressed 0",  // the sorted column pressed at opening
      "rows", "  cherry", "  Fruit", "  apple",
      "ExpandRow 1",
      "rows", "  cherry", "  Fruit", "    pear", "    fig", "  apple",
      "HeaderPressed 0", "SortColumn 0",  // descending now, children sorted under their folder
      "rows", "  Fruit", "    pear", "    fig", "  cherry", "  apple",
      "Change 4", "  note yellow",  // the first click selects
      "Change 4", "  note yellow",  // the later one opens the editor
      "CellAction 4", "  text ok",  // Return commits
      "Change 4", "  note ok",      // and selects the row again
      "rows", "  Fruit", "    pear", "    fig", "  cherry", "  apple",
      "DragReorderRows 0", "  parent -1",
      "Change 4", "  note ok",
      "rows", "  Fruit", "    pear", "    fig", "  cherry", "  apple",
      "window Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
  ASSERT_GT(shot.screen.image.width, 0) << "the window never became ready";
  EXPECT_TRUE(MatchesReferenceImage("listbox", "features_end", shot.screen.image, kShotTolerance)) << shot.screen;
}

}  // namespace
