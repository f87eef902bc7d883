/*
 * Checks the group box control as a native window, as a target for presses, and as something
 * drawn. Most tests build a PanelWindow around one box and then look at its HWND, the script's
 * log, the window's update region or pixels in a picture. The last test builds its own window,
 * with the box on a tab page, and asks the tab control for the background. Tests that depend on
 * the look override the platform traits, and the fixture lifts that override afterwards.
 */
#include "controls/panels/GroupBox.h"

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "controls/control/ControlProperties.h"
#include "controls/panels/PanelTestSupport.h"
#include "controls/panels/TabPanel.h"
#include "graphics/port/GraphicsPort.h"
#include "support/DibCanvas.h"
#include "support/PanePixels.h"

namespace {

class GroupBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
  void TearDown() override { OverridePlatformTraits(nullptr); }
};

// Given to PanelWindow to set up the box. The drawing test leaves it out, because it measures the
// gap of an empty caption.
void Caption(RuntimeObject* box) { groupCaptionSetter(box, 0, Text("Options").Record()); }

// A system colour as Graphics reads pixels: 0xRRGGBB.
uint32_t SystemRGB(int32_t index) {
  // GetSysColor returns red in the lowest byte, so the channels are put in reverse order: 0x563412
  // becomes 0x123456.
  COLORREF c = GetSysColor(index);
  return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

TEST_F(GroupBoxTest, IsAGroupBoxButtonWithItsCaption) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testGroupBox, {}, Caption);
  HWND box = ControlPane(w.Panel())->Window();
  char name[16] = "";
  GetClassNameA(box, name, sizeof name);
  EXPECT_STREQ(name, "Button");
  // The low four bits of a button's style hold its type as one number, not as separate flags, so
  // they are masked and compared as a whole.
  EXPECT_EQ(GetWindowLongW(box, GWL_STYLE) & 0xF, BS_GROUPBOX);
  wchar_t text[16] = L"";
  GetWindowTextW(box, text, 16);
  EXPECT_STREQ(text, L"Options");
  // Set while the window exists, so the new caption has to reach the native text as well as the
  // getter.
  groupCaptionSetter(w.Panel(), 0, Text("Other").Record());
  GetWindowTextW(box, text, 16);
  EXPECT_STREQ(text, L"Other");
  MORVstring caption = MORVstring::Adopt(groupCaptionGetter(w.Panel()));
  EXPECT_TRUE(caption.EqualsCStringNoCase("Other"));
}

// A press at a point of the window's content, posted as the display sends it.
void Press(HWND window, int32_t x, int32_t y) {
  // The coordinates are relative to the client area of the window given. DeliverQueued then
  // handles both messages, so the log can be read as soon as this returns.
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  DeliverQueued();
}

TEST_F(GroupBoxTest, PressesFireMouseDownAndReachTheControlsInside) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testGroupBox, {{"Inside", 0}}, Caption);
  // Discards what creating the window logged, so the next TakeLog holds only the press.
  TakeLog();
  // The box lies at 10,10 in the window, so 150,120 there is 140,110 in the box. No handler takes
  // the press, and so no MouseUp is expected.
  Press(WindowToWindowPtr(w.Window()), 150, 120);
  EXPECT_EQ(TakeLog(), "Panel MouseDown 140,110\nPanels MouseDown 150,120\n") << "untaken, it falls through";
  HWND inside = ControlPane(w.Control("Inside"))->Window();
  // The inner control lies at 10,50 in the box, so its 5,5 is 15,55 in the box and 25,65 in the
  // window.
  Press(inside, 5, 5);
  EXPECT_EQ(TakeLog(), "Inside MouseDown 5,5\nPanel MouseDown 15,55\nPanels MouseDown 25,65\n");
  Script().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return true; };
  Press(inside, 5, 5);
  EXPECT_EQ(TakeLog(), "Inside MouseDown 5,5\nInside MouseUp 5,5\n") << "taken, it stops there";
}

bool Invalid(HWND window, int32_t x, int32_t y) {
  // GetUpdateRgn fills a region that must already exist, so an empty one is made first. Passing
  // FALSE asks for no background erase, and the point is in client coordinates.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(window, region, FALSE);
  bool inside = PtInRegion(region, x, y);
  DeleteObject(region);
  return inside;
}

TEST_F(GroupBoxTest, AMoveRepaintsTheNewRectangleAndAResizeItsEdgeStrips) {
  Watchdog watchdog;
  PlatformTraits classic = {false, false};
  OverridePlatformTraits(&classic);
  PanelWindow w(TheControlKindClasses().testGroupBox, {}, Caption);
  SubPane* pane = ControlPane(w.Panel());
  HWND window = WindowToWindowPtr(w.Window());
  // Empties the update region, so that whatever is invalid afterwards comes from the move alone.
  ValidateRect(window, nullptr);
  // The rectangle is given as top, left, bottom, right: the box now covers x 12 to 212 and y 12 to
  // 162.
  pane->SetBoundsAndLayout(MakeRect16(12, 12, 162, 212), false);
  EXPECT_TRUE(Invalid(window, 100, 80)) << "inside the new rectangle";
  ValidateRect(window, nullptr);
  // The top left corner stays while the box grows by 20 to the right and 10 down. The old frame
  // lines near x 210 and y 160 must be erased, and x 225 lies in the added strip.
  pane->SetBoundsAndLayout(MakeRect16(12, 12, 172, 232), false);
  EXPECT_TRUE(Invalid(window, 210, 80)) << "the old right frame line";
  EXPECT_TRUE(Invalid(window, 225, 80)) << "the new strip";
  EXPECT_TRUE(Invalid(window, 100, 160)) << "the old bottom frame line";
  EXPECT_FALSE(Invalid(window, 100, 80)) << "the middle stays";
}

