#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"

namespace {

// The program's canvas read from the screen once it has painted and shows
// like its reference, and the program's run to its end.
struct PaintedCanvas {
  ScreenRead screen;
  ImageRun run;
};

constexpr ImageTolerance kCanvasTolerance = {24, 30};

PaintedCanvas RunAndReadCanvas(const char* programImage, const wchar_t* title, const char* reference) {
  StartedImage program(programImage);
  HWND window = program.AwaitWindow(title, L"QVWindow");
  HWND canvas = nullptr;
  if (window) DeliverUntil([&] { return (canvas = FindWindowExW(window, nullptr, L"QV_CanvasPane", nullptr)) != nullptr; });
  PaintedCanvas painted;
  if (canvas) {
    SetForegroundWindow(window);
    EXPECT_TRUE(AwaitPainted(window));
    RECT area;
    GetWindowRect(canvas, &area);
    painted.screen = AwaitScreenLike("graphics", reference, area, kCanvasTolerance);
  }
  painted.run = program.Finish();
  return painted;
}

// The screen is read, so these run alone (their discovered copies skip).
TEST(GraphicsDesktop, ACanvasPaintDrawsAMaskedPictureShapesTextAndAClip) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  PaintedCanvas painted = RunAndReadCanvas("qvt_picture_paint", L"Pictures", "canvas_paint");
  ASSERT_GT(painted.screen.image.width, 0) << painted.run.output;
  EXPECT_EQ(painted.run.exitCode, 0u) << painted.run.output;
  EXPECT_EQ(OutputLines(painted.run.output),
            (std::vector<std::string>{"Paint", "canvas width 200", "clip width 30", "clip height 30", "Close"}))
      << painted.run.output;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "canvas_paint", painted.screen.image, kCanvasTolerance)) << painted.screen;
  // The masked pictures of every depth on the yellow band, read exactly:
  // the band, the band blended with grey 0x40, the picture's colour.
  constexpr uint32_t kBand = 0xFFFF00;
  const uint32_t colors[6] = {0x000000, 0xDD0806, 0xCC6633, 0xFF00FF, 0xC86432, 0xC86432};
  auto blend = [](uint32_t target, uint32_t source) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
      out |= ((target >> shift & 0xFF) * 0x40 / 255 + 0xBF * (source >> shift & 0xFF) / 255) << shift;
    return out;
  };
  for (int i = 0; i < 6; ++i) {
    int32_t left = 10 + 30 * i;
    EXPECT_EQ(painted.screen.image.At(left + 4, 135), kBand) << i;
    EXPECT_EQ(painted.screen.image.At(left + 12, 135), blend(kBand, colors[i])) << i;
    EXPECT_EQ(painted.screen.image.At(left + 20, 135), colors[i]) << i;
  }
}

// With UseGDIPlus on: shapes (turned ones among them), a vector picture, a
// translucent rectangle over text and an alpha picture.
TEST(GraphicsDesktop, ACanvasPaintWithGdiPlusDrawsShapesAVectorPictureAndAlpha) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  PaintedCanvas painted = RunAndReadCanvas("qvt_shapes_gdiplus", L"Shapes", "shapes_gdiplus");
  ASSERT_GT(painted.screen.image.width, 0) << painted.run.output;
  EXPECT_EQ(painted.run.exitCode, 0u) << painted.run.output;
  EXPECT_EQ(OutputLines(painted.run.output),
            (std::vector<std::string>{"Paint", "vector shapes 1", "alpha channel 1", "Close"}))
      << painted.run.output;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "shapes_gdiplus", painted.screen.image, kCanvasTolerance)) << painted.screen;
}

}  // namespace
