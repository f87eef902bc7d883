/*
 * Checks push buttons in real windows: the caption, the Action event, the receivers told before
 * it, and clicks whose handler closes the window or the button. A test makes a button, has the
 * createControls script add it to a new window, clicks it by native message, notification, key or
 * direct call, and compares what the handlers logged. The plain tests read Script().log; those on
 * the second fixture read Buttons().log and set hooks in Buttons() that decide what a handler
 * answers or does. Logs add up until cleared, so an expected text often repeats the lines of
 * earlier steps.
 */
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/pushbutton/PushButtonPane.h"

#include "app/shortcuts/TranslateShortcutKeys.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "controls/ButtonTestClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlFields.h"
#include "app/windows/WindowTestSupport.h"
#include "support/BindingClasses.h"
#include "support/ViewClasses.h"

namespace {

class PushButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    // Called for its effect, since the result is dropped. The script and its log are shared
    // between tests, so they are reset before each one.
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
};

TEST_F(PushButtonTest, AClickFiresActionThroughTheReflectedCommand) {
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "OK", 20, 20, 80, 26);
    // The title is set while the button has no window yet; reading the caption back from the
    // native button below shows that it was carried over.
    pushButtonTitleSetter(button, 0, Text("Push me").Record());
    WindowAddControl(window, Text("OK").Record(), button);
    RuntimeUnlockObject(button);
  };
  RuntimeObject* window = NewTestWindow("Buttons", 100, 100, 200, 120);
  ApplyAllPendingBounds();
  DeliverQueued();
  RuntimeObject* button = RuntimeControlFetch(window, Text("OK").Record());
  ASSERT_NE(button, nullptr);
  auto* pane = static_cast<PushButtonPane*>(ControlFieldsOf(button)->pane);
  ASSERT_NE(pane, nullptr);
  HWND native = pane->GetNativeHandle();
  wchar_t caption[32] = L"";
  GetWindowTextW(native, caption, 32);
  EXPECT_STREQ(caption, L"Push me");
  // The click may also activate the window, depending on which test's window
  // is in front on the shared display; only the actions count here.
  auto actions = [] {
    // The space in " Action" matters: it matches "OK Action" but would not match a receiver's
    // "PerformAction".
    std::string text;
    for (const std::string& line : Script().log)
      if (line.find(" Action") != std::string::npos) text += line + "\n";
    return text;
  };
  ClearLog();
  SendMessageW(native, BM_CLICK, 0, 0);
  DeliverQueued();
  EXPECT_EQ(actions(), "OK Action\n");
  // The second way to an Action, by a call instead of the native click. The log is not cleared in
  // between, so two lines are expected.
  pushButtonPush(button);
  EXPECT_EQ(actions(), "OK Action\nOK Action\n");
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

// The receiver tagged 1 is added, then 2, then 1 again, and 1 is removed once. Told last added
// first, the nodes stand as 1, 2, 1 before the removal; the expected 2, 1 shows that one removal
// takes out one node, the newest.
TEST_F(PushButtonTest, ItsReceiversAreToldLastAddedFirstBeforeItsAction) {
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "OK", 20, 20, 80, 26);
    WindowAddControl(window, Text("OK").Record(), button);
    RuntimeUnlockObject(button);
  };
  RuntimeObject* window = NewTestWindow("Receivers", 100, 100, 200, 120);
  ApplyAllPendingBounds();
  RuntimeObject* button = RuntimeControlFetch(window, Text("OK").Record());
  ASSERT_NE(button, nullptr);
  // Keeps the button alive after its window is released, so that the receivers' counts can be read
  // before and after its destruction.
  RuntimeLockObject(button);
  const BindingClasses& c = TheBindingClasses();
  RuntimeObject* first = NewBindingObject(c.actionReceiver, 1);
  RuntimeObject* second = NewBindingObject(c.actionReceiver, 2);
  // Receivers write to the same log as the button's Action, which makes their order relative to it
  // visible.
  ReceiverHook() = [](RuntimeObject* receiver, const char* method) {
    Script().log.push_back(std::to_string(AsBinding(receiver)->tag) + " " + method);
  };
  pbAddActionNotificationReceiver(button, first);
  pbAddActionNotificationReceiver(button, second);
  pbAddActionNotificationReceiver(button, first);
  pbRemoveActionNotificationReceiver(button, first);
  ClearLog();
  pushButtonPush(button);
  EXPECT_EQ(LogText(), "2 PerformAction\n1 PerformAction\nOK Action\n");
  // The hook is global and this fixture has no TearDown to clear it, so the test does it before
  // closing the window.
  ReceiverHook() = nullptr;
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  // One reference is the test's own, the other belongs to the node that the removal left.
  EXPECT_EQ(first->refCount, 2) << "the button still holds its node";
  RuntimeUnlockObject(button);
  EXPECT_EQ(first->refCount, 1) << "its destructor released its receivers";
  for (RuntimeObject* receiver : {first, second}) RuntimeUnlockObject(receiver);
}

}  // namespace

