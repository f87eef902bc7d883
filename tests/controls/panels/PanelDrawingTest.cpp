// The tab panel's and the group box's pictures, themed and classic, and a
// themed tab page with natives on it as the display shows it, against
// reference images made once from these drawings and looked at by eye; and
// the page that natives on it are given to draw on, pixel for pixel.
#include <cstdlib>
#include <functional>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "controls/KindTestClasses.h"
#include "controls/ButtonTestClasses.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/control/ControlProperties.h"
#include "controls/panels/GroupBox.h"
#include "controls/panels/PanelTestSupport.h"
#include "controls/panels/TabPanel.h"
#include "support/DibCanvas.h"
#include "support/ReferenceImage.h"

namespace {

// Text is drawn with the system's antialiasing, so glyph edges may stray.
constexpr ImageTolerance kTolerance = {24, 40};

class PanelDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
    LoadUxTheme();
  }
  void TearDown() override {
    if (window_) {
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    OverridePlatformTraits(nullptr);
    ReleaseUxTheme();
  }
  // A window whose CreateControls runs `create`, opened and painted.
  void Open(std::function<void(RuntimeObject* window)> create, int32_t left = 100, int32_t top = 100) {
    Script().createControls = std::move(create);
    window_ = NewTestWindow("Panels", left, top, 320, 240);
    ApplyAllPendingBounds();
    DeliverQueued();
    Script().createControls = nullptr;
  }
  RuntimeObject* Control(const char* name) { return RuntimeControlFetch(window_, Text(name).Record()); }

  RuntimeObject* window_ = nullptr;
};

// A control added to the window, on a page of `parent` (1-based) or on none.
RuntimeObject* Add(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t left, int32_t top, int32_t width,
                   int32_t height, RuntimeObject* parent = nullptr, int32_t page = 0) {
  RuntimeObject* control = NewTestControl(cls, name, left, top, width, height);
  ControlFieldsOf(control)->parent = parent;
  ControlFieldsOf(control)->panelIndex = page;
  WindowAddControl(window, Text(name).Record(), control);
  RuntimeUnlockObject(control);
  return control;
}

RuntimeObject* AddTabs(RuntimeObject* window, int32_t left, int32_t top, int32_t width, int32_t height) {
  RuntimeObject* tabs = Add(window, TheControlKindClasses().testTabPanel, "Tabs", left, top, width, height);
  TabPanelTabDefinitionSetter(tabs, 0, Text("General\rAdvanced\rAbout").Record());
  return tabs;
}

RuntimeObject* AddGroupBox(RuntimeObject* window, int32_t left, int32_t top, RuntimeObject* parent, int32_t page) {
  RuntimeObject* box = Add(window, TheControlKindClasses().testGroupBox, "Box", left, top, 150, 90, parent, page);
  groupCaptionSetter(box, 0, Text("Options").Record());
  return box;
}

RuntimeObject* AddCheckBox(RuntimeObject* window, const char* name, int32_t left, int32_t top, RuntimeObject* parent,
                           int32_t page) {
  RuntimeObject* box = Add(window, TheButtonClasses().logCheckBox, name, left, top, 100, 20, parent, page);
  checkBoxTitleSetter(box, 0, Text(name).Record());
  return box;
}

// The second tab selected, so that tabs stand on both sides of it.
TEST_F(PanelDrawingTest, TabPanelAndGroupBoxPicturesMatchTheirReferencesThemedAndClassic) {
  Watchdog watchdog;
  for (bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    PlatformTraits traits = {themed, false};
    OverridePlatformTraits(&traits);
    Open([](RuntimeObject* window) {
      AddTabs(window, 10, 10, 200, 120);
      AddGroupBox(window, 10, 140, nullptr, 0);
    });
    tabPanelValueSetter(Control("Tabs"), 0, 1);
    TestPicture picture(370, 130);
    RuntimeControlDrawInto(Control("Tabs"), picture.Graphics(), 5, 5);
    RuntimeControlDrawInto(Control("Box"), picture.Graphics(), 215, 20);
    EXPECT_TRUE(
        MatchesReferenceImage("controls", themed ? "panels_themed" : "panels_classic", picture.Image(), kTolerance));
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
    window_ = nullptr;
  }
}

