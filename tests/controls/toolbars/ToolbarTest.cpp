/*
 * Checks toolbars against the native Windows control behind them: which items get a native button,
 * how clicks and toggles are logged, and how icons, captions, drop-down menus and hosted controls
 * are placed. The fixture opens windows that each hold a toolbar named Bar, and the tests add
 * items and then question the native bar with toolbar messages. Item indexes and native indexes
 * differ once spacers are present, and some messages take an index while others take a command id,
 * so the helpers keep the two apart. Tests that depend on the screen or the front window skip
 * unless an environment variable is set.
 */
#include "controls/toolbars/Toolbar.h"

#include <commctrl.h>

#include <cstdlib>

#include <functional>
#include <string>
#include <vector>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ControlKindClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "controls/toolbars/ToolItems.h"
#include "support/PanePixels.h"
#include "support/ReferenceImage.h"
#include "support/ViewClasses.h"

namespace {

// Keeps a reference to every window and item it hands out, so tests may use the pointers until
// TearDown and must not unlock them.
class ToolbarTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    TheControlKindClasses();
    EnsureScreenClass();
    ResetScript();
  }
  void TearDown() override {
    // Dropping the test's references does not take items away from open toolbars, which hold their
    // own until their windows go.
    for (RuntimeObject* item : items_) RuntimeUnlockObject(item);
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    // Messages still queued by the closing windows are handled here, so that they do not run in
    // the middle of the next test.
    DeliverQueued();
  }
  // A window with a toolbar "Bar" and whatever `create` adds, opened.
  RuntimeObject* Open(const char* title, std::function<void(RuntimeObject* window)> create = nullptr) {
    // The callback is captured by value, so the script owns its copy. The bar is added before the
    // other controls and is given a height of 0; the height it ends up with comes from the native
    // bar.
    Script().createControls = [create](RuntimeObject* window) {
      RuntimeObject* bar = NewTestControl(TheControlKindClasses().testToolbar, "Bar", 0, 0, 300, 0);
      WindowAddControl(window, Text("Bar").Record(), bar);
      RuntimeUnlockObject(bar);
      if (create) create(window);
    };
    RuntimeObject* window = NewTestWindow(title, 100, 100, 300, 200);
    // Stored at once, so TearDown closes the window even if a later check ends the test early.
    windows_.push_back(window);
    ApplyAllPendingBounds();
    Script().createControls = nullptr;
    ClearLog();
    return window;
  }
  RuntimeObject* Bar(RuntimeObject* window) { return RuntimeControlFetch(window, Text("Bar").Record()); }
  HWND BarWindow(RuntimeObject* window) { return ControlPane(Bar(window))->Window(); }
  // A button item kept by the test; the toolbars add their own references.
  RuntimeObject* Button(const char* caption, int32_t style = 0) {
    RuntimeObject* item = RuntimeNewObject(TheControlKindClasses().toolButton);
    ToolItemCaptionSetter(item, Text(caption).Record());
    ToolButtonStyleSetter(item, style);
    items_.push_back(item);
    return item;
  }

  std::vector<RuntimeObject*> windows_;
  std::vector<RuntimeObject*> items_;
};

