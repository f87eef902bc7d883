// The RadioButton's exports.
#include <cstddef>
#include <new>

#include "controls/checkbox/CheckBoxFields.h"
#include "controls/control/ButtonActions.h"
#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "controls/radiobutton/RadioButtonExports.h"
#include "controls/radiobutton/RadioButtonFields.h"
#include "controls/radiobutton/RadioButtonPane.h"
#include "core/events/NotificationReceivers.h"
#include "core/events/SharedAccessors.h"

namespace {

// Offsets within RadioButtonFields are added to this to reach a field that lies after the
// control's shared ones.
constexpr uint32_t kOwn = kControlKindFields;

RadioButtonPane* PaneOf(RuntimeObject* radio) { return static_cast<RadioButtonPane*>(ControlPane(radio)); }

ControlTextStyle* StyleOf(RuntimeObject* radio) { return &RadioButtonFieldsOf(radio)->style; }
void ReapplyStyle(RuntimeObject* radio) {
  // Without a pane there is nothing to reapply: RadioCreatePane reads the style from the fields
  // itself.
  if (RadioButtonPane* pane = PaneOf(radio)) pane->SetTextStyle(TextStyleFromControl(*StyleOf(radio)));
}
constexpr StyleTarget kStyle = {StyleOf, ReapplyStyle};

// Goes from the action part to its radio button, then lets ButtonActionList choose between the
// checked and unchecked lists. When it gives null, the add and remove exports below do nothing.
NotificationReceiverNode** PartList(RuntimeObject* part) {
  ButtonActionFields* fields = ButtonActionFieldsOf(part);
  RadioButtonFields* own = fields ? RadioButtonFieldsOf(fields->control) : nullptr;
  return own ? ButtonActionList(part, &own->checkedReceivers, &own->uncheckedReceivers) : nullptr;
}

}  // namespace

// A Value given before the pane checks the new button without unchecking
// the others or firing anything.
QV_EXPORT void RadioCreatePane(RuntimeObject* radio) {
  ControlFields* fields = ControlFieldsOf(radio);
  if (!fields) return;
  RadioButtonFields* own = RadioButtonFieldsOf(radio);
  RadioButtonListener* listener = NewRadioButtonListener(radio);
  // The field is a void*, so the pointer must go in as the same ControlListener* type that
  // radioDestructor casts it back to before deleting it.
  own->listener = static_cast<ControlListener*>(listener);
  SubPane* parent = ParentPaneOf(radio);
  const Rect16& b = fields->bounds;
  auto* pane = new (std::nothrow) RadioButtonPane(listener, parent, TextStyleFromControl(own->style),
                                                  fields->panelIndex, MORVstring(own->caption), own->value != 0,
                                                  PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  // A failed allocation stores null here, and the setters then update the fields alone.
  fields->pane = pane;
  if (pane && parent) pane->SetParent(parent);
}

QV_EXPORT void radioDestructor(RuntimeObject* radio) {
  RadioButtonFields* own = RadioButtonFieldsOf(radio);
  if (!own) return;
  NotificationReceiverListClear(&own->checkedReceivers);
  NotificationReceiverListClear(&own->uncheckedReceivers);
  StringRelease(own->style.font);
  StringRelease(own->caption);
  own->style.font = own->caption = nullptr;
  delete static_cast<ControlListener*>(own->listener);
  own->listener = nullptr;
}

QV_EXPORT void radioValueSetter(RuntimeObject* radio, int32_t, uint8_t value) {
  RadioButtonFields* own = RadioButtonFieldsOf(radio);
  if (!own) return;
  // With a pane the button is the truth: what it shows once the firing is
  // over (a handler may have set it again) is kept.
  RadioButtonPane* pane = PaneOf(radio);
  // The native sets the check, unchecks the group and calls the listener before this returns, so a
  // handler's own change is already in place for the read below. Setting true on a checked button
  // fires Action again, unless its Action is already running.
  if (pane && pane->Native()) pane->SetValue(value != 0);
  // Example: true is set and the Action handler sets false; GetValue gives 0, so 0 is stored, not
  // the 1 that was passed. Without a native the value is cut to 0 or 1 and kept for
  // RadioCreatePane.
  own->value = pane && pane->Native() ? pane->GetValue() != 0 : value != 0;
}

QV_EXPORT void radioTitleSetter(RuntimeObject* radio, int32_t, StringRecord* caption) {
  RadioButtonFields* own = RadioButtonFieldsOf(radio);
  if (!own) return;
  // The field is replaced even when there is no pane, since RadioCreatePane takes the first
  // caption from it.
  ReplaceCountedString(&own->caption, caption);
  if (RadioButtonPane* pane = PaneOf(radio)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT RuntimeObject* radioGetBoundPart(RuntimeObject* radio, StringRecord* name) {
  return radio ? NewButtonActionPart(RadioButtonActionClassRef(), radio, name) : nullptr;
}

QV_EXPORT void rbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver) {
  if (NotificationReceiverNode** list = PartList(part)) NotificationReceiverListPrepend(list, receiver);
}

QV_EXPORT void rbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver) {
  if (NotificationReceiverNode** list = PartList(part)) NotificationReceiverListRemove(list, receiver);
}

QV_EXPORT void radioButtonActionDestructor(RuntimeObject* part) { ReleaseButtonActionPart(part); }

// The header binds the title, value and font getters to push button and check box getters, which
// read at those controls' own offsets. If a field moved in only one of the structs, a getter would
// return some other field, so the build stops here instead.
static_assert(offsetof(RadioButtonFields, caption) == offsetof(PushButtonFields, caption));
static_assert(offsetof(RadioButtonFields, value) == offsetof(PushButtonFields, style.bold));
static_assert(offsetof(RadioButtonFields, style.font) == offsetof(CheckBoxFields, caption));

QV_TEXT_STYLE_EXPORTS(radio, radio, Radio, kOwn + offsetof(RadioButtonFields, style), kStyle)
