/*
 * Builds and tears down a DataControl, binds its events and hands out the action objects that
 * bound controls can perform. Properties are stored in DataControlFields first;
 * DataControlCreatePane later copies them into a new DataControlPane and opens it, and from then
 * on the pane does the record work. The listener belongs to the DataControl and is only lent to
 * the pane, so teardown must cut the pane's link before the listener is deleted. An action holds a
 * counted reference to its DataControl and reaches the pane through it each time it is performed.
 */
#include "database/datacontrol/DataControl.h"

#include <initializer_list>
#include <new>

#include "app/views/EventCalls.h"
#include "core/objects/FrameworkClasses.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlListener.h"
#include "database/datacontrol/DataControlPane.h"
#include "strings/encodings/EncodingObjects.h"

namespace {

// Indexed by DataControlEvent, so the names must stand in the order of that enum: MovePrevious is
// 1 in both.
EventNameBinding gDataControlEvents[] = {{"MoveNext", 0},   {"MovePrevious", 0}, {"MoveFirst", 0},
                                         {"MoveLast", 0},   {"Reposition", 0},   {"Validate", 0},
                                         {"Insert", 0},     {"Update", 0},       {"Delete", 0}};
// Catches a name or an enum value added on one side only; it compares counts, not order.
static_assert(sizeof gDataControlEvents / sizeof gDataControlEvents[0] ==
              static_cast<size_t>(DataControlEvent::Count));
ClassRef gDataControlClass;
ClassRef gDataControlActionClass;

// The pane's parent: the parent control's pane when it has one, else the
// window's content pane.
SubPane* ParentPaneOf(ControlFields* fields) {
  ControlFields* parent = ControlFieldsOf(fields->parent);
  return parent && parent->pane ? parent->pane : fields->contentPane;
}

// Every bound control forgets its DataControl, and the list gives back its
// references.
void UnbindAll(DataControlFields* fields) {
  DataControlBinding* node = fields->boundControls;
  // The head is cleared before the walk, so code reached from a control being released finds an
  // empty list and not a node about to be deleted.
  fields->boundControls = nullptr;
  while (node) {
    DataControlBinding* next = node->next;
    // The control is told before its reference is given back, because that reference may be the
    // last one.
    if (BoundControlKind* kind = BoundControlKindOf(node->kind)) kind->ForgetDataControl(node->control);
    RuntimeUnlockObject(node->control);
    delete node;
    node = next;
  }
}

}  // namespace

ClassRef* DataControlClassRef() {
  return BindFrameworkClassRef(&gDataControlClass, "DataControl", gDataControlEvents);
}

ClassRef* DataControlActionClassRef() {
  return NamedClassRef(&gDataControlActionClass, "DataControlAction");
}

bool IsDataControl(RuntimeObject* object) { return object && ClassRefIsa(object, DataControlClassRef()); }

void* DataControlEventHandler(RuntimeObject* dataControl, DataControlEvent event) {
  // Called for its effect, not its result: it hands the event table to the binder before the table
  // is read below.
  DataControlClassRef();
  return HandlerOfBinding(dataControl, gDataControlEvents[static_cast<int32_t>(event)]);
}

QV_EXPORT void DataControlConstructor(RuntimeObject* dataControl) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  if (!fields) return;
  // The encoding already held is given back before UTF-8, the default, takes its place.
  RuntimeUnlockObject(fields->encoding);
  fields->encoding = GetEncodingObjectFromCode(kEncodingUTF8);
}

// The pane is the window's and closes its record set when the window goes;
// should the DataControl go first, the pane asks it nothing more.
QV_EXPORT void DataControlDestructor(RuntimeObject* dataControl) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  if (!fields) return;
  // This also clears the pane's copy of the listener pointer, so it has to come before the delete
  // below.
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->ForgetOwner();
  for (StringRecord** text : {&fields->caption, &fields->tableName, &fields->sqlQuery}) {
    StringRelease(*text);
    *text = nullptr;
  }
  for (RuntimeObject** object : {&fields->database, &fields->encoding}) {
    RuntimeUnlockObject(*object);
    *object = nullptr;
  }
  fields->style.fontName = MORVstring();
  UnbindAll(fields);
  delete fields->listener;
  fields->listener = nullptr;
}