// Asks the native's parent window for the native's colour as the native
// does: the pixels of the native's rectangle where what was drawn behind it
// differs from the tab control's own picture at that place; -1 when the
// answer is not the hollow brush.
int32_t PixelsUnlikeThePage(HWND tabs, const DibCanvas& page, HWND native, UINT message) {
  RECT rect;
  GetClientRect(native, &rect);
  DibCanvas behind(rect.right, rect.bottom);
  LRESULT brush =
      SendMessageW(GetParent(native), message, reinterpret_cast<WPARAM>(behind.Dc()), reinterpret_cast<LPARAM>(native));
  if (reinterpret_cast<HGDIOBJ>(brush) != GetStockObject(HOLLOW_BRUSH)) return -1;
  POINT at = {0, 0};
  MapWindowPoints(native, tabs, &at, 1);
  int32_t differing = 0;
  for (int32_t y = 0; y < rect.bottom; ++y)
    for (int32_t x = 0; x < rect.right; ++x)
      if (behind.At(x, y) != page.At(x + at.x, y + at.y)) ++differing;
  return differing;
}

// A group box right on the page is drawn behind by the tab control itself; a
// check box inside it asks the group box, its parent window, and gets the
// page part of the theme at its place.
TEST_F(PanelDrawingTest, NativesOnAThemedPageGetThePageBehindThem) {
  Watchdog watchdog;
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  Open([](RuntimeObject* window) {
    RuntimeObject* tabs = AddTabs(window, 10, 10, 260, 160);
    RuntimeObject* box = AddGroupBox(window, 20, 45, tabs, 1);
    AddCheckBox(window, "Inner", 30, 70, box, 0);
  });
  HWND tabs = ControlPane(Control("Tabs"))->Window();
  HWND box = ControlPane(Control("Box"))->Window();
  HWND inner = ControlPane(Control("Inner"))->GetNativeHandle();  // the check box, not its wrapper
  ASSERT_EQ(GetParent(box), tabs) << "natives on a page are the tab control's children";
  ASSERT_EQ(GetParent(inner), box) << "and those inside a group box the group box's";
  DibCanvas page(260, 160);
  SendMessageW(tabs, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(page.Dc()), PRF_CLIENT);
  if (page.At(130, 120) == DibCanvas::kBackground) GTEST_SKIP() << "this system's tab control draws no page";
  EXPECT_EQ(PixelsUnlikeThePage(tabs, page, box, WM_CTLCOLORSTATIC), 0);
  EXPECT_EQ(PixelsUnlikeThePage(tabs, page, inner, WM_CTLCOLORBTN), 0);
}

using ControlsDesktopPanelDrawing = PanelDrawingTest;

// As the display shows it: the tab control's own themed tabs and page, the
// themed group box on it with its caption, and check box captions on the
// page, one inside the box and one right on the page.
TEST_F(ControlsDesktopPanelDrawing, AThemedTabPageWithItsNativesMatchesItsReferenceOnTheScreen) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  Watchdog watchdog;
  if (!Platform().visualStyles) GTEST_SKIP() << "no theme is active on this system";
  Open(
      [](RuntimeObject* window) {
        RuntimeObject* tabs = AddTabs(window, 10, 10, 280, 170);
        RuntimeObject* box = AddGroupBox(window, 20, 45, tabs, 1);
        AddCheckBox(window, "Inner", 30, 70, box, 0);
        CheckBoxStateSetter(AddCheckBox(window, "Direct", 180, 50, tabs, 1), 0, 1);
      },
      40, 40);
  HWND handle = WindowToWindowPtr(window_);
  SetCursorPos(0, 0);
  SetForegroundWindow(handle);
  RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  DeliverQueued();
  RECT area = {0, 0, 300, 190};
  MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&area), 2);
  EXPECT_TRUE(MatchesReferenceImage("controls", "tab_page_screen", ImageOfScreen(area), kTolerance));
}

}  // namespace
