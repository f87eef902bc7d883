/*
 * Checks the framework's screen objects against what Windows itself reports, then how they are
 * looked up and renewed. The fixture prepares the screen class, and the tests fetch screens by
 * index and unlock what they get. A separate test outside the fixture covers the lookup that
 * plugins use.
 */
#include "app/screens/Screens.h"

#include "app/windows/WindowTestSupport.h"
#include "support/Framework.h"

namespace {

class ScreensTest : public WindowTest {
 protected:
  void SetUp() override { EnsureScreenClass(); }
};

// The expected depth is planes times bits per pixel, for example 1 * 32 = 32. The monitor count is
// raised to at least 1, and a null screen must read as 0.
TEST_F(ScreensTest, ScreenZeroIsTheDisplayWithItsWorkArea) {
  EXPECT_EQ(getScreenCount(), std::max(GetSystemMetrics(SM_CMONITORS), 1));
  RuntimeObject* screen = getScreen(0);
  ASSERT_NE(screen, nullptr);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  HDC dc = GetDC(nullptr);
  int32_t depth = GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(screenLeftGetter(screen), 0);
  EXPECT_EQ(screenTopGetter(screen), 0);
  EXPECT_EQ(screenWidthGetter(screen), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(screenHeightGetter(screen), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(screenDepthGetter(screen), depth);
  EXPECT_EQ(ScreenAvailableLeftGetter(screen), work.left);
  EXPECT_EQ(ScreenAvailableTopGetter(screen), work.top);
  EXPECT_EQ(ScreenAvailableWidthGetter(screen), work.right - work.left);
  EXPECT_EQ(ScreenAvailableHeightGetter(screen), work.bottom - work.top);
  EXPECT_EQ(screenLeftGetter(nullptr), 0);
  RuntimeUnlockObject(screen);
}

// Valid indexes run from 0 to the count less one; with one screen, 1 is already outside.
TEST_F(ScreensTest, IndexesOutsideTheCacheGiveNil) {
  EXPECT_EQ(getScreen(-1), nullptr);
  EXPECT_EQ(getScreen(getScreenCount()), nullptr);
}

TEST_F(ScreensTest, WorkAreaChangeEnumeratesAgain) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  RuntimeObject* first = getScreen(0);
  RuntimeObject* again = getScreen(0);
  EXPECT_EQ(again, first);
  // The old screen stays referenced until the end, so the new one cannot reuse its address and
  // look unchanged.
  SendMessageW(pane->Window(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  RuntimeObject* fresh = getScreen(0);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(screenWidthGetter(first), screenWidthGetter(fresh));
  for (RuntimeObject* screen : {first, again, fresh}) RuntimeUnlockObject(screen);
}

}  // namespace

namespace {

// Plugins find the two globals by their declarations.
TEST(ScreenGlobals, PluginsResolveThemByDeclaration) {
  auto load = Framework::Export<const void* (*)(uint32_t, const char*)>("MORVLoadGlobalMethod");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load(0, "Screen(i As Integer) As Screen"), Framework::Export<const void*>("getScreen"));
  EXPECT_EQ(load(0, "ScreenCount() As Integer"), Framework::Export<const void*>("getScreenCount"));
  // Without this, two null pointers would compare equal above and pass.
  EXPECT_NE(Framework::Export<const void*>("getScreen"), nullptr);
}

}  // namespace
