// The CheckBox's exports.
#include <cstddef>
#include <initializer_list>
#include <new>

#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/checkbox/CheckBoxListener.h"
#include "controls/checkbox/CheckBoxPane.h"
#include "controls/control/ButtonActions.h"
#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "core/events/NotificationReceivers.h"
#include "core/events/SharedAccessors.h"

namespace {

// Where the check box's own fields begin for the shared accessors, which take an offset past the
// object header; each use adds the field's offset within CheckBoxFields.
constexpr uint32_t kOwn = kControlKindFields;

CheckBoxPane* PaneOf(RuntimeObject* box) { return static_cast<CheckBoxPane*>(ControlPane(box)); }

ControlTextStyle* StyleOf(RuntimeObject* box) { return &CheckBoxFieldsOf(box)->style; }
// Without a pane there is nothing to refresh: the style stays in the fields, and
// CheckBoxCreatePane reads it from there.
void ReapplyStyle(RuntimeObject* box) {
  if (CheckBoxPane* pane = PaneOf(box)) pane->SetTextStyle(TextStyleFromControl(*StyleOf(box)));
}
constexpr StyleTarget kStyle = {StyleOf, ReapplyStyle};

// Stores a value while no native box exists. Any nonzero value becomes 1, and the state follows
// unless it is indeterminate: state 1 with value 0 becomes 0, but state 2 stays 2.
void StoreValue(CheckBoxFields* own, uint8_t value) {
  own->value = value ? 1 : 0;
  if (own->state != kIndeterminate) own->state = own->value ? kChecked : kUnchecked;
}

// With a pane the box is the truth: what it shows once the firing is over
// (a handler may have set it again) is kept.
void StoreFromBox(CheckBoxFields* own, CheckBoxPane* pane) {
  own->state = pane->GetState();
  // Indeterminate counts as true, so state 2 gives value 1, the same rule the listener's Action
  // applies.
  own->value = own->state != kUnchecked;
}

}  // namespace

// Builds the pane from whatever the fields hold by now, so properties set earlier take effect
// here. The listener comes first because the pane's constructor needs it.
QV_EXPORT void CheckBoxCreatePane(RuntimeObject* box) {
  ControlFields* fields = ControlFieldsOf(box);
  if (!fields) return;
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  ControlListener* listener = NewCheckBoxListener(box);
  own->listener = listener;
  SubPane* parent = ParentPaneOf(box);
  const Rect16& b = fields->bounds;
  // Each corner is packed with its vertical coordinate first: top then left, bottom then right.
  auto* pane = new (std::nothrow) CheckBoxPane(listener, parent, TextStyleFromControl(own->style), fields->panelIndex,
                                               MORVstring(own->caption), own->state, PackPoint(b.top, b.left),
                                               PackPoint(b.bottom, b.right));
  // A failed allocation stores null, which leaves the setters working on the fields alone.
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  // The binding learns its control before it is given a name; later calls to BindTo and Bind from
  // the setters rely on this having been done once.
  pane->Binding().SetControl(box);
  pane->Binding().BindTo(MORVstring(own->dataSource));
}

// Gives up what the fields own: the receiver lists, four strings and the listener. Strings and
// listener are set to null as they go, so a repeated call would not release them twice.
QV_EXPORT void checkBoxDestructor(RuntimeObject* box) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  NotificationReceiverListClear(&own->dataReceivers);
  NotificationReceiverListClear(&own->checkedReceivers);
  NotificationReceiverListClear(&own->uncheckedReceivers);
  for (StringRecord** text : {&own->style.font, &own->caption, &own->dataSource, &own->dataField}) {
    StringRelease(*text);
    *text = nullptr;
  }
  // The field is a void pointer, so the cast is needed for delete to know which destructor to run.
  delete static_cast<ControlListener*>(own->listener);
  own->listener = nullptr;
}

QV_EXPORT int32_t CheckBoxStateGetter(RuntimeObject* box) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(CheckBoxFields, state)>(box);
}

// With a native box the pane sets the check and fires Action before it returns, so handlers and
// receivers have already run when StoreFromBox reads the result. Without one, only the fields
// change and nobody is told.
QV_EXPORT void CheckBoxStateSetter(RuntimeObject* box, int32_t, int32_t state) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  // A pane without its native must take the fields-only path: its GetState would answer 0, and
  // storing that would lose the requested state.
  if (CheckBoxPane* pane = PaneOf(box); pane && pane->Native()) {
    pane->SetState(state);
    return StoreFromBox(own, pane);
  }
  own->state = state;
  own->value = state != kUnchecked;
}