namespace {

// Adds a button whose handlers can be replaced from a test. The fixture keeps its own references
// to window and button, so both objects stay usable after a handler has closed them.
class PushButtonEvents : public PushButtonTest {
 protected:
  void SetUp() override {
    PushButtonTest::SetUp();
    ResetButtons();
  }
  void TearDown() override {
    // Some tests have closed the window already; window_ still holds a reference, so this close
    // reaches a live object. The queue is emptied last, so that messages posted by the teardown do
    // not run into the next test.
    if (window_) {
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    RuntimeUnlockObject(button_);
    DeliverQueued();
  }
  // A window with the logging button "OK", the default button.
  void Open() {
    // Unlike in the tests above, the reference from creation is not given up once the window has
    // the button; TearDown releases it.
    button_ = NewTestControl(TheButtonClasses().logButton, "OK", 20, 20, 80, 26);
    pushButtonDefaultSetter(button_, 0, 1);
    Script().createControls = [this](RuntimeObject* window) { WindowAddControl(window, Text("OK").Record(), button_); };
    window_ = NewTestWindow("Buttons", 100, 100, 200, 120);
    ApplyAllPendingBounds();
    ClearDelivered(Buttons().log);
  }
  // The log without the focus events, which depend on the window in front.
  std::string Events() {
    std::string text;
    for (const std::string& line : Buttons().log)
      if (line.find("Focus") == std::string::npos) text += line + "\n";
    return text;
  }

  RuntimeObject* window_ = nullptr;
  RuntimeObject* button_ = nullptr;
};

// A MouseDown that answers true keeps the press from the native button, and a true MouseUp leaves
// it taken, so the next BN_CLICKED is swallowed and the one after it fires. With MouseUp false,
// the first BN_CLICKED fires. With MouseDown false, the native button handles the press, clicks by
// itself, and no MouseUp is logged.
TEST_F(PushButtonEvents, AMouseDownThatAnswersTrueTakesThePressAndMouseUpDecidesWhetherItStaysTaken) {
  Watchdog watchdog;
  Open();
  HWND native = NativeOf(button_);
  Buttons().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return true; };
  Buttons().mouseUp = [](RuntimeObject*, int32_t, int32_t) { return true; };
  SendMessageW(native, BM_CLICK, 0, 0);
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK MouseUp 0,0\n") << "the press never reached the button";
  // The native state confirms what the log suggests: the button was not left drawn as pressed.
  EXPECT_EQ(SendMessageW(native, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  SendNotification(button_, BN_CLICKED);
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK MouseUp 0,0\n") << "the press stayed taken: its click is swallowed";
  SendNotification(button_, BN_CLICKED);
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK MouseUp 0,0\nOK Action\n") << "once";
  ClearDelivered(Buttons().log);
  Buttons().mouseUp = nullptr;
  SendMessageW(native, BM_CLICK, 0, 0);
  SendNotification(button_, BN_CLICKED);
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK MouseUp 0,0\nOK Action\n") << "MouseUp false releases the press";
  ClearDelivered(Buttons().log);
  Buttons().mouseDown = nullptr;
  SendMessageW(native, BM_CLICK, 0, 0);
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK Action\n") << "MouseDown false: the button clicks as usual";
}

// The handler runs inside the native button's own click processing. The window handle is tested
// after the queue is delivered, when the click has returned.
TEST_F(PushButtonEvents, AnActionThatClosesTheWindowEndsTheClick) {
  Watchdog watchdog;
  Open();
  HWND native = NativeOf(button_);
  Buttons().action = [this](RuntimeObject*) { RuntimeCloseWindow(window_); };
  SendMessageW(native, BM_CLICK, 0, 0);
  DeliverQueued();
  EXPECT_EQ(Events(), "OK MouseDown 0,0\nOK Action\n");
  EXPECT_FALSE(IsWindow(native)) << "the button went with its window once the click was over";
}

TEST_F(PushButtonEvents, AnActionThatClosesItsButtonLeavesTheWindowFreeToClose) {
  Watchdog watchdog;
  Open();
  // Both handles are read first, because the Action takes the button's native window away.
  HWND native = NativeOf(button_), window = WindowToWindowPtr(window_);
  Buttons().action = [](RuntimeObject* button) { ControlClose(button); };
  SendNotification(button_, BN_CLICKED);
  DeliverQueued();
  EXPECT_FALSE(IsWindow(native));
  // A reference that the click had left on the window would show here as a window that outlives
  // its close.
  RuntimeCloseWindow(window_);
  DeliverQueued();
  EXPECT_FALSE(IsWindow(window)) << "no lock of the click outlives it";
}

// No MouseDown is logged, since the key reaches the Action without a press. The first Enter shows
// that the default button is found, the second that its Action may close the window.
TEST_F(PushButtonEvents, EnterOnTheDefaultButtonFiresUnderTheSameGuard) {
  Watchdog watchdog;
  Open();
  HWND window = WindowToWindowPtr(window_);
  MSG enter = {window, WM_KEYDOWN, VK_RETURN, 0};
  TranslateShortcutKeys(&enter);
  EXPECT_EQ(Events(), "OK Action\n");
  Buttons().action = [this](RuntimeObject*) { RuntimeCloseWindow(window_); };
  TranslateShortcutKeys(&enter);
  DeliverQueued();
  EXPECT_EQ(Events(), "OK Action\nOK Action\n");
  EXPECT_FALSE(IsWindow(window));
}

// The same key is sent twice, before and after disabling the button; the single line in the log
// comes from the first.
TEST_F(PushButtonEvents, EscapeFindsOnlyAnEnabledCancelButton) {
  Watchdog watchdog;
  Open();
  pushButtonCancelSetter(button_, 0, 1);
  MSG escape = {WindowToWindowPtr(window_), WM_KEYDOWN, VK_ESCAPE, 0};
  TranslateShortcutKeys(&escape);
  controlEnabledSetter(button_, 0, 0);
  TranslateShortcutKeys(&escape);
  EXPECT_EQ(Events(), "OK Action\n");
}

TEST_F(PushButtonEvents, StyleIsStoredAndChangesNothing) {
  Watchdog watchdog;
  // Without a control the setter does nothing and the getter answers 0, which is checked before a
  // window exists.
  pushButtonStyleSetter(nullptr, 0, 3);
  EXPECT_EQ(pushButtonStyleGetter(nullptr), 0);
  Open();
  LONG style = GetWindowLongW(NativeOf(button_), GWL_STYLE);
  pushButtonStyleSetter(button_, 0, 7);
  EXPECT_EQ(pushButtonStyleGetter(button_), 7);
  EXPECT_EQ(GetWindowLongW(NativeOf(button_), GWL_STYLE), style);
}

}  // namespace
