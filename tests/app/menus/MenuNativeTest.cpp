/*
 * Checks menu items against the real Win32 menus behind them: tests build items through the
 * runtime's setters and read the HMENU back with system calls. The fixture registers a test
 * application and a bar, and lists the items and windows made through it so that teardown can
 * release them. Command and enabling tests compare a shared script log, in which handlers and item
 * events leave one line per call, so the order of the lines is what is being tested. Bounds and
 * some window work are deferred, so tests that measure a window first run ApplyAllPendingBounds
 * and then DeliverQueued.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/application/ApplicationMenuBar.h"
#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuOwnerDraw.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowFields.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/windows/WindowSeams.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"
#include "core/plugins/EntryPointTables.h"
#include "support/ViewClasses.h"

namespace {

// Looks up by position, so it also reads the title of a pop-up. The buffer starts empty, so a
// failed read gives an empty string, and text beyond 127 characters is cut.
std::wstring EntryText(HMENU menu, int position) {
  wchar_t text[128] = L"";
  GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return text;
}

// The flag decides whether id is a zero-based position or a command id. The struct starts zeroed,
// so a failed query answers 0, the same value as a plain text entry.
UINT EntryType(HMENU menu, UINT id, bool byPosition) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoW(menu, id, byPosition, &info);
  return info.fType;
}

class MenuNativeTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    app_ = RegisterTestApplication();
    bar_ = RuntimeNewObject(c.menuBar);
  }
  // Windows go first, and the queue is then drained while the items and the bar still hold their
  // references, so work left over from a close can still reach them. The application is
  // unregistered last because everything else was made under it.
  void TearDown() override {
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    DeliverQueued();
    for (RuntimeObject* item : items_) RuntimeUnlockObject(item);
    RuntimeUnlockObject(bar_);
    UnregisterTestApplication(app_);
  }
  // The list owns the reference that TearDown unlocks, so the returned pointer is borrowed and a
  // test must not unlock it. A null menu makes an item that belongs to no menu.
  RuntimeObject* Item(RuntimeClass* cls, const char* text, const char* name, RuntimeObject* menu) {
    items_.push_back(NewTestItem(cls, text, name, menu));
    return items_.back();
  }
  // Returns the window settled: its bounds are applied and the messages this queued are delivered,
  // so that a test's first measurement is not taken halfway.
  RuntimeObject* Open(const char* title) {
    windows_.push_back(NewTestWindow(title, 120, 120, 240, 160));
    ApplyAllPendingBounds();
    DeliverQueued();
    return windows_.back();
  }
  // Fetched on every call rather than kept, because an item's native handle can be replaced when
  // it gains a child.
  HMENU BarMenu() { return NativeImpOf(bar_)->Menu(); }

  const ViewClasses& c = TheViewClasses();
  Watchdog watchdog_;
  RuntimeObject* app_ = nullptr;
  RuntimeObject* bar_ = nullptr;
  std::vector<RuntimeObject*> items_;
  std::vector<RuntimeObject*> windows_;
};

// Win32 takes the room for a menu bar out of the client area, so the height can only stay the same
// if the window's outer frame grows by as much.
TEST_F(MenuNativeTest, AWindowShowsItsBarWithItsClientHeightUnchanged) {
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  Item(c.menuItem, "Open", "FileOpen", file);
  RuntimeObject* window = Open("Doc");
  HWND hwnd = WindowFieldsOf(window)->pane->Window();
  RECT before;
  GetClientRect(hwnd, &before);
  WindowMenuBarSetter(window, 0, bar_);
  ApplyAllPendingBounds();
  DeliverQueued();
  RECT after;
  GetClientRect(hwnd, &after);
  EXPECT_EQ(GetMenu(hwnd), BarMenu());
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  // The title item must also know the window that shows it, not just the window its menu.
  EXPECT_EQ(NativeImpOf(file)->OwnerWindow(), hwnd);
  // Detaching takes effect within the call: the native menu is gone before any bounds pass or
  // message delivery.
  WindowMenuBarSetter(window, 0, nullptr);
  EXPECT_EQ(GetMenu(hwnd), nullptr);
}

// A window grows by its first bar at once, unless its bounds wait for the
// loop as its Left and Top do (placement 0 with frame 2 or 4).
TEST_F(MenuNativeTest, AWindowGrowsByItsBarAtOnceUnlessItsBoundsWaitForTheLoop) {
  Item(c.menuItem, "File", "FileMenu", bar_);
  const struct {
    int32_t frame;
    bool atOnce;
  } cases[] = {{0, true}, {2, false}, {4, false}};
  for (const auto& w : cases) {
    SCOPED_TRACE(w.frame);
    // A new window for each frame value, since the growth under test comes with a window's first
    // bar.
    windows_.push_back(NewTestWindow("Doc", 120, 120, 240, 160, w.frame));
    ApplyAllPendingBounds();
    DeliverQueued();
    RuntimeObject* window = windows_.back();
    // The rule depends on placement as well as on frame, so a window with another placement would
    // test something else.
    ASSERT_EQ(WindowFieldsOf(window)->placement, 0);
    HWND hwnd = WindowFieldsOf(window)->pane->Window();
    RECT before, now;
    GetWindowRect(hwnd, &before);
    // SM_CYMENU is the height of a bar with a single row, which the one short title guarantees.
    // With an outer height of 190 and a metric of 20, the window must end at 210.
    int32_t grown = before.bottom - before.top + GetSystemMetrics(SM_CYMENU);
    WindowMenuBarSetter(window, 0, bar_);
    GetWindowRect(hwnd, &now);
    // Read before the loop has had a turn: frame 0 is already at the grown height, while frames 2
    // and 4 still have the old one and reach it only after the pass below.
    EXPECT_EQ(now.bottom - now.top, w.atOnce ? grown : before.bottom - before.top);
    ApplyAllPendingBounds();
    DeliverQueued();
    GetWindowRect(hwnd, &now);
    EXPECT_EQ(now.bottom - now.top, grown);
    // The three windows share one bar in turn, so it is taken off before the next one gets it.
    WindowMenuBarSetter(window, 0, nullptr);
  }
}

// An entry starts as a plain command and has to change kind when its item gets a child. B sits
// between two others so that a change made by removing and appending would show up as a wrong
// position.
TEST_F(MenuNativeTest, TheFirstChildTurnsAnEntryIntoAPopUpInPlace) {
  Item(c.menuItem, "A", "A", bar_);
  RuntimeObject* b = Item(c.menuItem, "B", "B", bar_);
  Item(c.menuItem, "C", "C", bar_);
  // GetSubMenu answers null for a plain command, which fixes the starting state that the child
  // then changes.
  EXPECT_EQ(GetSubMenu(BarMenu(), 1), nullptr);
  Item(c.menuItem, "Inner", "Inner", b);
  EXPECT_EQ(GetMenuItemCount(BarMenu()), 3);
  EXPECT_EQ(GetSubMenu(BarMenu(), 1), NativeImpOf(b)->Menu());
  EXPECT_EQ(EntryText(BarMenu(), 1), L"B");
  EXPECT_EQ(EntryText(NativeImpOf(b)->Menu(), 0), L"Inner");
  RuntimeMenuItemTextSetter(b, 0, Text("Bee").Record());  // a title is relabelled by position
  EXPECT_EQ(EntryText(BarMenu(), 1), L"Bee");
  // An item outside any menu has a native handle too. Its first child makes that handle change, so
  // an HMENU read earlier must not be used afterwards.
  RuntimeObject* loose = Item(c.menuItem, "Loose", "Loose", nullptr);
  HMENU before = NativeImpOf(loose)->Menu();
  Item(c.menuItem, "Kid", "Kid", loose);
  EXPECT_NE(NativeImpOf(loose)->Menu(), before);  // a stand-alone item's menu becomes a pop-up
  EXPECT_EQ(NativeImpOf(bar_)->Menu(), BarMenu());
}

// One setter has two effects that must stay in step: the label in the native entry and the record
// in the shortcut list.
TEST_F(MenuNativeTest, ACommandKeyLabelsTheEntryAndRegistersTheShortcut) {
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  RuntimeObject* save = Item(c.menuItem, "Save", "FileSave", file);
  HMENU fileMenu = NativeImpOf(file)->Menu();
  RuntimeMenuItemCommandKeySetter(save, 0, Text("Cmd-S").Record());
  // In a Win32 menu the text after the tab is drawn in the column for shortcuts, so the key is
  // part of the entry's text.
  EXPECT_EQ(EntryText(fileMenu, 0), L"Save\tCtrl+S");
  ShortcutEntry* entry = ShortcutListHead();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, uint32_t{kShortcutMenuItem});
  // The record identifies the item by its command id and the containing pop-up by its handle,
  // stored as a 32-bit number; the cast compiles only where handles are 32 bits wide.
  EXPECT_EQ(entry->target, static_cast<uint32_t>(NativeImpOf(save)->CommandId()));
  EXPECT_EQ(entry->extra, reinterpret_cast<uint32_t>(fileMenu));
  EXPECT_TRUE(entry->keyText.EqualsCStringNoCase("Ctrl+S"));
  // The getter gives back the key as written, not as displayed: "Cmd-S" has 5 bytes, "Ctrl+S"
  // would have 6.
  EXPECT_EQ(MORVstring::Adopt(RuntimeMenuItemCommandKeyGetter(save)).ByteLength(), 5u);  // as set
  RuntimeMenuItemCommandKeySetter(save, 0, Text("").Record());
  // The second setter call takes both effects back. The list head is null because this item had
  // the only shortcut.
  EXPECT_EQ(EntryText(fileMenu, 0), L"Save");
  EXPECT_EQ(ShortcutListHead(), nullptr);
}

// The item's own state and the native gray flag are separate: the title reads as disabled through
// the getter, yet its entry in the bar is not grayed.
TEST_F(MenuNativeTest, DisablingGraysEntriesButNeverABarTitle) {
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  RuntimeObject* open = Item(c.menuItem, "Open", "FileOpen", file);
  RuntimeMenuItemEnabledSetter(file, 0, 0);
  RuntimeMenuItemEnabledSetter(open, 0, 0);
  EXPECT_FALSE(RuntimeMenuItemEnabledGetter(file));
  // For an entry with a submenu GetMenuState also packs the number of its items into the high
  // byte, so the flag has to be masked out before comparing.
  EXPECT_EQ(GetMenuState(BarMenu(), 0, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_NE(GetMenuState(NativeImpOf(file)->Menu(), 0, MF_BYPOSITION) & MF_GRAYED, 0u);
  RuntimeMenuItemCheckedSetter(open, 0, 1);
  // The entry is still disabled here, so the check mark must not depend on the item being enabled.
  EXPECT_NE(GetMenuState(NativeImpOf(file)->Menu(), 0, MF_BYPOSITION) & MF_CHECKED, 0u);
  RuntimeEnableMenu(open);
  EXPECT_EQ(GetMenuState(NativeImpOf(file)->Menu(), 0, MF_BYPOSITION) & MF_GRAYED, 0u);
}

// Hiding leaves the native entry in its menu, so the positions of its neighbours stay valid; it is
// made invisible by being owner-drawn with no size.
TEST_F(MenuNativeTest, AHiddenItemIsAnEmptyOwnerDrawnEntryUntilShown) {
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  RuntimeObject* open = Item(c.menuItem, "Open", "FileOpen", file);
  HMENU fileMenu = NativeImpOf(file)->Menu();
  RuntimeMenuItemVisibleSetter(open, 0, 0);
  EXPECT_EQ(GetMenuItemCount(fileMenu), 1);
  EXPECT_NE(EntryType(fileMenu, 0, true) & MFT_OWNERDRAW, 0u);
  // The size starts at 55 by 66, so the zeros below prove that the call wrote them. The last
  // member carries the item's native side, which is how measuring finds out whose entry it is.
  MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 0, 55, 66, reinterpret_cast<ULONG_PTR>(NativeImpOf(open))};
  EXPECT_TRUE(MeasureMenuItem(&measure));
  EXPECT_EQ(measure.itemWidth, 0u);
  EXPECT_EQ(measure.itemHeight, 0u);
  RuntimeMenuItemTextSetter(open, 0, Text("Open...").Record());  // waits while hidden
  RuntimeMenuItemVisibleSetter(open, 0, 1);
  EXPECT_EQ(EntryType(fileMenu, 0, true) & MFT_OWNERDRAW, 0u);
  EXPECT_EQ(EntryText(fileMenu, 0), L"Open...");
  // The opposite order: the item is hidden before it has an entry, so the append itself must
  // create the entry owner-drawn, here at position 1 after Open.
  RuntimeObject* hidden = Item(c.menuItem, "Late", "Late", nullptr);
  RuntimeMenuItemVisibleSetter(hidden, 0, 0);
  RuntimeMenuItemAppend(file, hidden);
  EXPECT_NE(EntryType(fileMenu, 1, true) & MFT_OWNERDRAW, 0u);
}

// Menu handlers of windows and the application: (receiver, index) -> Boolean.
std::vector<std::string>* gRoute;
// Answering 0 declines the command, so the search moves on. The handlers write through gRoute
// unchecked, so a test must point it at a log before a handler can run.
uint8_t WindowDeclines(RuntimeObject*, int32_t) {
  gRoute->push_back("window");
  return 0;
}
uint8_t AppDeclines(RuntimeObject*, int32_t) {
  gRoute->push_back("application");
  return 0;
}
// Answering 1 takes the command and ends the route. The index is logged to show that the item's
// own index reaches the handler.
uint8_t AppTakes(RuntimeObject*, int32_t index) {
  gRoute->push_back("application " + std::to_string(index));
  return 1;
}

// The command's item and its window come from the system's front window,
// which another process may take at any time, so this runs alone.
TEST_F(MenuNativeTest, ACommandRunsTheRouteUntilAHandlerTakesIt) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own test entry";
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  RuntimeObject* open = Item(c.testItem, "Open", "FileOpen", file);
  RuntimeObject* window = Open("Doc");
  WindowMenuBarSetter(window, 0, bar_);
  AppMenuBarSetter(app_, 0, bar_);
  // The test item's Action line lands in this same log, which makes the order between handlers and
  // the action visible.
  gRoute = &Script().log;
  WindowAddMenuHandler(window, Text("FileOpen").Record(), reinterpret_cast<void*>(WindowDeclines));
  ApplicationAddMenuHandler(app_, Text("FileOpen").Record(), reinterpret_cast<void*>(AppDeclines));
  HWND hwnd = WindowFieldsOf(window)->pane->Window();
  SetForegroundWindow(hwnd);
  ClearLog();
  // Both handlers decline, so the item's own action comes last, after the window and the
  // application.
  Script().itemAction = [](RuntimeObject*) { return false; };
  LRESULT result = SendMessageW(hwnd, WM_COMMAND, NativeImpOf(open)->CommandId(), 0);
  EXPECT_EQ(LogText(), "window\napplication\nOpen Action\n");
  EXPECT_EQ(result, 0);

  ClearLog();
  // Registered in lower case and still found for "FileOpen", so names match regardless of case.
  // The expected log has no bare "application" line: this handler is asked without the earlier one
  // running first. As it takes the command, the item's action is not reached either.
  ApplicationAddMenuHandler(app_, Text("fileopen").Record(), reinterpret_cast<void*>(AppTakes));
  RuntimeMenuItemIndexSetter(open, 0, 3);
  SendMessageW(hwnd, WM_COMMAND, NativeImpOf(open)->CommandId(), 0);
  EXPECT_EQ(LogText(), "window\napplication 3\n");

  ClearLog();
  // A message sent straight to the window does not pass through the grayed menu, so the dispatch
  // itself has to turn a disabled item down.
  RuntimeMenuItemEnabledSetter(open, 0, 0);
  SendMessageW(hwnd, WM_COMMAND, NativeImpOf(open)->CommandId(), 0);
  EXPECT_EQ(LogText(), "");
}

}  // namespace

namespace {

std::vector<std::string>* gEnableLog;
// The text is copied by its length, so it need not end in a null byte. gEnableLog must be set
// before an event can fire.
void LogEnableMenu(RuntimeObject* item) {
  MORVstring text = MenuImpOf(item)->Text();
  gEnableLog->push_back(std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()) +
                        " EnableMenu");
}

// The pass enables titles and the leaves somebody handles, and then fires
// EnableMenu over the tree; a handled command runs it once more.
TEST_F(MenuNativeTest, TheEnablingPassFollowsTheHandlersAndRunsOnceAfterAHandledItem) {
  // Built once per process, as nothing in the class depends on a test. It takes its size and event
  // count from the test item and replaces only event 1, which the expected log shows to be
  // EnableMenu.
  static RuntimeClass* watched = [] {
    RuntimeClass* cls = RuntimeNewClass(TheViewClasses().testItem, 0, 0, TheViewClasses().testItem->events.count,
                                        0, 0, 0);
    cls->name = "WatchedItem";
    cls->size = TheViewClasses().testItem->size;
    cls->events.items[1].handler = reinterpret_cast<void*>(LogEnableMenu);
    return cls;
  }();
  gEnableLog = &Script().log;
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  // The leaves differ in one respect each: Handled has an application handler, Orphan has nobody,
  // Fixed has auto-enabling off, and Acting has no menu handler but a class with an action of its
  // own, which is enough to enable it.
  RuntimeObject* handled = Item(c.menuItem, "Handled", "FileHandled", file);
  RuntimeObject* orphan = Item(c.menuItem, "Orphan", "FileOrphan", file);
  RuntimeObject* fixed = Item(c.menuItem, "Fixed", "FileFixed", file);
  RuntimeObject* acting = Item(watched, "Acting", "FileActing", file);
  RuntimeMenuItemAutoEnableSetter(fixed, 0, 0);
  AppMenuBarSetter(app_, 0, bar_);
  ApplicationAddMenuHandler(app_, Text("FileHandled").Record(), reinterpret_cast<void*>(AppTakes));
  gRoute = &Script().log;
  UpdateMenuEnabling(false, nullptr);
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(file));
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(handled));
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(acting));
  EXPECT_FALSE(RuntimeMenuItemEnabledGetter(orphan));
  EXPECT_FALSE(RuntimeMenuItemEnabledGetter(fixed));
  // AppTakes would have logged a line had it been called, so the pass finds out that a handler
  // exists without running it.
  EXPECT_EQ(LogText(), "Acting EnableMenu\n");
  ClearLog();
  // An action that answers true has handled the command, and this is what sets off the second
  // pass.
  Script().itemAction = [](RuntimeObject*) { return true; };
  EXPECT_TRUE(DispatchMenuItemAction(acting, nullptr));
  EXPECT_EQ(LogText(), "Acting Action\nActing EnableMenu\n");
}

// Plugins find the global method by its declaration; it runs the whole pass.
TEST_F(MenuNativeTest, TheGlobalEnableMenuItemsRunsThePassOverTheFrontBar) {
  const void* function = nullptr;
  // The lookup key is the declaration with its parentheses, not the bare name.
  ASSERT_TRUE(FindEntryPoint(GlobalMethodTable, "EnableMenuItems()", &function));
  ASSERT_NE(function, nullptr);
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar_);
  RuntimeObject* handled = Item(c.menuItem, "Handled", "FileHandled", file);
  RuntimeObject* orphan = Item(c.menuItem, "Orphan", "FileOrphan", file);
  // Enabled by hand first, so that the final false must come from the pass and cannot be a state
  // left from creation.
  RuntimeMenuItemEnabledSetter(orphan, 0, 1);
  AppMenuBarSetter(app_, 0, bar_);
  ApplicationAddMenuHandler(app_, Text("FileHandled").Record(), reinterpret_cast<void*>(AppTakes));
  // The table hands out a const void pointer, and reinterpret_cast may not remove const, hence the
  // two casts.
  reinterpret_cast<void (*)()>(const_cast<void*>(function))();
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(file));
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(handled));
  EXPECT_FALSE(RuntimeMenuItemEnabledGetter(orphan));
}

// The built-in behaviour of a standard item comes after its Action event: a quit item whose action
// answers 1 leaves the application running. The items belong to no menu, so they are dispatched
// directly.
TEST_F(MenuNativeTest, TheStandardItemsQuitUnlessTheirActionTakesItAndPrefsFiresIts) {
  static RuntimeClass* keepRunning = [] {
    RuntimeClass* cls = RuntimeNewClass(TheViewClasses().quitMenuItem, 0, 0,
                                        TheViewClasses().quitMenuItem->events.count, 0, 0, 0);
    cls->name = "KeepRunningItem";
    cls->size = TheViewClasses().quitMenuItem->size;
    // Event 2 is the action. The unary plus turns the lambda, which captures nothing, into a plain
    // function pointer that can be stored as void*.
    cls->events.items[2].handler = reinterpret_cast<void*>(+[](RuntimeObject*) -> uint8_t {
      Script().log.push_back("Quit Action");
      return 1;
    });
    return cls;
  }();
  RuntimeObject* quit = Item(keepRunning, "Quit", "FileQuit", nullptr);
  EXPECT_TRUE(DispatchMenuItemAction(quit, nullptr));
  EXPECT_EQ(LogText(), "Quit Action\n");
  EXPECT_FALSE(QuitRequested());
  EXPECT_FALSE(AsApplication(app_)->quitting);

  static RuntimeClass* prefsClass = [] {
    RuntimeClass* cls = RuntimeNewClass(TheViewClasses().prefsMenuItem, 0, 0,
                                        TheViewClasses().prefsMenuItem->events.count, 0, 0, 0);
    cls->name = "OwnPrefsItem";
    cls->size = TheViewClasses().prefsMenuItem->size;
    cls->events.items[2].handler = reinterpret_cast<void*>(+[](RuntimeObject*) -> uint8_t {
      Script().log.push_back("Prefs Action");
      return 0;
    });
    return cls;
  }();
  ClearLog();
  RuntimeObject* prefs = Item(prefsClass, "Preferences", "EditPrefs", nullptr);
  // This action answers 0, yet the dispatch still reports the command as handled.
  EXPECT_TRUE(DispatchMenuItemAction(prefs, nullptr));
  EXPECT_EQ(LogText(), "Prefs Action\n");
}

}  // namespace