// TB_GETBUTTONTEXTW wants a command id, so the native index is first turned into one through
// TB_GETBUTTON. That message copies without a length limit, so captions must stay below 64
// characters.
std::wstring NativeText(HWND bar, int32_t index) {
  TBBUTTON button = {};
  SendMessageW(bar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
  wchar_t text[64] = {};
  SendMessageW(bar, TB_GETBUTTONTEXTW, button.idCommand, reinterpret_cast<LPARAM>(text));
  return text;
}

TBBUTTON NativeButton(HWND bar, int32_t index) {
  TBBUTTON button = {};
  SendMessageW(bar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
  return button;
}

// Takes a native index, not an item index, and gives the rectangle in the bar's client
// coordinates, the same ones Click expects.
RECT ButtonRect(HWND bar, int32_t index) {
  RECT rect = {};
  SendMessageW(bar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

// A press and release at a point of the bar, as the display posts them.
void Click(HWND bar, int32_t x, int32_t y) {
  PostMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  DeliverQueued();
}

TEST_F(ToolbarTest, SpacersTakeNoNativePlaceAndIndexesOutsideTheItemsDoNothing) {
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools");
  RuntimeObject* bar = Bar(window);
  // A braced list is evaluated from left to right, so items_ receives the buttons in the order
  // written, which the later use of items_[3] for the separator relies on.
  for (RuntimeObject* item : {Button("A"), Button("gap", 5), Button("stretch", 6), Button("sep", 1)})
    ToolbarAppendItem(bar, item);
  // The items are now A, gap, stretch, C, sep. The next three calls use 9, -1 and 5, all outside
  // the valid indexes 0 to 4, and must change nothing.
  ToolbarInsertItem(bar, 3, Button("C"));
  ToolbarInsertItem(bar, 9, Button("far"));
  ToolbarInsertItem(bar, -1, Button("before"));
  ToolbarRemoveItem(bar, 5);
  HWND native = BarWindow(window);
  EXPECT_EQ(ToolbarItemCount(bar), 5);
  // Five items but three native buttons, A, C and the separator, since the two spacers exist only
  // in the toolbar's own list.
  ASSERT_EQ(SendMessageW(native, TB_BUTTONCOUNT, 0, 0), 3);
  EXPECT_EQ(NativeText(native, 0), L"A");
  EXPECT_EQ(NativeText(native, 1), L"C") << "item 3 after two spacers is native button 1";
  EXPECT_EQ(NativeButton(native, 2).fsStyle & BTNS_SEP, BTNS_SEP);
  EXPECT_EQ(NativeButton(native, 2).idCommand, ToolItemImpOf(items_[3])->Id()) << "a separator has its id";
  EXPECT_EQ(ToolbarGetItem(bar, 5), nullptr);
  // Item 1 is the gap, so the native count stays at 3. Removing item 0 then takes away A, and C
  // becomes native button 0 while a spacer still stands before it.
  ToolbarRemoveItem(bar, 1);
  EXPECT_EQ(SendMessageW(native, TB_BUTTONCOUNT, 0, 0), 3) << "a spacer leaves no native button behind";
  ToolbarRemoveItem(bar, 0);
  EXPECT_EQ(NativeText(native, 0), L"C");
}

TEST_F(ToolbarTest, AToggleSeesItsNewStateInActionAndAPushButtonOnlyStoresPushed) {
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools");
  RuntimeObject* toggle = Button("T", 2);
  RuntimeObject* push = Button("P");
  ToolbarAppendItem(Bar(window), toggle);
  ToolbarAppendItem(Bar(window), push);
  HWND native = BarWindow(window);
  RECT rect = ButtonRect(native, 0);
  ClearLog();  // the window grew by the bar
  // The first click pushes the toggle and the second releases it. The handler logs the state it
  // sees, so the pair of lines shows that the state changes before the action runs.
  Click(native, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  Click(native, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  EXPECT_EQ(LogText(), "Bar Action T pushed\nBar Action T\n");
  // Setting Pushed on a plain button is kept and read back but never reaches the native button,
  // while the same setter on the toggle checks it.
  ToolButtonPushedSetter(push, 1);
  EXPECT_EQ(ToolButtonPushedGetter(push), 1);
  EXPECT_EQ(SendMessageW(native, TB_ISBUTTONCHECKED, ToolItemImpOf(push)->Id(), 0), 0);
  ToolButtonPushedSetter(toggle, 1);
  EXPECT_NE(SendMessageW(native, TB_ISBUTTONCHECKED, ToolItemImpOf(toggle)->Id(), 0), 0);
}

// Tests that need the front window (or read the screen) run alone, as their own
// test entry; their discovered copies skip.
using ControlsDesktopToolbar = ToolbarTest;

// Where the open menu stands, read while it runs, then closed unchosen.
struct MenuSeen {
  bool open = false;
  RECT place = {};
} gMenuSeen;

// Runs from the menu's message loop while the click is still being handled. If no menu is visible,
// open stays false and the test stops at its assertion.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // #32768 is the system's window class for menus.
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu && IsWindowVisible(menu)) {
    gMenuSeen.open = true;
    GetWindowRect(menu, &gMenuSeen.place);
  }
  // A timer without a window goes on firing until it is killed, so the callback ends it by the id
  // it was handed.
  KillTimer(nullptr, timer);
  EndMenu();
}

TEST_F(ControlsDesktopToolbar, ADropDownOpensItsMenuBelowTheButtonAndChoosingNothingFiresNothing) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window, so runs alone as its own test entry";
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools");
  RuntimeObject* button = Button("D", 4);
  RuntimeObject* menu = NewTestItem(TheViewClasses().testItem, "Menu");
  // The submenu item is reached only through its parent, so the test's reference is dropped at
  // once.
  RuntimeUnlockObject(NewTestItem(TheViewClasses().testItem, "One", nullptr, menu));
  ToolButtonDropDownMenuSetter(button, menu);
  RuntimeUnlockObject(menu);
  ToolbarAppendItem(Bar(window), button);
  HWND native = BarWindow(window);
  RECT rect = ButtonRect(native, 0);
  gMenuSeen = MenuSeen{};
  ClearLog();
  // Must be set before the click: handling the click runs the menu until it closes, and only this
  // timer closes it.
  SetTimer(nullptr, 0, 300, CloseMenu);
  // Four pixels in from the right edge lands on the drop-down arrow and not on the button's main
  // part.
  Click(native, rect.right - 4, (rect.top + rect.bottom) / 2);
  DeliverQueued();
  ASSERT_TRUE(gMenuSeen.open);
  POINT below = {rect.left, rect.bottom};
  ClientToScreen(native, &below);
  // The menu's top left corner must meet the button's bottom left corner, both in screen
  // coordinates.
  EXPECT_EQ(gMenuSeen.place.top, below.y);
  EXPECT_EQ(gMenuSeen.place.left, below.x);
  EXPECT_EQ(LogText(), "");
}

// The image list has one size for all its pictures, and the first icon added sets it: 16 by 16
// here, so the 24-pixel icon has to be scaled.
TEST_F(ToolbarTest, ASecondIconOfAnotherSizeIsStretchedToTheFirst) {
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools");
  RuntimeObject* red = FilledPicture(16, 16, 0xFF0000);
  RuntimeObject* blue = FilledPicture(24, 24, 0x0000FF);
  RuntimeObject* first = Button("R");
  RuntimeObject* second = Button("B");
  ToolButtonIconSetter(first, red);
  ToolButtonIconSetter(second, blue);
  RuntimeUnlockObject(red);
  RuntimeUnlockObject(blue);
  ToolbarAppendItem(Bar(window), first);
  ToolbarAppendItem(Bar(window), second);
  auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(BarWindow(window), TB_GETIMAGELIST, 0, 0));
  ASSERT_NE(images, nullptr);
  int width = 0, height = 0;
  ImageList_GetIconSize(images, &width, &height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  ASSERT_EQ(ImageList_GetImageCount(images), 2);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateCompatibleBitmap(GetDC(nullptr), 16, 16);
  HGDIOBJ old = SelectObject(dc, target);
  // Index 1 is the second icon. It is drawn into a bitmap of the list's size and probed at two
  // opposite corners, both of which must be blue.
  ImageList_Draw(images, 1, dc, 0, 0, ILD_NORMAL);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 15, 15), RGB(0, 0, 255)) << "the whole 24-pixel icon fits";
  SelectObject(dc, old);
  DeleteObject(target);
  DeleteDC(dc);
}

// The same item stands at index 0 of one bar and index 1 of the other. After the change Last must
// still be at index 2 and the count still 3, which shows that the item was replaced in place,
// neither added again nor moved to the end.
TEST_F(ToolbarTest, ACaptionChangeRebuildsTheItemInEveryToolbarAtItsPlace) {
  Watchdog watchdog;
  RuntimeObject* one = Open("One");
  RuntimeObject* two = Open("Two");
  RuntimeObject* shared = Button("Old");
  ToolbarAppendItem(Bar(one), shared);
  ToolbarAppendItem(Bar(two), Button("First"));
  ToolbarAppendItem(Bar(two), shared);
  ToolbarAppendItem(Bar(two), Button("Last"));
  ToolItemCaptionSetter(shared, Text("New").Record());
  EXPECT_EQ(NativeText(BarWindow(one), 0), L"New");
  EXPECT_EQ(NativeText(BarWindow(two), 1), L"New");
  EXPECT_EQ(NativeText(BarWindow(two), 2), L"Last");
  EXPECT_EQ(SendMessageW(BarWindow(two), TB_BUTTONCOUNT, 0, 0), 3);
  RECT rect = ButtonRect(BarWindow(two), 1);
  ClearLog();
  // Clicking the rebuilt button shows that it still leads to its item. One line in the log means
  // that only the clicked bar fired.
  Click(BarWindow(two), (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  EXPECT_EQ(LogText(), "Bar Action New\n");
}

TEST_F(ToolbarTest, TheBarSitsAboveTheContentWhichMovesDownByItsHeight) {
  Watchdog watchdog;
  // The button asks for top 0, so any offset found later is the height of the bar.
  RuntimeObject* window = Open("Tools", [](RuntimeObject* w) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "Go", 10, 0, 60, 20);
    WindowAddControl(w, Text("Go").Record(), button);
    RuntimeUnlockObject(button);
  });
  ToolbarAppendItem(Bar(window), Button("A"));
  DeliverQueued();
  HWND native = BarWindow(window);
  RECT bar;
  GetWindowRect(native, &bar);
  // A RECT is passed as two points, hence the count of 2. This turns the screen rectangle into
  // client coordinates of the window.
  MapWindowPoints(nullptr, WindowToWindowPtr(window), reinterpret_cast<POINT*>(&bar), 2);
  WindowPane* root = RootWindowPane(ControlPane(Bar(window)));
  EXPECT_EQ(bar.top, 0);
  EXPECT_GT(bar.bottom, 0);
  // The height of the native bar, the band kept free at the top of the window and the control's
  // own height property must agree, or content would overlap the bar or leave a gap.
  EXPECT_EQ(root->BandHeight(), bar.bottom);
  EXPECT_EQ(ctlPosGetter(Bar(window), 3), bar.bottom);
  RECT go;
  GetWindowRect(ControlPane(RuntimeControlFetch(window, Text("Go").Record()))->Window(), &go);
  MapWindowPoints(nullptr, WindowToWindowPtr(window), reinterpret_cast<POINT*>(&go), 2);
  EXPECT_EQ(go.top, bar.bottom) << "the content's top is below the bar";
}

TEST_F(ToolbarTest, AHostedControlStandsCentredInItsSlot) {
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools", [](RuntimeObject* w) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "Go", 10, 100, 60, 20);
    WindowAddControl(w, Text("Go").Record(), button);
    RuntimeUnlockObject(button);
  });
  RuntimeObject* go = RuntimeControlFetch(window, Text("Go").Record());
  RuntimeObject* item = RuntimeNewObject(TheControlKindClasses().toolControl);
  items_.push_back(item);
  ToolItemCaptionSetter(item, Text("Find").Record());
  ToolbarAppendItem(Bar(window), Button("A"));
  ToolbarAppendItem(Bar(window), item);
  // The item is already in the bar when it gets its control, so the setter has to update a slot
  // that exists. It moves the control out of the window's content into a host window that is a
  // child of the bar.
  ToolControlControlSetter(item, go);
  HWND native = BarWindow(window);
  HWND control = ControlPane(go)->Window();
  HWND host = GetParent(control);
  ASSERT_EQ(GetParent(host), native);
  RECT slot = {}, place = {}, inHost = {};
  // TB_GETRECT takes the command id, unlike the index-based message in ButtonRect.
  SendMessageW(native, TB_GETRECT, ToolItemImpOf(item)->Id(), reinterpret_cast<LPARAM>(&slot));
  GetWindowRect(host, &place);
  MapWindowPoints(nullptr, native, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_TRUE(EqualRect(&slot, &place));
  // The slot takes its width from the control, which is 60 wide and therefore starts at 0 in the
  // host.
  EXPECT_EQ(slot.right - slot.left, 60);
  GetWindowRect(control, &inHost);
  MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&inHost), 2);
  EXPECT_EQ(inHost.left, 0);
  // The control keeps its height of 20 and shares the rest equally above and below: a slot 40 high
  // would put it at 10.
  EXPECT_EQ(inHost.top, (slot.bottom - slot.top - 20) / 2);
  EXPECT_TRUE(IsWindowVisible(host));
}