TEST_F(GroupBoxTest, DrawIntoDrawsTheClassicFrameWithAGapForTheCaption) {
  Watchdog watchdog;
  PlatformTraits classic = {false, false};
  OverridePlatformTraits(&classic);
  PanelWindow w(TheControlKindClasses().testGroupBox, {});
  constexpr uint32_t kBlue = 0x0000FF;
  // Blue tells untouched pixels from the grey and light frame, and the picture is larger than the
  // 200 by 150 box.
  RuntimeObject* picture = FilledPicture(220, 170, kBlue);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(w.Panel(), g, 0, 0);
  auto* pane = static_cast<GroupBoxPane*>(ControlPane(w.Panel()));
  GraphicsPort* port = pane->NewGraphicsPort();
  // The text height depends on the font, so the pane's own style is set before measuring. The top
  // frame line runs through the middle of that height.
  port->SetTextStyle(pane->Style());
  int32_t line = port->TextHeight() / 2;
  port->Release();
  uint32_t shadow = SystemRGB(COLOR_BTNSHADOW), light = SystemRGB(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(graphicsPixelGetter(g, 0, line), shadow);
  EXPECT_EQ(graphicsPixelGetter(g, 7, line), shadow);
  for (int32_t x = 8; x <= 10; ++x) EXPECT_EQ(graphicsPixelGetter(g, x, line), kBlue) << "the empty caption's gap";
  EXPECT_EQ(graphicsPixelGetter(g, 11, line), shadow);
  // The frame is a dark line with a light one beside it, so in a box 200 wide the dark right line
  // is at 198, just as the dark bottom line is at 148 of 150.
  EXPECT_EQ(graphicsPixelGetter(g, 198, line), shadow) << "the right line";
  EXPECT_EQ(graphicsPixelGetter(g, 1, line + 1), light);
  EXPECT_EQ(graphicsPixelGetter(g, 100, 148), shadow) << "the bottom line, then its light edge";
  EXPECT_EQ(graphicsPixelGetter(g, 100, 149), light);
  EXPECT_EQ(graphicsPixelGetter(g, 100, 80), kBlue) << "the inside is left alone";
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

// A native control whose parent window is a themed tab control asks it for
// its colour and gets the tab page drawn behind it.
TEST_F(GroupBoxTest, OnAThemedTabPageItGetsTheTabBackground) {
  Watchdog watchdog;
  LoadUxTheme();
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  // Static because the callback below captures nothing, yet the test needs the tab panel after the
  // window is built.
  static RuntimeObject* tabs;
  Script().createControls = [](RuntimeObject* window) {
    tabs = NewTestControl(TheControlKindClasses().testTabPanel, "Tabs", 10, 10, 200, 150);
    TabPanelTabDefinitionSetter(tabs, 0, Text("One").Record());
    WindowAddControl(window, Text("Tabs").Record(), tabs);
    RuntimeObject* box = NewTestControl(TheControlKindClasses().testGroupBox, "Box", 20, 40, 100, 80);
    // Parent and page are set before the box is added to the window, which places it on the first
    // tab.
    ControlFieldsOf(box)->parent = tabs;
    ControlFieldsOf(box)->panelIndex = 1;
    WindowAddControl(window, Text("Box").Record(), box);
    RuntimeUnlockObject(box);
    RuntimeUnlockObject(tabs);
  };
  RuntimeObject* window = NewTestWindow("Themed", 100, 100, 300, 220);
  ApplyAllPendingBounds();
  DeliverQueued();
  HWND tabWindow = ControlPane(tabs)->Window();
  HWND box = ControlPane(RuntimeControlFetch(window, Text("Box").Record()))->Window();
  DibCanvas canvas(100, 80);
  // Sent by hand as a native control would send it: its drawing context in wParam and its window
  // in lParam. The canvas has the size of the box, so the page behind it lands there.
  LRESULT brush = SendMessageW(tabWindow, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.Dc()),
                               reinterpret_cast<LPARAM>(box));
  // A hollow brush paints nothing, so the control leaves the page already drawn behind it in
  // place.
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(HOLLOW_BRUSH));
  bool painted = canvas.At(50, 40) != DibCanvas::kBackground;
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  ReleaseUxTheme();
  // Skipping returns from the test, so it comes after the window is closed and the theme released.
  if (!painted) GTEST_SKIP() << "this system's tab control draws no themed page for its children";
}

}  // namespace
