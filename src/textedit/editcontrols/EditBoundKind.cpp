// How a DataControl fills, reads and empties the edit controls bound to it.
#include "controls/binding/DataBinding.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/panes/RichEditPane.h"

namespace {

// Works edit controls for a DataControl through one shared object: it holds no state, and each
// call names its control.
class EditBoundKind : public BoundControlKind {
 public:
  MORVstring DataField(RuntimeObject* control) override {
    EditFields* own = EditFieldsOf(control);
    return own ? MORVstring(own->dataField) : MORVstring();
  }
  MORVstring Text(RuntimeObject* control) override { return MORVstring::Adopt(editTextGetter(control)); }
  void ShowText(RuntimeObject* control, const MORVstring& text) override { editSetString(control, text.Record()); }
  // The sense is turned round: editable true passes 0 as the read-only value.
  void SetEditable(RuntimeObject* control, bool editable) override { editReadOnlySetter(control, 0, !editable); }
  void Clear(RuntimeObject* control) override {
    editSetString(control, nullptr);
    // The emptying is asked for with or without a pane; only moving the selection to the start
    // needs one.
    if (RichEditPane* pane = EditPaneOf(control)) pane->SetSelection(0, 0);
  }
  void ForgetDataControl(RuntimeObject* control) override {
    // The binding is reached through the pane, so without one there is nothing to do.
    if (RichEditPane* pane = EditPaneOf(control)) pane->Binding().ForgetDataControl();
  }
};

EditBoundKind gEditBoundKind;
BoundKindRow gEditKindRow{BoundKind::EditField, &gEditBoundKind};

}  // namespace
