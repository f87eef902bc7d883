// How a DataControl fills, reads and empties the check boxes bound to it.
#include "controls/binding/DataBinding.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/checkbox/CheckBoxPane.h"
#include "controls/control/Control.h"

namespace {

CheckBoxPane* PaneOf(RuntimeObject* box) { return static_cast<CheckBoxPane*>(ControlPane(box)); }

// A row's value reaches the box, whose check follows it unless the box shows
// its third state, which filling and emptying leave to the program.
void ShowBoundValue(RuntimeObject* box, bool value) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (own && own->state == kIndeterminate)
    own->value = value ? 1 : 0;
  else
    checkBoxSetBoolean(box, value);
}

// What a DataControl's record logic asks of a bound check box.
class CheckBoxBinding : public BoundControlKind {
 public:
  MORVstring DataField(RuntimeObject* box) override { return MORVstring(CheckBoxFieldsOf(box)->dataField); }
  MORVstring Text(RuntimeObject*) override { return MORVstring(); }
  void ShowText(RuntimeObject*, const MORVstring&) override {}
  bool Value(RuntimeObject* box) override { return checkBoxValueGetter(box) != 0; }
  void ShowValue(RuntimeObject* box, bool value) override { ShowBoundValue(box, value); }
  void Clear(RuntimeObject* box) override { ShowBoundValue(box, false); }
  void ForgetDataControl(RuntimeObject* box) override {
    if (CheckBoxPane* pane = PaneOf(box)) pane->Binding().ForgetDataControl();
  }
};

CheckBoxBinding gBinding;
BoundKindRow gBindingRow{BoundKind::CheckBox, &gBinding};

}  // namespace

BoundControlKind* CheckBoxBoundKind() { return &gBinding; }
