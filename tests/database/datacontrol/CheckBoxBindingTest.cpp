/*
 * Checks how a check box binds to a DataControl in the same window by name, fills from its current
 * row, and unbinds again. Boxes and the DataControl are prepared first; they get their panes when
 * the window opens, and binding waits for that. The link has two ends, the DataControl's list of
 * bound controls and the pointer in the box's pane, and the tests look at both.
 */
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/checkbox/CheckBoxPane.h"

#include "DataControlFixture.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"

namespace {

// A check box class as a compiled program declares it, on the view classes'
// RectControl.
RuntimeClass* CheckBoxClass() {
  // Made once and shared by the tests. The slots inherited from the base come first, so the five
  // new events take the indexes from base->events.count on.
  static RuntimeClass* cls = [] {
    RuntimeClass* base = TheViewClasses().rectControl;
    RuntimeClass* made = RuntimeNewClass(base, 0, 0, base->events.count + 5, 0, 0, 0);
    made->name = "CheckBox";
    made->size = TheViewClasses().control->size + sizeof(CheckBoxFields);
    made->destructor = checkBoxDestructor;
    const char* events[] = {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"};
    for (uint32_t i = 0; i < 5; ++i) made->events.items[base->events.count + i].member.name = events[i];
    // CreatePane is not one of the five new names, so it can only match an inherited slot, which
    // is pointed at the check box's own pane maker.
    for (uint32_t i = 0; i < made->events.count; ++i)
      if (std::string(made->events.items[i].member.name) == "CreatePane")
        made->events.items[i].handler = reinterpret_cast<void*>(CheckBoxCreatePane);
    return made;
  }();
  return cls;
}

// A window holding the DataControl "Data" over the fake table and check
// boxes bound to it through their own kind.
struct CheckBoxBinding : DataControlFixture {
  CheckBoxBinding() {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
    // The kind is registered before a window opens, so it is known by the time the boxes get their
    // panes.
    RegisterBoundControlKind(BoundKind::CheckBox, CheckBoxBoundKind());
    fake.Script({"flag"}, {{TextValue("true")}});
    data = NewTestControl(classes->dataControl, "Data", 10, 10, 200, 24);
    DataControlTableNameSetter(data, 0, Str("t").Record());
    DataControlQuerySetter(data, 0, Str("select * from t").Record());
    DataControlDBSetter(data, 0, &database->header);
  }
  ~CheckBoxBinding() override {
    // The window closes first, while the references kept here still hold the boxes and the
    // DataControl alive. The window is null if the test never opened one.
    if (window) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    for (RuntimeObject* box : boxes) RuntimeUnlockObject(box);
    RuntimeUnlockObject(data);
  }
  // Must be called before OpenWindow, which adds the boxes collected so far. Field and source are
  // set while the box has no pane.
  RuntimeObject* NewBox(const char* dataSource, const char* name = "Flag") {
    RuntimeObject* box = NewTestControl(CheckBoxClass(), name, 10, 40, 100, 20);
    CheckBoxDataFieldSetter(box, 0, Str("flag").Record());
    CheckBoxDataSourceSetter(box, 0, Str(dataSource).Record());
    boxes.push_back(box);
    return box;
  }
  void OpenWindow() {
    // Called while the window is being made. The DataControl is added first, so the control the
    // boxes name is already there when they follow.
    Script().createControls = [this](RuntimeObject* w) {
      WindowAddControl(w, Str("Data").Record(), data);
      for (RuntimeObject* box : boxes) WindowAddControl(w, ControlFieldsOf(box)->name, box);
    };
    window = NewTestWindow("Bound", 100, 100, 300, 120);
  }
  // The kinds the DataControl lists for the box, newest first.
  std::string Listed(RuntimeObject* box) {
    std::string kinds;
    // Each entry for the box adds its kind and a space, so a box listed twice would give "4 4 "
    // and fail the comparison with "4 ".
    for (DataControlBinding* node = DataControlFieldsOf(data)->boundControls; node; node = node->next)
      if (node->control == box) kinds += std::to_string(node->kind) + " ";
    return kinds;
  }

  RuntimeObject* data;  // in the window, in place of the fixture's own
  RuntimeObject* window = nullptr;
  std::vector<RuntimeObject*> boxes;
};

TEST_F(CheckBoxBinding, ADataSourceNamingTheDataControlInAnotherCaseBindsAndFillsAtOnce) {
  Watchdog watchdog;
  RuntimeObject* box = NewBox("DATA");
  EXPECT_EQ(Listed(box), "") << "without a pane nothing binds";
  OpenWindow();
  EXPECT_EQ(Listed(box), "4 ");
  EXPECT_EQ(checkBoxValueGetter(box), 1) << "the row's \"true\" checks the box";
  // Setting the field again on a bound box goes through binding once more, which must replace the
  // entry and not add a second.
  CheckBoxDataFieldSetter(box, 0, Str("flag").Record());
  EXPECT_EQ(Listed(box), "4 ") << "binding again keeps one entry";
  CheckBoxDataSourceSetter(box, 0, Str("").Record());
  EXPECT_EQ(Listed(box), "") << "an empty DataSource unbinds";
  CheckBoxDataSourceSetter(box, 0, Str("Data").Record());
  EXPECT_EQ(Listed(box), "4 ");
  CheckBoxDataSourceSetter(box, 0, Str("Nothing").Record());
  EXPECT_EQ(Listed(box), "") << "a name of no DataControl leaves it unbound";
}

TEST_F(CheckBoxBinding, ADestroyedPaneLeavesTheListAndANeverBoundOneTouchesNothing) {
  Watchdog watchdog;
  RuntimeObject* bound = NewBox("Data");
  RuntimeObject* loose = NewBox("", "Loose");
  OpenWindow();
  EXPECT_EQ(Listed(bound), "4 ");
  EXPECT_EQ(Listed(loose), "");
  ControlClose(bound);
  EXPECT_EQ(Listed(bound), "");
  EXPECT_EQ(bound->refCount, 1) << "only the test holds it: the window and the DataControl gave theirs back";
  ControlClose(loose);
  // Closing a box that was never bound leaves the list as it was, already empty after the first
  // close.
  EXPECT_EQ(DataControlFieldsOf(data)->boundControls, nullptr);
}

TEST_F(CheckBoxBinding, ADataControlThatGoesFirstIsForgotten) {
  Watchdog watchdog;
  RuntimeObject* box = NewBox("Data");
  OpenWindow();
  auto* pane = static_cast<CheckBoxPane*>(ControlPane(box));
  EXPECT_EQ(pane->Binding().BoundDataControl(), data);
  // Ends the binding from the DataControl's side while data itself is still alive. The pane has to
  // drop its pointer here, since it would otherwise keep the address of a control that may be
  // gone.
  DataControlControlBindSetter(data, 0, 0);
  EXPECT_EQ(pane->Binding().BoundDataControl(), nullptr);
}

}  // namespace
