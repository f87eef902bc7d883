/*
 * Asks for contextual menus on an inner and an outer test canvas and checks which handlers ran, in
 * what order, and what is left in the base menu. The canvases' handlers write to the global gMenus
 * log and answer as its script says; the fixture clears that script, opens a window with both
 * canvases and makes the outer one the parent of the inner. Further tests send WM_CONTEXTMENU
 * through a native control and ask from inside an embedded container. The test that really pops a
 * menu up gets its keys from a second thread.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "app/menus/MenuItemExports.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "controls/native/Win32Control.h"
#include "support/KeyInput.h"
#include "support/ViewClasses.h"

namespace {

using Log = std::vector<std::string>;

// What the menu canvases answer: by the control's name, the texts its
// ConstructContextualMenu adds (and whether it takes the menu), and whether
// its ContextualMenuAction takes the chosen item.
struct MenuScript {
  Log log;
  std::function<bool(const std::string& name, RuntimeObject* base)> construct;
  std::string takesAction;
  RuntimeObject* base = nullptr;  // the last base menu, kept
} gMenus;

std::string NameOf(RuntimeObject* control) {
  MORVstring name(ControlFieldsOf(control)->name);
  return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
}

uint8_t OnConstruct(RuntimeObject* control, RuntimeObject* base, int32_t, int32_t) {
  gMenus.log.push_back(NameOf(control) + " ConstructContextualMenu");
  // The first base menu seen is kept and later ones are passed over. The lock holds it past the
  // end of ShowContextualMenu, so a test can still count its items; TearDown gives the lock back.
  if (!gMenus.base) {
    gMenus.base = base;
    RuntimeLockObject(base);
  }
  // Without a construct script the answer is false, which sends the question on to the parent.
  return gMenus.construct && gMenus.construct(NameOf(control), base);
}

// Logs the item's text along with the control's name, so the log shows which item was chosen as
// well as who was asked about it.
uint8_t OnAction(RuntimeObject* control, RuntimeObject* item) {
  MORVstring text = MORVstring::Adopt(RuntimeMenuItemTextGetter(item));
  gMenus.log.push_back(NameOf(control) + " ContextualMenuAction " +
                       std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()));
  return NameOf(control) == gMenus.takesAction;
}

// Built on the first call and shared by the tests after that. The class has as many methods and
// events as the canvas and the same size, and the two handlers go into the event slots found by
// name, so the order of the slots does not matter here.
RuntimeClass* MenuCanvasClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* base = TheViewClasses().canvas;
    RuntimeClass* made = RuntimeNewClass(base, base->methods.count, 0, base->events.count, 0, 0, 0);
    made->name = "MenuCanvas";
    made->size = base->size;
    for (uint32_t i = 0; i < made->events.count; ++i) {
      const char* name = made->events.items[i].member.name;
      if (std::strcmp(name, "ConstructContextualMenu") == 0) made->events.items[i].handler = reinterpret_cast<void*>(OnConstruct);
      if (std::strcmp(name, "ContextualMenuAction") == 0) made->events.items[i].handler = reinterpret_cast<void*>(OnAction);
    }
    return made;
  }();
  return cls;
}

void AddItems(RuntimeObject* base, std::initializer_list<const char*> texts) {
  // The reference that NewTestItem returns is dropped at once; the base menu it was added to keeps
  // the item.
  for (const char* text : texts) RuntimeUnlockObject(NewTestItem(TheViewClasses().menuItem, text, nullptr, base));
}

class ContextualMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
    gMenus = {};
    // The new window runs this callback to make its controls, so inner_ and outer_ are set only
    // once NewTestWindow has been called.
    Script().createControls = [this](RuntimeObject* window) {
      outer_ = NewTestControl(MenuCanvasClass(), "Outer", 10, 10, 150, 90);
      inner_ = NewTestControl(MenuCanvasClass(), "Inner", 20, 20, 60, 40);
      WindowAddControl(window, Text("Outer").Record(), outer_);
      WindowAddControl(window, Text("Inner").Record(), inner_);
    };
    window_ = NewTestWindow("Doc", 100, 100, 200, 120);
    ApplyAllPendingBounds();
    DeliverQueued();
    // Inner covers (20, 20) to (80, 60), which lies inside Outer's (10, 10) to (160, 100). The
    // parent is set after the pending bounds are applied and the queue is delivered.
    ControlParentSetter(inner_, 0, outer_);
  }
  void TearDown() override {
    RuntimeUnlockObject(gMenus.base);
    RuntimeCloseWindow(window_);
    // These are the test's own references, dropped only after the window is closed.
    for (RuntimeObject* object : {inner_, outer_, window_}) RuntimeUnlockObject(object);
    DeliverQueued();
  }
  RuntimeObject* window_ = nullptr;
  RuntimeObject* outer_ = nullptr;
  RuntimeObject* inner_ = nullptr;
};

bool ShowAndType(RuntimeObject* target, std::initializer_list<WORD> keys) {
  // The thread has to start first: ShowContextualMenu does not return while the menu is up, so
  // keys sent after it would come too late.
  std::thread typist = TypeIntoPopUpMenu(keys);
  bool handled = false;
  ShowContextualMenu(target, 5, 5, &handled);
  typist.join();
  return handled;
}

// Typing into the menu needs the front window: runs in the serial entry.
using ControlsDesktopMenus = ContextualMenuTest;

// The chain climbs from the control to the control of its parent pane; the
// menu shows without its trailing separator, and the chosen item climbs the
// action chain the same way.
TEST_F(ControlsDesktopMenus, TheChainsClimbToTheParentAndDropATrailingSeparator) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "types into the menu: runs alone, as its own test entry";
  gMenus.construct = [](const std::string& name, RuntimeObject* base) {
    if (name != "Outer") return false;
    AddItems(base, {"One", "-"});
    return true;
  };
  gMenus.takesAction = "Outer";
  // Down selects the first item and Return chooses it, hence "One" in the log.
  EXPECT_TRUE(ShowAndType(inner_, {VK_DOWN, VK_RETURN}));
  EXPECT_EQ(gMenus.log, (Log{"Inner ConstructContextualMenu", "Outer ConstructContextualMenu",
                             "Inner ContextualMenuAction One", "Outer ContextualMenuAction One"}));
  // Two items were added and one is left, so the separator is removed from the base menu itself
  // and not only from what is shown.
  EXPECT_EQ(RuntimeMenuItemCount(gMenus.base), 1);
}

// A menu left with nothing but a separator does not pop up (were it shown,
// nothing would close it and the watchdog would end the test).
TEST_F(ContextualMenuTest, AMenuOfOnlyASeparatorDoesNotShow) {
  Watchdog watchdog;
  gMenus.construct = [](const std::string&, RuntimeObject* base) {
    AddItems(base, {"-"});
    return true;
  };
  bool handled = false;
  ShowContextualMenu(inner_, 5, 5, &handled);
  // Taking the menu counts as handled even when nothing pops up. Inner answered true, so Outer is
  // not asked, and with no item chosen no action handler runs.
  EXPECT_TRUE(handled);
  EXPECT_EQ(gMenus.log, Log{"Inner ConstructContextualMenu"});
  EXPECT_EQ(RuntimeMenuItemCount(gMenus.base), 0);
}

// A native control hears WM_CONTEXTMENU unless its control took the menu.
std::vector<std::string> gNative;
LRESULT CALLBACK NoteContextMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) gNative.push_back("native contextmenu");
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(ContextualMenuTest, WmContextMenuReachesTheNativeControlUnlessTaken) {
  Watchdog watchdog;
  // Registering the same class name twice fails, so the result of the first registration is kept
  // for a repeated run in the same process.
  static const bool registered = [] {
    WNDCLASSW cls = {};
    cls.style = CS_GLOBALCLASS;
    cls.lpfnWndProc = NoteContextMenu;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"QVT_ContextNative";
    return RegisterClassW(&cls) != 0;
  }();
  ASSERT_TRUE(registered);
  auto* native = new Win32Control(ControlPane(outer_), false, 0, MORVstring(), "QVT_ContextNative", 0, 0, true,
                                  Point(30, 30), Point(50, 80));
  native->SetRunControl(inner_);
  for (bool takes : {false, true}) {
    ClearDelivered(gNative);
    gMenus.construct = [takes](const std::string&, RuntimeObject*) { return takes; };
    // The message is sent, not posted, so the handlers and the native procedure are done before
    // the check. With takes false the native procedure notes the message and gNative is not empty;
    // with takes true gNative stays empty.
    SendMessageW(native->Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(native->Window()), MAKELPARAM(150, 150));
    EXPECT_EQ(gNative.empty(), takes) << takes;
  }
  // The pane lets go of inner_ before it closes, because inner_ belongs to the fixture.
  native->SetRunControl(nullptr);
  native->Close();
}

// A control inside a ContainerControl climbs to the host, which hands the
// chain to its template window.
uint8_t ContainerConstruct(RuntimeObject*, RuntimeObject* base, int32_t, int32_t) {
  gMenus.log.push_back("Box ConstructContextualMenu");
  AddItems(base, {"-"});
  return 1;
}

TEST_F(ContextualMenuTest, AHostHandsTheChainToItsTemplateWindow) {
  Watchdog watchdog;
  RuntimeObject* inside = nullptr;
  // Replaces the fixture's script, which has already done its work for window_; from here on it
  // fills the container.
  Script().createControls = [&](RuntimeObject* container) {
    inside = NewTestControl(MenuCanvasClass(), "Inside", 5, 5, 20, 20);
    WindowAddControl(container, Text("Inside").Record(), inside);
  };
  RuntimeClass* cls = TheViewClasses().testContainer;
  RuntimeEventEntry* entry = nullptr;
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (std::strcmp(cls->events.items[i].member.name, "ConstructContextualMenu") == 0) entry = &cls->events.items[i];
  ASSERT_NE(entry, nullptr);
  // The container class is shared with other tests, so its handler is swapped only for this one
  // call and put back straight afterwards. Keep ASSERT checks out of the stretch in between: they
  // return early and would leave the swapped handler in place.
  void* kept = entry->handler;
  entry->handler = reinterpret_cast<void*>(ContainerConstruct);
  RuntimeObject* container = NewTestContainer("Box", 80, 50);
  EmbedWithin(container, window_, 20, 20, -1, -1);
  bool handled = false;
  ShowContextualMenu(inside, 5, 5, &handled);
  entry->handler = kept;
  EXPECT_TRUE(handled);
  EXPECT_EQ(gMenus.log, (Log{"Inside ConstructContextualMenu", "Box ConstructContextualMenu"}));
  RuntimeUnlockObject(inside);
  RuntimeUnlockObject(container);
}

}  // namespace
