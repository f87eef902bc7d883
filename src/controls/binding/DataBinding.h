#pragma once
// The controls that show a DataControl's fields (edit fields, labels, list boxes, popup menus, check boxes) bind to it through this header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The kinds of bound controls, as the bound-control list records them.
enum class BoundKind : int32_t { EditField = 0, Label = 1, Listbox = 2, PopupMenu = 3, CheckBox = 4 };
constexpr int32_t kBoundKindCount = 5;

// One bound control of a DataControl, newest first; the node holds one
// reference to the control.
struct DataControlBinding {
  RuntimeObject* control;
  int32_t kind;
  DataControlBinding* next;
};
static_assert(offsetof(DataControlBinding, control) == 0);
static_assert(offsetof(DataControlBinding, kind) == 4);
static_assert(offsetof(DataControlBinding, next) == 8);
static_assert(sizeof(DataControlBinding) == 12);

// What the record logic asks of one kind of bound control; each kind's
// control registers one (stateless) implementation for its kind.
class BoundControlKind {
 public:
  // The name of the field that the control shows (its DataField).
  virtual MORVstring DataField(RuntimeObject* control) = 0;
  // What the control shows, compared with the field and written back: the
  // edit field's text, the label's caption, the list box's and the popup
  // menu's text. A check box answers its value through Value instead.
  virtual MORVstring Text(RuntimeObject* control) = 0;
  // Shows a field's text; a check box is given its Boolean through ShowValue.
  virtual void ShowText(RuntimeObject* control, const MORVstring& text) = 0;
  virtual bool Value(RuntimeObject* control) { return false; }
  virtual void ShowValue(RuntimeObject* control, bool value) {}
  // Whether the user may change it: an edit field turns read-only, the
  // other kinds are disabled (the default, through the control's pane and
  // the controls inside it).
  virtual void SetEditable(RuntimeObject* control, bool editable);
  // Empties it: no text, no selection, an unchecked box.
  virtual void Clear(RuntimeObject* control) = 0;
  // Its DataControl goes away: it forgets its pointer back.
  virtual void ForgetDataControl(RuntimeObject* control) = 0;

 protected:
  ~BoundControlKind() = default;
};

// Gives the previous one back, so that a test can restore it; nil unregisters.
BoundControlKind* RegisterBoundControlKind(BoundKind kind, BoundControlKind* implementation);
// Nil for a kind without a registered implementation.
BoundControlKind* BoundControlKindOf(int32_t kind);

// Registers a kind's implementation while the library loads, from the
// control's own folder:
//   BoundKindRow gLabelKindRow{BoundKind::Label, &gLabelKind};
struct BoundKindRow {
  BoundKindRow(BoundKind kind, BoundControlKind* implementation) { RegisterBoundControlKind(kind, implementation); }
};

// What a bound control asks of the DataControl it names; the DataControl's
// own folder answers these.
// Pushes {control, kind} on the DataControl's bound-control list.
void AddDataReceiver(RuntimeObject* dataControl, RuntimeObject* control, int32_t kind);
// Unlinks the first node of that control and kind and drops its reference;
// nothing when there is none.
void RemoveDataReceiver(RuntimeObject* dataControl, RuntimeObject* control, int32_t kind);
// Copies the current row into every bound control; nothing while the
// DataControl has no pane or no open record set.
void DataControlFillBoundControls(RuntimeObject* dataControl);
// The first DataControl among the window's controls, in the order they were
// added, whose Name equals the name ignoring case; nil for none or an empty
// name. A control binds to it when its DataSource is set.
RuntimeObject* FindDataControlNamed(RuntimeObject* window, const MORVstring& name);