QV_EXPORT void DataControlCreatePane(RuntimeObject* dataControl) {
  ControlFields* control = ControlFieldsOf(dataControl);
  // A second call while a pane exists changes nothing, so the pane is never made twice.
  if (!control || control->pane) return;
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  // Kept in the fields and not in the pane, so a listener left from an earlier pane is used again.
  if (!fields->listener) fields->listener = new (std::nothrow) DataControlListener;
  SubPane* parent = ParentPaneOf(control);
  const Rect16& b = control->bounds;
  auto* pane = new (std::nothrow) DataControlPane(fields->listener, parent, control->panelIndex,
                                                  PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  // Stored before the null test: if the allocation fails, the field holds null and the exports
  // behave as they do without a pane.
  control->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  // From here to the text colour only properties are copied. They must all be in place before
  // Open, which opens the query and fills the bound controls from it.
  pane->SetOwner(dataControl);
  pane->TakeTextStyle(fields->style);
  pane->SetCaption(MORVstring(fields->caption));
  pane->SetDatabase(reinterpret_cast<Database*>(fields->database));
  pane->SetTableName(MORVstring(fields->tableName));
  pane->SetSQLQuery(MORVstring(fields->sqlQuery));
  pane->SetTextAlign(fields->textAlign);
  pane->SetTextColor(fields->textColor);
  if (!control->visible) pane->Notify(kNoticeHide);
  pane->Open();
}

// Unlike the list head alone, every binding goes, as when the DataControl is
// destroyed: no control is left pointing at a DataControl that has forgotten
// it.
QV_EXPORT void DataControlControlBindSetter(RuntimeObject* dataControl, int32_t, RuntimeObject*) {
  if (DataControlFields* fields = DataControlFieldsOf(dataControl)) UnbindAll(fields);
}

QV_EXPORT RuntimeObject* DataControlGetBoundPart(RuntimeObject* dataControl, StringRecord* name) {
  if (!dataControl) return nullptr;
  const char* parts[] = {"getAddNewAction", "getUpdateAction", "getDeleteAction", "getNewRecordAction"};
  MORVstring wanted(name);
  // The position in the parts array becomes the action's kind, so the array must follow
  // DataControlActionKind: "GETDELETEACTION" matches at 2, which is Delete.
  for (int32_t kind = 0; kind < 4; ++kind) {
    if (!wanted.EqualsCStringNoCase(parts[kind])) continue;
    RuntimeObject* action = ClassRefNewObject(DataControlActionClassRef());
    DataControlActionFields* own = DataControlActionFieldsOf(action);
    if (!own) return nullptr;
    // The action's own reference keeps the DataControl alive for as long as the action exists;
    // DataControlActionDestructor gives it back.
    RuntimeLockObject(dataControl);
    own->dataControl = dataControl;
    own->kind = kind;
    return action;
  }
  return nullptr;
}

QV_EXPORT void DataControlActionPerformAction(RuntimeObject* action) {
  DataControlActionFields* own = DataControlActionFieldsOf(action);
  DataControlPane* pane = own ? DataControlPaneOf(own->dataControl) : nullptr;
  // ReadOnly is read when the action is performed, not when it was handed out, so a later change
  // of the property counts.
  if (!pane || DataControlFieldsOf(own->dataControl)->readOnly) return;
  switch (static_cast<DataControlActionKind>(own->kind)) {
    case DataControlActionKind::AddNew: return pane->AddNew();
    case DataControlActionKind::Update: pane->Update(); return;
    case DataControlActionKind::Delete: return pane->Delete();
    case DataControlActionKind::NewRecord: return pane->NewRecord();
  }
}

QV_EXPORT void DataControlActionDestructor(RuntimeObject* action) {
  DataControlActionFields* own = DataControlActionFieldsOf(action);
  if (!own) return;
  RuntimeObject* dataControl = own->dataControl;
  // The field is emptied before the unlock, which may destroy the DataControl if this was its last
  // reference.
  own->dataControl = nullptr;
  RuntimeUnlockObject(dataControl);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gDataControlRow{"DataControl", DataControlClassRef};

}  // namespace
