// The PushButton's exports; the plain field accessors take the shared shapes,
// and the other button kinds alias those whose fields lie at the same place.
#include <cstddef>
#include <new>

#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "controls/control/TextStyles.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "controls/pushbutton/PushButtonListener.h"
#include "controls/pushbutton/PushButtonPane.h"
#include "core/events/NotificationReceivers.h"
#include "core/events/SharedAccessors.h"

namespace {

// Where a push button's own fields start. The getters add a field's offset in PushButtonFields, so
// isCancel is read at kOwn + 9 and buttonStyle at kOwn + 28.
constexpr uint32_t kOwn = kControlKindFields;

PushButtonPane* PaneOf(RuntimeObject* button) { return static_cast<PushButtonPane*>(ControlPane(button)); }

// The fields are not tested for null, so the button must have them.
ControlTextStyle* StyleOf(RuntimeObject* button) { return &PushButtonFieldsOf(button)->style; }
// Rebuilds the text style from the stored fields, so a change has to be stored before this is
// called. Without a pane nothing is lost: PushButtonCreatePane reads the same fields.
void ReapplyStyle(RuntimeObject* button) {
  if (PushButtonPane* pane = PaneOf(button)) pane->SetTextStyle(TextStyleFromControl(*StyleOf(button)));
}
// Gives the text-style exports at the end of the file the way to a button's style and the way to
// show a change to it.
constexpr StyleTarget kStyle = {StyleOf, ReapplyStyle};

}  // namespace

QV_EXPORT void PushButtonCreatePane(RuntimeObject* button) {
  ControlFields* fields = ControlFieldsOf(button);
  if (!fields) return;
  PushButtonFields* own = PushButtonFieldsOf(button);
  ControlListener* listener = NewPushButtonListener(button);
  // Kept in the fields before the pane exists, so the destructor can delete it even when making
  // the pane fails.
  own->listener = listener;
  SubPane* parent = ParentPaneOf(button);
  const Rect16& b = fields->bounds;
  PushButtonPane* pane = NewPushButtonPane(listener, parent, TextStyleFromControl(own->style), fields->panelIndex,
                                           MORVstring(own->caption), PackPoint(b.top, b.left),
                                           PackPoint(b.bottom, b.right));
  fields->pane = pane;
  // After a failure fields->pane is null, and the setters then change only the fields.
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  pane->SetDefault(own->isDefault);
  pane->SetCancel(own->isCancel);
  if (!fields->visible) pane->Notify(kNoticeHide);
}

QV_EXPORT void PushButtonDestructor(RuntimeObject* button) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  NotificationReceiverListClear(&own->actionReceivers);
  StringRelease(own->caption);
  StringRelease(own->style.font);
  own->caption = own->style.font = nullptr;
  // The field is a void* that was stored from a ControlListener*, so it is cast back to exactly
  // that type before deletion.
  delete static_cast<ControlListener*>(own->listener);
  own->listener = nullptr;
}

QV_EXPORT StringRecord* pushButtonTitleGetter(RuntimeObject* button) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(PushButtonFields, caption)>(button);
}

QV_EXPORT void pushButtonTitleSetter(RuntimeObject* button, int32_t, StringRecord* caption) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  // Without a pane only the field changes, and PushButtonCreatePane takes the caption from there.
  ReplaceCountedString(&own->caption, caption);
  if (PushButtonPane* pane = PaneOf(button)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT uint8_t pushButtonDefaultGetter(RuntimeObject* button) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(PushButtonFields, isDefault)>(button);
}

QV_EXPORT void pushButtonDefaultSetter(RuntimeObject* button, int32_t, uint8_t value) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  if (PushButtonPane* pane = PaneOf(button)) pane->SetDefault(value != 0);
  // Whatever non-zero byte came in is kept as 1, so 255 is stored as 1.
  own->isDefault = value ? 1 : 0;
}

QV_EXPORT uint8_t pushButtonCancelGetter(RuntimeObject* button) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(PushButtonFields, isCancel)>(button);
}

QV_EXPORT void pushButtonCancelSetter(RuntimeObject* button, int32_t, uint8_t value) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  if (PushButtonPane* pane = PaneOf(button)) pane->SetCancel(value != 0);
  own->isCancel = value ? 1 : 0;
}

QV_EXPORT int32_t pushButtonStyleGetter(RuntimeObject* button) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(PushButtonFields, buttonStyle)>(button);
}

QV_EXPORT void pushButtonStyleSetter(RuntimeObject* button, int32_t, int32_t style) {
  // The lambda passes the stored style on to the pane; its auto parameter takes whatever type
  // StoreAndHand hands over.
  StoreAndHand<PushButtonFieldsOf, PaneOf>(button, &PushButtonFields::buttonStyle, style,
                                           [](PushButtonPane* pane, auto stored) { pane->SetStyle(stored); });
}

QV_EXPORT void pushButtonPush(RuntimeObject* button) {
  if (PushButtonPane* pane = PaneOf(button)) pane->Push();
}

QV_EXPORT void pbAddActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver) {
  // A button without its fields ignores the receiver.
  if (PushButtonFields* own = PushButtonFieldsOf(button)) NotificationReceiverListPrepend(&own->actionReceivers, receiver);
}

QV_EXPORT void pbRemoveActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver) {
  if (PushButtonFields* own = PushButtonFieldsOf(button)) NotificationReceiverListRemove(&own->actionReceivers, receiver);
}

// The style lies at offset 12 of the push button's fields, so both macros are given kOwn + 12;
// kStyle adds the two functions defined above.
QV_TEXT_FONT_GETTER(pushButton, kOwn + offsetof(PushButtonFields, style))
QV_TEXT_STYLE_EXPORTS(pushButton, pushButton, PushButton, kOwn + offsetof(PushButtonFields, style), kStyle)