TEST_F(ControlsDesktopToolbar, AHostedControlsCaptionStandsUnderIt) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools", [](RuntimeObject* w) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "Go", 10, 100, 60, 20);
    WindowAddControl(w, Text("Go").Record(), button);
    RuntimeUnlockObject(button);
  });
  RuntimeObject* go = RuntimeControlFetch(window, Text("Go").Record());
  RuntimeObject* item = RuntimeNewObject(TheControlKindClasses().toolControl);
  items_.push_back(item);
  ToolItemCaptionSetter(item, Text("WWWW").Record());
  ToolbarAppendItem(Bar(window), Button("A"));
  ToolbarAppendItem(Bar(window), item);
  ToolControlControlSetter(item, go);
  HWND host = GetParent(ControlPane(go)->Window());
  // Paints the window and all its children before returning, so the screen holds the caption when
  // the pixels are read.
  RedrawWindow(WindowToWindowPtr(window), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  DeliverQueued();
  RECT client;
  GetClientRect(host, &client);
  // The control is 20 high and centred, so it ends 10 below the middle. Starting 2 further down
  // keeps its own text out of the count: a host 60 high is read from row 42.
  int32_t top = client.bottom / 2 + 2 + 10;  // half the host, 2, half the control
  HDC screen = GetDC(nullptr);
  int32_t text = 0;
  for (int32_t y = top; y < client.bottom; ++y)
    for (int32_t x = 0; x < client.right; ++x) {
      POINT point = {x, y};
      ClientToScreen(host, &point);
      // Counts exact matches of the button text colour. A single one is enough, since font
      // smoothing may blend many of the caption's pixels.
      if (GetPixel(screen, point.x, point.y) == GetSysColor(COLOR_BTNTEXT)) ++text;
    }
  ReleaseDC(nullptr, screen);
  EXPECT_GT(text, 0) << "the caption's pixels below the control";
}

