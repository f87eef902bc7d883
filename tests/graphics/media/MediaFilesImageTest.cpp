#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaTestSupport.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"
#include "support/TestFolder.h"

namespace {

// The canvas's screen rectangle: the window's only canvas pane.
RECT CanvasOnScreen(HWND window) {
  HWND canvas = FindWindowExW(window, nullptr, L"QV_CanvasPane", nullptr);
  RECT area = {};
  if (canvas) GetWindowRect(canvas, &area);
  return area;
}

// The canvas once the window has painted and the screen shows it like its
// reference.
ScreenRead AwaitCanvas(HWND window) {
  SetForegroundWindow(window);
  EXPECT_TRUE(AwaitPainted(window));
  return AwaitScreenLike("graphics", "media_files_canvas", CanvasOnScreen(window), {0, 0});
}

// A packed program opens an icon file, a PNG and a metafile given on its
// command line, shows them in a canvas and saves the PNG again; the canvas
// needs the front window, so this runs alone.
TEST(GraphicsDesktop, AProgramOpensShowsAndSavesMediaFiles) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the front window back: runs alone, as its own test entry";
  TestFolder folder;
  std::string arguments;
  for (const char* name : {"two-sizes.ico", "corner-clear.png", "rectangle.emf"}) {
    std::wstring source = HostPath(std::string(QV_TEST_DATA) + "/graphics/data/" + name);
    ASSERT_TRUE(CopyFileW(source.c_str(), folder.Path(WideOf(name)).c_str(), FALSE));
    arguments += " \"" + folder.Utf8(WideOf(name)) + "\"";
  }
  StartedImage program("qvt_media_files", arguments);
  HWND window = program.AwaitWindow(L"Media");
  ASSERT_NE(window, nullptr) << program.Finish().output;
  ScreenRead canvas = AwaitCanvas(window);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ImageRun run = program.Finish();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {
      "icons 2",         "icon 16",          "  by 16",        "  mask grey 255", "icon 32",       "  by 32",
      "  mask grey 255", "picture 16",       "  by 16",        "  mask grey 255", "  mask grey 0", "vector picture 100",
      "  by 50",         "saved 1",          "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "media_files_canvas", canvas.image, {0, 0})) << canvas;
  // The saved PNG keeps the mask as alpha: its clear corner comes back as
  // the mask's white.
  EnsureGraphicsClasses();
  std::string bytes = folder.Read(L"saved.png");
  ObjectRef saved(TheMediaIO().PictureFromBytes(bytes.data(), uint32_t(bytes.size())));
  ASSERT_TRUE(saved);
  EXPECT_EQ(pictureWidthGetter(saved.get()), 16);
  for (int32_t y = 0; y < 16; y += 5)
    for (int32_t x = 0; x < 16; x += 5) EXPECT_EQ(PicturePixel(saved.get(), x, y), QuadrantColor(x, y)) << x << ", " << y;
  ObjectRef mask(pictureMaskGetter(saved.get(), false));
  ASSERT_TRUE(mask);
  EXPECT_EQ(PicturePixel(mask.get(), 1, 1), 0xFFFFFFu);
  EXPECT_EQ(PicturePixel(mask.get(), 9, 9), 0u);
}

}  // namespace