QV_EXPORT uint8_t checkBoxValueGetter(RuntimeObject* box) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(CheckBoxFields, value)>(box);
}

QV_EXPORT void checkBoxValueSetter(RuntimeObject* box, int32_t, uint8_t value) { checkBoxSetBoolean(box, value); }

// Sets the check from a Boolean, for the Value property and for a DataControl alike. On a native
// box this replaces the third state and fires Action; without a native, StoreValue keeps the third
// state and nothing fires.
QV_EXPORT void checkBoxSetBoolean(RuntimeObject* box, uint8_t value) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  if (CheckBoxPane* pane = PaneOf(box); pane && pane->Native()) {
    pane->SetValue(value != 0);
    return StoreFromBox(own, pane);
  }
  StoreValue(own, value);
}

QV_EXPORT StringRecord* checkBoxTitleGetter(RuntimeObject* box) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(CheckBoxFields, caption)>(box);
}

QV_EXPORT void checkBoxTitleSetter(RuntimeObject* box, int32_t, StringRecord* caption) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  // The field is updated even when a pane exists, because the getter reads the field and not the
  // box.
  ReplaceCountedString(&own->caption, caption);
  if (CheckBoxPane* pane = PaneOf(box)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t, StringRecord* name) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  ReplaceCountedString(&own->dataSource, name);
  // A new source name has to be looked up again, hence BindTo with the name; a changed field name
  // needs only Bind.
  if (CheckBoxPane* pane = PaneOf(box)) pane->Binding().BindTo(MORVstring(name));
}

QV_EXPORT StringRecord* CheckBoxDataFieldGetter(RuntimeObject* box) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(CheckBoxFields, dataField)>(box);
}

QV_EXPORT void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t, StringRecord* name) {
  CheckBoxFields* own = CheckBoxFieldsOf(box);
  if (!own) return;
  ReplaceCountedString(&own->dataField, name);
  if (CheckBoxPane* pane = PaneOf(box)) pane->Binding().Bind();
}

QV_EXPORT void checkBoxAddDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver) {
  if (CheckBoxFields* own = CheckBoxFieldsOf(box)) NotificationReceiverListPrepend(&own->dataReceivers, receiver);
}

QV_EXPORT void checkBoxRemoveDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver) {
  if (CheckBoxFields* own = CheckBoxFieldsOf(box)) NotificationReceiverListRemove(&own->dataReceivers, receiver);
}

QV_EXPORT RuntimeObject* checkBoxGetBoundPart(RuntimeObject* box, StringRecord* name) {
  return box ? NewButtonActionPart(CheckBoxActionClassRef(), box, name) : nullptr;
}

namespace {

// Finds the receiver list a part stands for, through the control the part remembers. It returns
// the address of the list's head, so adding or removing the first node changes the box's own
// field. Null when the part or its control has no fields, and the callers then do nothing.
NotificationReceiverNode** PartList(RuntimeObject* part) {
  ButtonActionFields* fields = ButtonActionFieldsOf(part);
  CheckBoxFields* own = fields ? CheckBoxFieldsOf(fields->control) : nullptr;
  return own ? ButtonActionList(part, &own->checkedReceivers, &own->uncheckedReceivers) : nullptr;
}

}  // namespace

QV_EXPORT void cbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver) {
  if (NotificationReceiverNode** list = PartList(part)) NotificationReceiverListPrepend(list, receiver);
}

QV_EXPORT void cbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver) {
  if (NotificationReceiverNode** list = PartList(part)) NotificationReceiverListRemove(list, receiver);
}

QV_EXPORT void checkBoxActionDestructor(RuntimeObject* part) { ReleaseButtonActionPart(part); }

// CheckBoxDataSourceGetter is the push button's caption getter under another name. If either field
// moved, it would return a different string, so the build stops instead.
static_assert(offsetof(CheckBoxFields, dataSource) == offsetof(PushButtonFields, caption));

QV_TEXT_FONT_GETTER(checkBox, kOwn + offsetof(CheckBoxFields, style))
QV_TEXT_STYLE_EXPORTS(checkBox, checkBox, CheckBox, kOwn + offsetof(CheckBoxFields, style), kStyle)
