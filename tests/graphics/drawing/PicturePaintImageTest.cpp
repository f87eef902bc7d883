#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/ReferenceImage.h"

namespace {

// The canvas pane of the program's window "Pictures", once both are shown.
HWND CanvasOf(uint32_t processId) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"QVWindow", L"Pictures"));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    HWND canvas = owner == processId && IsWindowVisible(window) ? FindWindowExW(window, nullptr, L"QV_CanvasPane", nullptr)
                                                               : nullptr;
    if (canvas) return canvas;
  }
  return nullptr;
}

// The screen is read, so this runs alone (its discovered copy skips).
TEST(GraphicsDesktop, ACanvasPaintDrawsAMaskedPictureShapesTextAndAClip) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  StartedImage program("qvt_picture_paint");
  HWND canvas = nullptr;
  for (int tries = 0; tries < 500 && !(canvas = CanvasOf(program.ProcessId())); ++tries) Sleep(20);
  ASSERT_NE(canvas, nullptr);
  SetForegroundWindow(GetAncestor(canvas, GA_ROOT));
  Sleep(1000);
  RECT area;
  GetWindowRect(canvas, &area);
  PixelImage image = ImageOfScreen(area);
  ImageRun run = program.Finish();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output),
            (std::vector<std::string>{"Paint", "canvas width 200", "clip width 30", "clip height 30", "Close"}))
      << run.output;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "canvas_paint", image, {24, 30}));
}

}  // namespace