// As the display shows them: icons with their captions under them, a pushed
// toggle, a disabled button, a separator and a drop-down's arrow. Wine keeps
// no more than the edge width (2 pixels) of the bar's padding of 10 and sizes
// a push button to its caption plus that padding, too narrow for the caption
// it then draws: "New" shows "N...", while the toggle, which takes the bar's
// common width, shows "Bold" whole. The reference records Wine's drawing.
TEST_F(ControlsDesktopToolbar, ButtonsAndTheirCaptionsMatchTheirReferenceOnTheScreen) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  Watchdog watchdog;
  RuntimeObject* window = Open("Tools");
  struct Shown {
    const char* caption;
    int32_t style;
    uint32_t icon;  // 0xRRGGBB, 0 for none
  };
  for (const Shown& shown : {Shown{"New", 0, 0xC00000}, Shown{"Bold", 2, 0x0000C0}, Shown{"", 1, 0},
                             Shown{"Off", 0, 0x00A000}, Shown{"More", 4, 0xC0C000}}) {
    RuntimeObject* item = Button(shown.caption, shown.style);
    // An icon value of 0 means none, as for the separator, so black cannot be used as an icon
    // colour here.
    if (shown.icon) {
      RuntimeObject* icon = FilledPicture(16, 16, shown.icon);
      ToolButtonIconSetter(item, icon);
      RuntimeUnlockObject(icon);
    }
    // The pushed and disabled states are set before the item joins the bar, so the native button
    // has to take them over when it is made.
    if (shown.style == 2) ToolButtonPushedSetter(item, 1);
    if (std::string(shown.caption) == "Off") ToolItemEnabledSetter(item, 0);
    ToolbarAppendItem(Bar(window), item);
  }
  HWND native = BarWindow(window);
  SetCursorPos(0, 0);  // no button is hot
  // The picture is copied from the screen, so a window lying over this one would end up in it.
  SetForegroundWindow(WindowToWindowPtr(window));
  RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  DeliverQueued();
  RECT area;
  GetClientRect(native, &area);
  // The image is taken in screen coordinates, so the bar's client area is converted first.
  MapWindowPoints(native, nullptr, reinterpret_cast<POINT*>(&area), 2);
  EXPECT_TRUE(MatchesReferenceImage("controls", "toolbar_screen", ImageOfScreen(area), {24, 40}));
}

}  // namespace
