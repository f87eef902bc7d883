/*
 * Drives a push button by a native click and by a direct call, and checks what the shared script
 * log records. A test sets Script().createControls before NewTestWindow, because opening the
 * window runs that callback, and then fetches the button back by name. Script() is reset by SetUp,
 * while ReceiverHook() is cleared by the test that sets it.
 */
#include "controls/buttons/PushButton.h"

#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "controls/control/ControlFields.h"
#include "app/windows/WindowTestSupport.h"
#include "support/BindingClasses.h"
#include "support/ViewClasses.h"

namespace {

class PushButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
};

TEST_F(PushButtonTest, AClickFiresActionThroughTheReflectedCommand) {
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* button = NewTestControl(TheViewClasses().testButton, "OK", 20, 20, 80, 26);
    // The title differs from the control's name, so the test can tell them apart: the native
    // caption reads "Push me" while the log still says "OK".
    pushButtonTitleSetter(button, 0, Text("Push me").Record());
    WindowAddControl(window, Text("OK").Record(), button);
    RuntimeUnlockObject(button);
  };
  RuntimeObject* window = NewTestWindow("Buttons", 100, 100, 200, 120);
  ApplyAllPendingBounds();
  PumpMessages();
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
    std::string text;
    for (const std::string& line : Script().log)
      if (line.find(" Action") != std::string::npos) text += line + "\n";
    return text;
  };
  Script().log.clear();
  SendMessageW(native, BM_CLICK, 0, 0);
  PumpMessages();
  EXPECT_EQ(actions(), "OK Action\n");
  pushButtonPush(button);
  // The log was not cleared after the click, so the second line is the direct push: one Action for
  // each way in.
  EXPECT_EQ(actions(), "OK Action\nOK Action\n");
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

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
  // This extra reference keeps the button alive past its window, so that the release of the
  // receivers can be watched separately below.
  RuntimeLockObject(button);
  const BindingClasses& c = TheBindingClasses();
  RuntimeObject* first = NewBindingObject(c.actionReceiver, 1);
  RuntimeObject* second = NewBindingObject(c.actionReceiver, 2);
  ReceiverHook() = [](RuntimeObject* receiver, const char* method) {
    Script().log.push_back(std::to_string(AsBinding(receiver)->tag) + " " + method);
  };
  pbAddActionNotificationReceiver(button, first);
  pbAddActionNotificationReceiver(button, second);
  // Adding a receiver twice gives it two nodes. Newest first the list is 1, 2, 1; the removal
  // takes off the newest 1 and leaves 2, 1, which is the order expected below.
  pbAddActionNotificationReceiver(button, first);
  pbRemoveActionNotificationReceiver(button, first);
  Script().log.clear();
  pushButtonPush(button);
  EXPECT_EQ(LogText(), "2 PerformAction\n1 PerformAction\nOK Action\n");
  ReceiverHook() = nullptr;
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  // One count is the test's own and the other belongs to the node left after the removal.
  EXPECT_EQ(first->refCount, 2) << "the button still holds its node";
  RuntimeUnlockObject(button);
  EXPECT_EQ(first->refCount, 1) << "its destructor released its receivers";
  for (RuntimeObject* receiver : {first, second}) RuntimeUnlockObject(receiver);
}

}  // namespace
