/*
 * Makes the action parts of a check box or radio button, picks one of the control's two receiver
 * lists by the part's kind, and gives the control reference back on release.
 */
#include "controls/control/ButtonActions.h"

#include "controls/control/ControlFields.h"
#include "core/exceptions/Assert.h"

RuntimeObject* NewButtonActionPart(ClassRef* partClass, RuntimeObject* control, StringRecord* name) {
  MORVstring text(name);
  int32_t kind;
  if (text.EqualsCStringNoCase("getCheckedAction"))
    kind = 1;
  else if (text.EqualsCStringNoCase("getUncheckedAction"))
    kind = 0;
  else
    return nullptr;
  if (!QV_CHECK_TEXT(ResolveClassRef(partClass), "defn")) return nullptr;
  RuntimeObject* part = ClassRefNewObject(partClass);
  if (ButtonActionFields* fields = ButtonActionFieldsOf(part)) {
    // The part owns this reference until ReleaseButtonActionPart gives it back.
    RuntimeLockObject(control);
    *fields = ButtonActionFields{control, kind};
  }
  return part;
}

NotificationReceiverNode** ButtonActionList(RuntimeObject* part, NotificationReceiverNode** checked,
                                            NotificationReceiverNode** unchecked) {
  ButtonActionFields* fields = ButtonActionFieldsOf(part);
  if (!fields || !fields->control) return nullptr;
  return fields->kind == 1 ? checked : fields->kind == 0 ? unchecked : nullptr;
}

void ReleaseButtonActionPart(RuntimeObject* part) {
  ButtonActionFields* fields = ButtonActionFieldsOf(part);
  if (!fields) return;
  RuntimeUnlockObject(fields->control);
  // Without a control ButtonActionList gives nil, and a second release cannot drop the same
  // reference twice.
  fields->control = nullptr;
}
