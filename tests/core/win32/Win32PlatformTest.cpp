/*
 * Checks the conversion between pixels and hundredths of a millimetre against the screen's real
 * resolution.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "core/win32/Win32Platform.h"

namespace {

TEST(Win32Platform, HimetricFollowsTheScreensResolution) {
  HDC screen = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  int32_t x = 2540, y = 2540;
  HimetricPixelConvert(false, &x, &y);
  // Adding 1270, half of 2540, rounds to the nearest pixel.
  EXPECT_EQ(x, (2540 * dpi + 1270) / 2540);
  int32_t px = dpi, py = dpi;
  HimetricPixelConvert(true, &px, &py);
  EXPECT_EQ(px, 2542) << "2540 per inch, plus 2";
  if (dpi != 96) GTEST_SKIP() << "the display has " << dpi << " dpi, not 96";
  EXPECT_EQ(x, 96);
}

}  // namespace
