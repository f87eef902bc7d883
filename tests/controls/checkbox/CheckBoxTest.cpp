/*
 * Checks how a check box keeps its native button, its State and Value, and its notifications in
 * step. OpenWithBox builds the box, lets the test prepare it while it has no pane, then opens the
 * window and clears the log. Tests then send button notifications or call the setters and compare
 * the native check mark, the getters and the shared Buttons() log. Objects put in held_ are
 * released by TearDown after the window is closed.
 */
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxNative.h"
#include "controls/control/ButtonActions.h"

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ButtonTestClasses.h"
#include "controls/control/Control.h"
#include "support/BindingClasses.h"
#include "support/CaseName.h"

namespace {

class CheckBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    StartButtonTest();
  }
  void TearDown() override {
    ReceiverHook() = nullptr;
    // Null when a test opened no window or has closed and released it itself.
    if (window_) {
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    for (RuntimeObject* object : held_) RuntimeUnlockObject(object);
    DeliverQueued();
  }

  // A window holding the check box "Box", set up by `prepare` before its pane.
  RuntimeObject* OpenWithBox(std::function<void(RuntimeObject* box)> prepare = nullptr, const char* caption = "Box") {
    // The box exists before the window does, so `prepare` works on stored values alone. The pane
    // made later has to pick those up.
    box_ = NewTestControl(TheButtonClasses().logCheckBox, "Box", 10, 10, 120, 20);
    checkBoxTitleSetter(box_, 0, Text(caption).Record());
    if (prepare) prepare(box_);
    Script().createControls = [this](RuntimeObject* window) { WindowAddControl(window, Text("Box").Record(), box_); };
    window_ = NewTestWindow("Boxes", 100, 100, 200, 100);
    ApplyAllPendingBounds();
    // The fixture keeps the reference it got from NewTestControl, so box_ stays usable after a
    // test closes the window.
    held_.push_back(box_);
    ClearDelivered(Buttons().log);
    return box_;
  }
  LRESULT Check() { return SendMessageW(NativeOf(box_), BM_GETCHECK, 0, 0); }

  RuntimeObject* window_ = nullptr;
  RuntimeObject* box_ = nullptr;
  std::vector<RuntimeObject*> held_;
};

