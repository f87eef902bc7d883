/*
 * Checks radio buttons in a real window: which buttons a click or a Value from code unchecks, the
 * order in which events and receivers fire, the Alt key taken from a caption, and how Tab and the
 * arrow keys move through a group. Open builds a window from a table of positions, because
 * grouping depends on geometry and panel. Handlers and receivers write to one log, Buttons().log,
 * so their relative order can be compared, while the check marks are read from the native buttons.
 */
#include "controls/radiobutton/RadioButtonExports.h"
#include "controls/radiobutton/RadioButtonListener.h"

#include <map>

#include "app/windows/WindowList.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ButtonTestClasses.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "support/BindingClasses.h"

namespace {

// One row of a window's table. A null cls stands for the logging radio button; name is both the
// control's name in the window and the key the tests look it up by.
struct Placed {
  const char* name;
  RuntimeClass* cls;
  int32_t left, top, width, height;
  int32_t panel;  // 0: none
};

// Holds a reference to everything a test makes, controls, bound parts and receivers alike, and
// releases them after the window.
class RadioButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    StartButtonTest();
    ReceiverHook() = [](RuntimeObject* receiver, const char* method) {
      Buttons().log.push_back(std::to_string(AsBinding(receiver)->tag) + " " + method);
    };
  }
  void TearDown() override {
    // Cleared before the window closes, so that nothing the teardown sets off is logged.
    ReceiverHook() = nullptr;
    if (window_) {
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    for (RuntimeObject* object : held_) RuntimeUnlockObject(object);
    DeliverQueued();
  }

  // A window with the controls, radio buttons by default; `prepare` runs
  // before the panes are made.
  void Open(std::vector<Placed> placed, std::function<void()> prepare = nullptr) {
    // All controls exist and can be found by name before prepare runs, and prepare runs before the
    // window makes their panes. A property set there therefore tests the path where the pane picks
    // up a stored value.
    for (const Placed& p : placed) {
      RuntimeObject* control = NewTestControl(p.cls ? p.cls : TheButtonClasses().logRadio, p.name, p.left, p.top,
                                              p.width, p.height);
      if (p.panel) ControlPanelIndexSetter(control, 0, p.panel);
      controls_[p.name] = control;
      held_.push_back(control);
    }
    if (prepare) prepare();
    // The table is captured by value and so does not depend on the parameter's lifetime.
    Script().createControls = [this, placed](RuntimeObject* window) {
      for (const Placed& p : placed) WindowAddControl(window, Text(p.name).Record(), controls_[p.name]);
    };
    window_ = NewTestWindow("Radios", 100, 100, 300, 200);
    ApplyAllPendingBounds();
    ClearDelivered(Buttons().log);
  }
  // Expects a name that was given to Open; the map would add a null entry for another one.
  RuntimeObject* Get(const char* name) { return controls_[name]; }
  bool Checked(const char* name) { return SendMessageW(NativeOf(Get(name)), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // The names come in the map's sorted order, not in the order of clicks, each followed by a
  // space, as in "A2 B2 P1 P2 ". The class test leaves out the canvases, which have no check mark.
  std::string CheckedOnes() {
    std::string names;
    for (auto& [name, control] : controls_)
      if (ClassRefIsa(control, RadioButtonClassRef()) && Checked(name.c_str())) names += name + " ";
    return names;
  }
  // Sends the notification alone, without a press, so the check marks that follow are set by the
  // control's code and not by native mouse handling.
  void Click(const char* name) { SendNotification(Get(name), BN_CLICKED); }
  // Receivers of a radio button's checked (kind 1) or unchecked part, tagged.
  void Listen(const char* name, int32_t tag, bool checked) {
    RuntimeObject* part = radioGetBoundPart(Get(name), Text(checked ? "getCheckedAction" : "getUncheckedAction").Record());
    RuntimeObject* receiver = NewBindingObject(TheBindingClasses().actionReceiver, tag);
    rbaAddActionNotificationReceiver(part, receiver);
    // The part and the receiver both stay referenced until TearDown.
    held_.insert(held_.end(), {part, receiver});
  }

  RuntimeObject* window_ = nullptr;
  std::map<std::string, RuntimeObject*> controls_;
  std::vector<RuntimeObject*> held_;
};

TEST_F(RadioButtonTest, IsAPlainRadioButtonInATransparentWrapper) {
  Watchdog watchdog;
  Open({{"A", nullptr, 10, 10, 80, 20, 0}});
  // The mask keeps the low 16 bits, which belong to the window class; general bits such as
  // WS_VISIBLE lie above them and do not disturb the comparison.
  EXPECT_EQ(GetWindowLongW(NativeOf(Get("A")), GWL_STYLE) & 0xFFFF, 0x4004);
  EXPECT_EQ(GetWindowLongW(WrapperOf(Get("A")), GWL_EXSTYLE) & WS_EX_TRANSPARENT, WS_EX_TRANSPARENT);
}

// Clicking B first tells the unchecked receivers of A and C, then fires B's Action, then tells B's
// checked receiver. C's receiver is told although C was not checked, and B's own unchecked
// receiver, tag 20, stays silent.
TEST_F(RadioButtonTest, AClickChecksOneUnchecksItsSiblingsAndFiresOnlyItsAction) {
  Watchdog watchdog;
  Open({{"A", nullptr, 10, 10, 80, 20, 0}, {"B", nullptr, 100, 10, 80, 20, 0}, {"C", nullptr, 190, 10, 80, 20, 0}},
       [this] { radioValueSetter(Get("A"), 0, 1); });
  EXPECT_EQ(CheckedOnes(), "A ") << "a Value before the pane checks without a firing";
  Listen("A", 1, false);
  Listen("C", 3, false);
  Listen("B", 2, true);
  Listen("B", 20, false);
  Click("B");
  EXPECT_EQ(ButtonLogText(), "1 PerformAction\n3 PerformAction\nB Action\n2 PerformAction\n");
  EXPECT_EQ(CheckedOnes(), "B ");
  EXPECT_EQ(radioValueGetter(Get("A")), 0);
  EXPECT_EQ(radioValueGetter(Get("B")), 1);
  ClearDelivered(Buttons().log);
  Click("B");
  EXPECT_EQ(ButtonLogText(), "1 PerformAction\n3 PerformAction\nB Action\n2 PerformAction\n")
      << "a checked button clicked again fires again";
}

// Setting B unchecks A, whose receiver is told before B's Action, while A gets no Action of its
// own. Setting B to false afterwards leaves the group with nothing checked.
TEST_F(RadioButtonTest, ValueFromCodeChecksAndFiresButFalseFiresNoEvent) {
  Watchdog watchdog;
  Open({{"A", nullptr, 10, 10, 80, 20, 0}, {"B", nullptr, 100, 10, 80, 20, 0}});
  Listen("A", 1, false);
  radioValueSetter(Get("A"), 0, 1);
  radioValueSetter(Get("B"), 0, 1);
  EXPECT_EQ(ButtonLogText(), "A Action\n1 PerformAction\nB Action\n");
  EXPECT_EQ(CheckedOnes(), "B ");
  ClearDelivered(Buttons().log);
  radioValueSetter(Get("B"), 0, 0);
  EXPECT_EQ(ButtonLogText(), "");
  EXPECT_EQ(CheckedOnes(), "");
  EXPECT_EQ(radioValueGetter(Get("B")), 0);
}

// A1 lies in both Box1 (130 by 80) and Wide (290 by 100), and the smaller one counts. P1 and P2
// lie in no box but on different panels, so they leave each other alone.
TEST_F(RadioButtonTest, EnclosingSiblingsBoundGroupsAndOtherPanelsNeverUncheck) {
  Watchdog watchdog;
  RuntimeClass* box = TheViewClasses().testCanvas;
  Open({{"Box1", box, 10, 10, 130, 80, 0},
        {"Box2", box, 150, 10, 130, 80, 0},
        {"Wide", box, 5, 5, 290, 100, 0},
        {"A1", nullptr, 20, 20, 100, 20, 0},
        {"A2", nullptr, 20, 50, 100, 20, 0},
        {"B1", nullptr, 160, 20, 100, 20, 0},
        {"B2", nullptr, 160, 50, 100, 20, 0},
        {"Out", nullptr, 10, 120, 100, 20, 0},
        {"P1", nullptr, 10, 150, 100, 20, 1},
        {"P2", nullptr, 150, 150, 100, 20, 2}});
  // A2 is clicked after B2 on purpose: if Wide bounded the group, that click would uncheck B2 as
  // well.
  for (const char* name : {"A1", "B1", "B2", "A2", "P1", "P2"}) Click(name);
  EXPECT_EQ(CheckedOnes(), "A2 B2 P1 P2 ") << "the smallest enclosing sibling bounds each group";
  // The reach is one-sided: clicks inside the boxes are bounded by them, yet Out, lying in none,
  // also unchecks A2 and B2 within theirs.
  Click("Out");
  EXPECT_EQ(CheckedOnes(), "Out P1 P2 ") << "outside every box, the same panel's buttons all uncheck";
}

// The window's focus movement asks each pane whether it takes the focus; the
// arrow keys are read from the thread's key state.
class HeldKey {
 public:
  // The high bit, 0x80, marks a key as down. The destructor clears it, so the key is held for the
  // scope of the object; a copy would release it early, hence no copying.
  explicit HeldKey(UINT key) : key_(key) { Set(0x80); }
  ~HeldKey() { Set(0); }
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

 private:
  void Set(BYTE state) {
    // The whole table is read, changed in one entry and written back, because SetKeyboardState
    // replaces all 256 keys.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[key_] = state;
    SetKeyboardState(keys);
  }
  UINT key_;
};

// Covers both paths: "&Red" is set before the pane exists, the other two captions on a live pane.
// "A && B" shows a literal ampersand and must also drop the earlier Alt+R.
TEST_F(RadioButtonTest, AnAmpersandCaptionRegistersItsAltKeyAndADoubledOneNothing) {
  Watchdog watchdog;
  Open({{"A", nullptr, 10, 10, 80, 20, 0}}, [this] { radioTitleSetter(Get("A"), 0, Text("&Red").Record()); });
  HWND native = NativeOf(Get("A"));
  EXPECT_EQ(ShortcutOf(native), "Alt+R");
  radioTitleSetter(Get("A"), 0, Text("A && B").Record());
  EXPECT_EQ(ShortcutOf(native), "");
  radioTitleSetter(Get("A"), 0, Text("&Blue").Record());
  EXPECT_EQ(ShortcutOf(native), "Alt+B") << "a caption set on the pane registers too";
}

TEST_F(RadioButtonTest, TabEntersAGroupAtItsCheckedButtonAndArrowsMoveInside) {
  Watchdog watchdog;
  RuntimeClass* canvas = TheViewClasses().testCanvas;
  Open({{"Pad", canvas, 10, 10, 40, 40, 0},
        {"A", nullptr, 60, 10, 80, 20, 0},
        {"B", nullptr, 60, 40, 80, 20, 0},
        {"C", nullptr, 60, 70, 80, 20, 0}},
       [this] { CanvasAcceptFocusSetter(Get("Pad"), 0, 1); });
  radioValueSetter(Get("B"), 0, 1);
  // Focus order is asked of the window's pane directly, so the test does not depend on which
  // window is in front.
  WindowPane* window = RootWindowPane(ControlPane(Get("Pad")));
  ASSERT_NE(window, nullptr);
  auto name = [this](SubPane* pane) {
    for (auto& [name, control] : controls_)
      if (pane && ControlPane(control) == pane) return name;
    // Wrapped as a string because both returns of the lambda must have the same type.
    return std::string("none");
  };
  auto next = [&](const char* from) { return name(window->NextFocusable(ControlPane(Get(from)))); };
  auto previous = [&](const char* from) { return name(window->PreviousFocusable(ControlPane(Get(from)))); };
  EXPECT_EQ(next("Pad"), "B") << "Tab passes over the unchecked A";
  EXPECT_EQ(next("B"), "Pad") << "and leaves the group past C";
  EXPECT_EQ(previous("Pad"), "B");
  {
    // The inner scope releases Down before Up is pressed below.
    HeldKey down(VK_DOWN);
    EXPECT_EQ(next("B"), "C") << "an arrow moves to any button of the group";
    EXPECT_EQ(previous("B"), "A");
  }
  controlEnabledSetter(Get("C"), 0, 0);
  // The search direction comes from the call, not the key: with Up held, next still looks forward
  // from B, passes the disabled C and wraps round to Pad.
  HeldKey up(VK_UP);
  EXPECT_EQ(next("B"), "Pad") << "but not to a disabled one";
}

}  // namespace
