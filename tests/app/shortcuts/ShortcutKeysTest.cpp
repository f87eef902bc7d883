/*
 * Drives TranslateShortcutKeys with hand-built key messages, and menus with real keystrokes, and
 * reads the outcome from the script's log and the focused pane. The fixture owns the application,
 * one window with three buttons, and the menu items. A test calls OpenWithButtons before it
 * translates a key, because Hwnd and PaneOf read the window and buttons made there. The modifiers
 * come from the thread's keyboard state, which HoldKeys fills, while the key itself travels in the
 * message.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "app/MessagePump.h"
#include "app/application/ApplicationMenuBar.h"
#include "app/loop/Focus.h"
#include "app/menus/MenuItemExports.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/shortcuts/TranslateShortcutKeys.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "support/KeyInput.h"
#include "support/ViewClasses.h"

namespace {

// Replaces the calling thread's whole keyboard state, so a key missing from the list counts as up
// and an empty list releases everything. 0x80 is the bit that marks a key as down. No message is
// queued by this.
void HoldKeys(std::initializer_list<int> keys) {
  BYTE state[256] = {};
  for (int key : keys) state[key] = 0x80;
  SetKeyboardState(state);
}

MSG KeyDown(HWND window, uint32_t vk, LPARAM lParam = 0) {
  return MSG{window, WM_KEYDOWN, vk, lParam, 0, {0, 0}};
}

// The button joins the window before this function gives up its own reference; callers then use
// the returned pointer without owning it.
RuntimeObject* AddButton(RuntimeObject* window, const char* name, const char* caption, int32_t left) {
  RuntimeObject* button = NewTestControl(TheViewClasses().testButton, name, left, 10, 80, 24);
  pushButtonTitleSetter(button, 0, Text(caption).Record());
  WindowAddControl(window, Text(name).Record(), button);
  RuntimeUnlockObject(button);
  return button;
}

class ShortcutKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    HoldKeys({});
    app_ = RegisterTestApplication();
  }
  void TearDown() override {
    // Test bodies do not run after a skip in SetUp, but TearDown still does, so a null app_ means
    // there is nothing to undo.
    if (!app_) return;  // skipped before setting up
    // A modifier left down here would still be seen by the next test on this thread.
    HoldKeys({});
    if (window_) {
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    // Messages left over from closing the window are delivered while the application is still
    // registered.
    DeliverQueued();
    // The items go after the window, which may have had one of them as its menu bar.
    for (RuntimeObject* item : items_) RuntimeUnlockObject(item);
    UnregisterTestApplication(app_);
  }
  // A front window with the buttons Save ("&Save", default) and Cancel (cancel).
  void OpenWithButtons() {
    // The callback runs while NewTestWindow is at work, so the three button pointers are set by
    // the time the setters below use them.
    Script().createControls = [this](RuntimeObject* window) {
      save_ = AddButton(window, "Save", "&Save", 10);
      cancel_ = AddButton(window, "Cancel", "Cancel", 100);
      other_ = AddButton(window, "Other", "Other", 190);
    };
    window_ = NewTestWindow("Keys", 100, 100, 300, 120);
    pushButtonDefaultSetter(save_, 0, 1);
    pushButtonCancelSetter(cancel_, 0, 1);
    ApplyAllPendingBounds();
    DeliverQueued();
    SetForegroundWindow(Hwnd());
    DeliverQueued();
    // Other test processes may hold the activation; the keys act on this window.
    if (!WindowFieldsOf(window_)->pane->Active()) WindowFieldsOf(window_)->pane->Activate();
    // Drops whatever opening and activating wrote, so that a test can compare the whole log with
    // the effect of its own keys.
    ClearLog();
  }
  HWND Hwnd() { return WindowFieldsOf(window_)->pane->Window(); }
  // FocusPane is given this inner pane, while FocusedPane is expected to answer its owner; hence
  // the GetOwner calls in the tests.
  SubPane* PaneOf(RuntimeObject* button) { return ControlPane(button)->GetInnerPane(); }
  // True means the key was used up here; false leaves the message to be dispatched, even when a
  // button was pressed on the way.
  bool Translate(uint32_t vk, LPARAM lParam = 0) {
    MSG message = KeyDown(Hwnd(), vk, lParam);
    return TranslateShortcutKeys(&message);
  }
  // Keeps the new item's reference in items_ for TearDown to release. A null menu makes an item
  // without a parent.
  RuntimeObject* Item(RuntimeClass* cls, const char* text, const char* name, RuntimeObject* menu) {
    items_.push_back(NewTestItem(cls, text, name, menu));
    return items_.back();
  }

  const ViewClasses& c = TheViewClasses();
  Watchdog watchdog_;
  RuntimeObject* app_ = nullptr;
  RuntimeObject* window_ = nullptr;
  RuntimeObject* save_ = nullptr;
  RuntimeObject* cancel_ = nullptr;
  RuntimeObject* other_ = nullptr;
  std::vector<RuntimeObject*> items_;
};

TEST_F(ShortcutKeysTest, TabAndShiftTabMoveTheFocusAndWrap) {
  OpenWithButtons();
  FocusPane(PaneOf(save_));
  EXPECT_TRUE(Translate(VK_TAB));
  EXPECT_EQ(FocusedPane(), PaneOf(cancel_)->GetOwner());
  HoldKeys({VK_SHIFT});
  EXPECT_TRUE(Translate(VK_TAB));
  // Shift reverses the direction: the first step goes from Cancel back to Save, the second wraps
  // from Save, the first button, to Other, the last.
  EXPECT_TRUE(Translate(VK_TAB));
  EXPECT_EQ(FocusedPane(), PaneOf(other_)->GetOwner());
  HoldKeys({VK_CONTROL});
  EXPECT_FALSE(Translate(VK_TAB));  // Ctrl+Tab is left to the window
  EXPECT_EQ(FocusedPane(), PaneOf(other_)->GetOwner());
}

TEST_F(ShortcutKeysTest, ReturnPressesTheDefaultButtonEscapeTheCancelButton) {
  OpenWithButtons();
  FocusPane(PaneOf(other_));
  // The window's KeyDown sees it first; then the focused button takes Return
  // itself, and elsewhere the default button does.
  EXPECT_FALSE(Translate(VK_RETURN));
  // The \r is the character of the Return key, logged by the window's handler ahead of the
  // button's action.
  EXPECT_EQ(LogText(), "Keys KeyDown \r\nOther Action\n");
  ClearLog();
  FocusPane(nullptr);
  EXPECT_FALSE(Translate(VK_RETURN));  // pressed, and still dispatched
  EXPECT_EQ(LogText(), "Keys KeyDown \r\nSave Action\n");
  ClearLog();
  EXPECT_TRUE(Translate(VK_ESCAPE));
  // No KeyDown line appears: Escape presses the cancel button without passing through the window's
  // handler.
  EXPECT_EQ(LogText(), "Cancel Action\n");
  ClearLog();
  EXPECT_FALSE(Translate(VK_VOLUME_UP));
  EXPECT_FALSE(Translate(VK_MEDIA_PLAY_PAUSE));
  EXPECT_EQ(LogText(), "");
}

// "&Save" registers Alt+S; with a button focused, S alone is its mnemonic too.
// A button takes its mnemonic only in the system's front window, which another
// process may take at any time, so this runs alone.
TEST_F(ShortcutKeysTest, AButtonsMnemonicPressesItAlsoWithoutAlt) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own test entry";
  OpenWithButtons();
  HoldKeys({VK_MENU});
  // Built by hand because KeyDown makes WM_KEYDOWN only, and Windows reports a key pressed with
  // Alt as WM_SYSKEYDOWN.
  MSG alt = {Hwnd(), WM_SYSKEYDOWN, 'S', 0, 0, {0, 0}};
  EXPECT_TRUE(TranslateShortcutKeys(&alt));
  EXPECT_EQ(LogText(), "Save Action\n");
  EXPECT_EQ(FocusedPane(), PaneOf(save_)->GetOwner());
  ClearLog();
  HoldKeys({});
  // The mnemonic has just moved the focus to Save. Moving it to Cancel shows that a plain S
  // reaches a button other than the focused one.
  SetWindowFocusPane(PaneOf(cancel_));
  EXPECT_TRUE(Translate('S'));
  EXPECT_EQ(LogText(), "Save Action\n");

  // A newer registration of the same keys wins.
  ClearLog();
  pushButtonTitleSetter(other_, 0, Text("&Send").Record());
  EXPECT_TRUE(Translate('S'));
  EXPECT_EQ(LogText(), "Other Action\n");
}

// A focused pane that keeps arrow keys (as a text entry does) gets no mnemonics.
class TextLikePane : public TestPane {
 public:
  using TestPane::TestPane;
  bool ArrowKeysMoveFocus() override { return false; }
};

TEST_F(ShortcutKeysTest, NoMnemonicWithoutAltWhileAPaneKeepsItsKeys) {
  OpenWithButtons();
  auto* entry = new TextLikePane(WindowFieldsOf(window_)->pane, MakeRect16(60, 10, 80, 100));
  entry->focusable = true;
  FocusPane(entry);
  EXPECT_FALSE(Translate('S'));
  EXPECT_EQ(LogText(), "");
  // The focus is taken away first, so that it does not stay on a pane about to be released.
  FocusPane(nullptr);
  entry->Release();
}

// Registered through a void pointer, so the compiler cannot check that this signature fits the way
// menu handlers are called.
uint8_t LogOpen(RuntimeObject*, int32_t) {
  Script().log.push_back("application FileOpen");
  return 1;
}


// Real keys go to whichever window is in front, so these run alone.
class DesktopKeys : public ShortcutKeysTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns at once, before the base SetUp can register an application.
    if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "runs alone, as its own test entry";
    ShortcutKeysTest::SetUp();
  }
};

TEST_F(DesktopKeys, RealCtrlOReachesTheMenuHandlerAndAGrayedEntryFallsThrough) {
  RuntimeObject* bar = Item(c.menuBar, "", nullptr, nullptr);
  RuntimeObject* file = Item(c.menuItem, "File", "FileMenu", bar);
  RuntimeObject* open = Item(c.menuItem, "Open", "FileOpen", file);
  RuntimeObject* reopen = Item(c.testItem, "Reopen", "FileReopen", file);
  // "Ctrl+O" and "Cmd-O" spell the same keys. The newer entry would win, so the disabled Reopen
  // has to be passed over for Open to be reached.
  RuntimeMenuItemCommandKeySetter(open, 0, Text("Ctrl+O").Record());
  RuntimeMenuItemCommandKeySetter(reopen, 0, Text("Cmd-O").Record());  // newer, never enabled
  RuntimeMenuItemAutoEnableSetter(reopen, 0, 0);
  RuntimeMenuItemEnabledSetter(reopen, 0, 0);
  // The handler is found by the item's name, FileOpen, not by its text, Open.
  ApplicationAddMenuHandler(app_, Text("FileOpen").Record(), reinterpret_cast<void*>(LogOpen));
  OpenWithButtons();
  WindowMenuBarSetter(window_, 0, bar);
  ApplyAllPendingBounds();
  ClearLog();
  std::thread keys([] { SendKeyChord({VK_CONTROL, 'O'}); });
  keys.join();
  // Pumping ends at the first log entry or at the time limit; in the latter case the log is empty
  // and the comparison below fails.
  DeliverUntil([] { return !Script().log.empty(); }, kDeliveryLimit, PumpOneMessage);
  EXPECT_EQ(LogText(), "application FileOpen\n");
}

}  // namespace

namespace {

// The pop-up call does not return until the menu closes, so the keys have to come from a second
// thread that is started first.
RuntimeObject* PopUpAndType(RuntimeObject* menu, std::initializer_list<WORD> keys) {
  std::thread typist = TypeIntoPopUpMenu(keys);
  RuntimeObject* chosen = RuntimeMenuItemPopUp(menu, 200, 200);
  typist.join();
  return chosen;
}

TEST_F(DesktopKeys, APopUpAnswersTheChosenItemUnlessAHandlerTookIt) {
  RuntimeObject* menu = Item(c.menuItem, "Pop", "Pop", nullptr);
  RuntimeObject* plain = Item(c.menuItem, "Plain", "Plain", menu);
  OpenWithButtons();
  EXPECT_EQ(PopUpAndType(menu, {VK_ESCAPE}), nullptr);
  RuntimeObject* chosen = PopUpAndType(menu, {VK_DOWN, VK_RETURN});
  EXPECT_EQ(chosen, plain);
  // The pop-up hands its caller a reference to the chosen item, which must be released.
  RuntimeUnlockObject(chosen);
  // The unary plus turns the captureless lambda into a plain function pointer, which the cast to
  // void* needs.
  ApplicationAddMenuHandler(app_, Text("Plain").Record(), reinterpret_cast<void*>(+[](RuntimeObject*, int32_t) -> uint8_t {
    Script().log.push_back("Plain handled");
    return 0;  // even False counts as found
  }));
  EXPECT_EQ(PopUpAndType(menu, {VK_DOWN, VK_RETURN}), nullptr);
  EXPECT_EQ(LogText(), "Plain handled\n");
}

}  // namespace