TEST_F(CheckBoxTest, IsAThreeStateBoxThatReportsDoubleClicksInAPlainWrapper) {
  Watchdog watchdog;
  OpenWithBox([](RuntimeObject* box) { CheckBoxStateSetter(box, 0, kIndeterminate); });
  // The mask keeps the low word, where the button's own style bits are; general window styles such
  // as WS_VISIBLE lie in the high word.
  EXPECT_EQ(GetWindowLongW(NativeOf(box_), GWL_STYLE) & 0xFFFF, 0x4005);
  EXPECT_EQ(GetWindowLongW(WrapperOf(box_), GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
  EXPECT_EQ(Check(), BST_INDETERMINATE) << "the State given before the pane";
  EXPECT_EQ(ButtonLogText(), "") << "applying it fires nothing";
}

TEST_F(CheckBoxTest, AClickOnAnIndeterminateBoxUnchecksItAndFiresOnce) {
  Watchdog watchdog;
  OpenWithBox([](RuntimeObject* box) { CheckBoxStateSetter(box, 0, kIndeterminate); });
  // Sends the notification without a real click, so the new check mark read below was set by the
  // control's own handling.
  SendNotification(box_, BN_CLICKED);
  EXPECT_EQ(Check(), BST_UNCHECKED);
  EXPECT_EQ(CheckBoxStateGetter(box_), kUnchecked);
  EXPECT_EQ(checkBoxValueGetter(box_), 0);
  EXPECT_EQ(ButtonLogText(), "Box Action\n");
}

TEST_F(CheckBoxTest, AClickAndItsDoubleClickTurnTheBoxTwiceAndFireTwice) {
  Watchdog watchdog;
  OpenWithBox();
  std::vector<int32_t> states;
  // Reads the State inside the handler, which shows that it has already changed when Action fires:
  // checked for the click, unchecked for the double click.
  Buttons().action = [&states](RuntimeObject* box) { states.push_back(CheckBoxStateGetter(box)); };
  SendNotification(box_, BN_CLICKED);
  SendNotification(box_, BN_DBLCLK);
  EXPECT_EQ(ButtonLogText(), "Box Action\nBox Action\n");
  EXPECT_EQ(states, (std::vector<int32_t>{kChecked, kUnchecked}));
  EXPECT_EQ(Check(), BST_UNCHECKED);
}

TEST_F(CheckBoxTest, SettersFireOnlyWithAPaneAndAHandlerThatSetsValueFiresNothingMore) {
  Watchdog watchdog;
  OpenWithBox([](RuntimeObject* box) {
    checkBoxValueSetter(box, 0, 1);
    EXPECT_EQ(CheckBoxStateGetter(box), kChecked);
    CheckBoxStateSetter(box, 0, kIndeterminate);
    checkBoxValueSetter(box, 0, 0);
    EXPECT_EQ(CheckBoxStateGetter(box), kIndeterminate) << "Value keeps an indeterminate State";
    EXPECT_EQ(ButtonLogText(), "");
  });
  // The handler sets Value again while the setter's own Action is still running. Value 0 fires
  // Action, the handler sets 1, and the box ends up checked with a single line in the log.
  Buttons().action = [](RuntimeObject* box) { checkBoxSetBoolean(box, 1); };
  checkBoxValueSetter(box_, 0, 0);
  EXPECT_EQ(ButtonLogText(), "Box Action\n") << "the handler's Value fires no second Action";
  EXPECT_EQ(Check(), BST_CHECKED);
  EXPECT_EQ(checkBoxValueGetter(box_), 1);
  EXPECT_EQ(CheckBoxStateGetter(box_), kChecked);
  Buttons().action = nullptr;
  // With the handler gone this fires one more Action, which makes two lines, since the log was not
  // cleared in between.
  CheckBoxStateSetter(box_, 0, kIndeterminate);
  EXPECT_EQ(Check(), BST_INDETERMINATE);
  EXPECT_EQ(checkBoxValueGetter(box_), 1) << "indeterminate counts as a Value";
  EXPECT_EQ(ButtonLogText(), "Box Action\nBox Action\n");
}

TEST_F(CheckBoxTest, ReceiversOfTheCheckedOrUncheckedPartFollowTheAction) {
  Watchdog watchdog;
  OpenWithBox();
  // The tags identify the receivers in the log: 1 watches the data, 2 the checked part and 3 the
  // unchecked part.
  const BindingClasses& b = TheBindingClasses();
  RuntimeObject* data = NewBindingObject(b.dataReceiver, 1);
  RuntimeObject* checked = NewBindingObject(b.actionReceiver, 2);
  RuntimeObject* unchecked = NewBindingObject(b.actionReceiver, 3);
  held_.insert(held_.end(), {data, checked, unchecked});
  TheButtonClasses();
  RuntimeObject* checkedPart = checkBoxGetBoundPart(box_, Text("getCheckedAction").Record());
  RuntimeObject* uncheckedPart = checkBoxGetBoundPart(box_, Text("getUncheckedAction").Record());
  ASSERT_NE(checkedPart, nullptr);
  ASSERT_NE(uncheckedPart, nullptr);
  held_.insert(held_.end(), {checkedPart, uncheckedPart});
  checkBoxAddDataNotificationReceiver(box_, data);
  cbaAddActionNotificationReceiver(checkedPart, checked);
  cbaAddActionNotificationReceiver(uncheckedPart, unchecked);
  ReceiverHook() = [](RuntimeObject* receiver, const char* method) {
    Buttons().log.push_back(std::to_string(AsBinding(receiver)->tag) + " " + method);
  };
  SendNotification(box_, BN_CLICKED);
  SendNotification(box_, BN_CLICKED);
  // Each click tells the data receiver first, then fires Action, then tells the part that matches
  // the new state. The first click checks the box and reaches 2; the second unchecks it and
  // reaches 3.
  EXPECT_EQ(ButtonLogText(), "1 DataChanged\nBox Action\n2 PerformAction\n1 DataChanged\nBox Action\n3 PerformAction\n");
  cbaRemoveActionNotificationReceiver(checkedPart, checked);
  ClearDelivered(Buttons().log);
  // The box is unchecked at this point, so setting it is the very change that receiver 2 would
  // have been told about before its removal.
  checkBoxSetBoolean(box_, 1);
  EXPECT_EQ(ButtonLogText(), "1 DataChanged\nBox Action\n");
}

struct PartCase {
  const char* name;
  const char* partName;  // nil for a nil String
  int32_t kind;          // -1: no part
};

// Reuses the fixture for its setup and teardown but opens no window; the box in these cases never
// gets a pane.
class CheckBoxParts : public CheckBoxTest, public testing::WithParamInterface<PartCase> {};

TEST_P(CheckBoxParts, AreFoundByNameInAnyCase) {
  const ButtonClasses& classes = TheButtonClasses();
  RuntimeObject* box = RuntimeNewObject(classes.checkBox);
  // The count is taken before the lookup, so each case can show that the box gets back to it: at
  // once when no part is found, otherwise when the part is released.
  int32_t before = box->refCount;
  const PartCase& c = GetParam();
  RuntimeObject* part = checkBoxGetBoundPart(box, c.partName ? Text(c.partName).Record() : nullptr);
  if (c.kind < 0) {
    EXPECT_EQ(part, nullptr);
  } else {
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->classPtr, classes.checkBoxAction);
    EXPECT_EQ(ButtonActionFieldsOf(part)->control, box);
    EXPECT_EQ(ButtonActionFieldsOf(part)->kind, c.kind);
    EXPECT_EQ(box->refCount, before + 1) << "the part holds the box";
    RuntimeUnlockObject(part);
  }
  EXPECT_EQ(box->refCount, before);
  RuntimeUnlockObject(box);
}

// The shorter and longer names are one letter off a valid one and must find nothing, so the whole
// name has to match, not just a prefix.
INSTANTIATE_TEST_SUITE_P(Names, CheckBoxParts,
                         testing::Values(PartCase{"Checked", "getCheckedAction", 1},
                                         PartCase{"Unchecked", "getUncheckedAction", 0},
                                         PartCase{"MixedCase", "GETcheckedACTION", 1},
                                         PartCase{"Shorter", "getCheckedActio", -1},
                                         PartCase{"Longer", "getCheckedActions", -1},
                                         PartCase{"Nil", nullptr, -1}),
                         CaseName());

TEST_F(CheckBoxTest, AnAmpersandCaptionRegistersItsAltKeyAndADoubledOneNothing) {
  Watchdog watchdog;
  OpenWithBox(nullptr, "&Agree");
  HWND native = NativeOf(box_);
  EXPECT_EQ(ShortcutOf(native), "Alt+A");
  // A doubled ampersand stands for a literal one in a caption, so this title has no mnemonic and
  // the earlier Alt+A must go.
  checkBoxTitleSetter(box_, 0, Text("A && B").Record());
  EXPECT_EQ(ShortcutOf(native), "") << "a caption without a mnemonic removes it";
  checkBoxTitleSetter(box_, 0, Text("Sa&ve").Record());
  EXPECT_EQ(ShortcutOf(native), "Alt+V");
  RuntimeCloseWindow(window_);
  RuntimeUnlockObject(window_);
  // Keeps TearDown from closing and releasing the window a second time. The box itself is still in
  // held_ and is released there.
  window_ = nullptr;
  EXPECT_EQ(ShortcutOf(native), "") << "the native's destruction removes it";
}

}  // namespace
