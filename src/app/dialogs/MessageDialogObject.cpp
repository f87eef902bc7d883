/*
 * Keeps the program-visible side of a message dialog: its objects carry a MessageDialog record in
 * their fields, and the exported accessors read and write that record. A button stores only a link
 * to the record, so its caption, visibility, default and cancel state are found by first working
 * out which of the record's three buttons it is. That link is uncounted and must be cleared before
 * the record goes. Showing a dialog runs the record modally and turns the resulting role back into
 * one of the same button objects. A missing record or link makes the accessors answer nil, zero or
 * false, or do nothing.
 */
#include "app/dialogs/MessageDialogObject.h"

#include <string>

#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowPane.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "core/loader/StartupRegistration.h"

namespace {

// The index the compiled accessors pass to MDBBooleanGetter and MDBBooleanSetter; the values must
// stay as they are.
enum ButtonFlag : int32_t { kVisibleFlag = 0, kDefaultFlag = 1, kCancelFlag = 2 };

struct DialogClassRefs {
  ClassRef dialog{MORVstring(), nullptr};
  ClassRef button{MORVstring(), nullptr};
  ClassRef action{MORVstring(), nullptr};
  ClassRef cancel{MORVstring(), nullptr};
  ClassRef alternate{MORVstring(), nullptr};
};

// Unresolved until first use; the program makes the classes.
DialogClassRefs gClassRefs QV_STARTUP(MessageDialogClassRefs);

// The record lies in the object's own fields, so the pointer is good only while the object lives.
// Callers test it for nil before use.
MessageDialog* RecordOf(RuntimeObject* dialog) {
  return FieldOf<MessageDialog, FieldsAfterHeader, 0>(dialog);
}

// Only objects of the button classes have the link.
MessageDialogButtonFields* ButtonFieldsOf(RuntimeObject* button) {
  // The class is checked before the cast, because the fields of any other object would be read as
  // a dialog pointer.
  if (!ClassRefIsa(button, NamedClassRef(&gClassRefs.button, "MessageDialogButton"))) return nullptr;
  return FieldOf<MessageDialogButtonFields, FieldsAfterHeader, 0>(button);
}

// The button's dialog and its role in it; nil for a button without dialog.
MessageDialog* DialogOfButton(RuntimeObject* button, int32_t* role) {
  // The role is not stored in the button but found by comparing it with the three the record
  // holds. *role is written only when a dialog is returned, so callers must test the answer before
  // reading it.
  MessageDialogButtonFields* fields = ButtonFieldsOf(button);
  MessageDialog* dialog = fields ? fields->dialog : nullptr;
  if (!dialog) return nullptr;
  if (button == dialog->actionButton) *role = kRoleAction;
  else if (button == dialog->cancelButton) *role = kRoleCancel;
  else if (button == dialog->alternateButton) *role = kRoleAlternate;
  else return nullptr;
  return dialog;
}

// Points into the record, so the caption setter can assign through it. A role other than action or
// cancel gives the alternate caption; callers pass a role that DialogOfButton has found.
MORVstring* CaptionOf(MessageDialog* dialog, int32_t role) {
  if (role == kRoleAction) return &dialog->actionCaption;
  return role == kRoleCancel ? &dialog->cancelCaption : &dialog->alternateCaption;
}

// Unlike CaptionOf, this answers nil for a role that is none of the three, as when a run ends
// without a button.
RuntimeObject* ButtonOfRole(MessageDialog* dialog, int32_t role) {
  if (role == kRoleAction) return dialog->actionButton;
  if (role == kRoleCancel) return dialog->cancelButton;
  return role == kRoleAlternate ? dialog->alternateButton : nullptr;
}

// Default names the action button also with 3, Cancel the cancel button.
bool Names(int32_t value, int32_t role, int32_t alias) {
  return value == role || (value == 3 && role == alias);
}

// One getter and one setter serve message, explanation and title; the member pointer picks the
// text. The getter hands out a retained string, so the reference belongs to the caller.
StringRecord* TextGetter(RuntimeObject* dialog, MORVstring MessageDialog::*field) {
  MessageDialog* record = RecordOf(dialog);
  return record ? (record->*field).RetainGet() : nullptr;
}

void TextSetter(RuntimeObject* dialog, MORVstring MessageDialog::*field, StringRecord* text) {
  if (MessageDialog* record = RecordOf(dialog)) record->*field = MORVstring(text);
}

// Locks the button before handing it out, so the caller holds a reference of its own and the
// record keeps the one it has.
RuntimeObject* Answer(MessageDialog* dialog, int32_t role) {
  RuntimeObject* button = ButtonOfRole(dialog, role);
  RuntimeLockObject(button);
  return button;
}

}  // namespace

ClassRef* MessageDialogClassRef() { return NamedClassRef(&gClassRefs.dialog, "MessageDialog"); }

// A role other than action or cancel makes an alternate button. The link is set only if the new
// object passes the MessageDialogButton check in ButtonFieldsOf, so the role's class has to derive
// from that one.
RuntimeObject* NewMessageDialogButton(int32_t role, MessageDialog* dialog) {
  ClassRef* ref = role == kRoleAction   ? NamedClassRef(&gClassRefs.action, "_ActionButton")
                  : role == kRoleCancel ? NamedClassRef(&gClassRefs.cancel, "_CancelButton")
                                        : NamedClassRef(&gClassRefs.alternate, "_AlternateActionButton");
  RuntimeClass* cls = ResolveClassRef(ref);
  RuntimeObject* button = cls ? RuntimeNewObject(cls) : nullptr;
  if (MessageDialogButtonFields* fields = ButtonFieldsOf(button)) fields->dialog = dialog;
  return button;
}

QV_EXPORT void MessageDialogInitializer(RuntimeObject* dialog) {
  if (MessageDialog* record = RecordOf(dialog)) MessageDialogInit(record);
}

// The links are cut before the fields are released, since a button the program still holds can
// outlive the record and would point into freed memory. After that DialogOfButton answers nil for
// it: its flags read false, its caption nil, and its setters do nothing.
QV_EXPORT void MessageDialogFinalizer(RuntimeObject* dialog) {
  MessageDialog* record = RecordOf(dialog);
  if (!record) return;
  for (RuntimeObject* button : {record->actionButton, record->cancelButton, record->alternateButton})
    if (MessageDialogButtonFields* fields = ButtonFieldsOf(button)) fields->dialog = nullptr;
  MessageDialogReleaseFields(record);
}

QV_EXPORT int32_t MessageDialogIconGetter(RuntimeObject* dialog) {
  MessageDialog* record = RecordOf(dialog);
  return record ? record->icon : 0;
}

// Accepts -1 to 3, where -1 paints no icon. A value such as 4 raises OutOfBoundsException and
// returns before the store, so the earlier icon stays.
QV_EXPORT void MDIconSetter(RuntimeObject* dialog, int32_t, int32_t value) {
  MessageDialog* record = RecordOf(dialog);
  if (!record) return;
  if (value < -1 || value > 3) {
    std::string message = "The integer value " + std::to_string(value) +
                          " is not in the range of enumerated icons for the MessageDialog class.";
    RaiseExceptionNamed("OutOfBoundsException", 0, message.c_str());
    return;
  }
  record->icon = value;
}

QV_EXPORT StringRecord* MessageDialogMessageGetter(RuntimeObject* dialog) {
  return TextGetter(dialog, &MessageDialog::message);
}
QV_EXPORT void MessageDialogMessageSetter(RuntimeObject* dialog, StringRecord* text) {
  TextSetter(dialog, &MessageDialog::message, text);
}
QV_EXPORT StringRecord* MessageDialogExplanationGetter(RuntimeObject* dialog) {
  return TextGetter(dialog, &MessageDialog::explanation);
}
QV_EXPORT void MessageDialogExplanationSetter(RuntimeObject* dialog, StringRecord* text) {
  TextSetter(dialog, &MessageDialog::explanation, text);
}
QV_EXPORT StringRecord* MessageDialogTitleGetter(RuntimeObject* dialog) {
  return TextGetter(dialog, &MessageDialog::title);
}
QV_EXPORT void MessageDialogTitleSetter(RuntimeObject* dialog, StringRecord* text) {
  TextSetter(dialog, &MessageDialog::title, text);
}

// The index order differs from DialogButton: here 0 is the cancel button and 1 the action button,
// while 2 is the alternate one in both. The answer is locked for the caller.
QV_EXPORT RuntimeObject* MDButtonGetter(RuntimeObject* dialog, int32_t index) {
  MessageDialog* record = RecordOf(dialog);
  if (!record || index < 0 || index > 2) return nullptr;
  return Answer(record, index == 0 ? kRoleCancel : index == 1 ? kRoleAction : kRoleAlternate);
}

QV_EXPORT bool MDBBooleanGetter(RuntimeObject* button, int32_t index) {
  int32_t role;
  MessageDialog* dialog = DialogOfButton(button, &role);
  if (!dialog) return false;
  switch (index) {
    case kVisibleFlag:
      // The action button has no visibility field: it always reads as visible, and the setter
      // ignores an attempt to hide it.
      if (role == kRoleAction) return true;
      return role == kRoleCancel ? dialog->cancelVisible : dialog->alternateVisible;
    case kDefaultFlag: return Names(dialog->defaultButton, role, kRoleAction);
    case kCancelFlag: return Names(dialog->cancelBehaviour, role, kRoleCancel);
    default: return false;
  }
}

QV_EXPORT void MDBBooleanSetter(RuntimeObject* button, int32_t index, bool value) {
  int32_t role;
  MessageDialog* dialog = DialogOfButton(button, &role);
  if (!dialog) return;
  switch (index) {
    case kVisibleFlag:
      if (role == kRoleCancel) dialog->cancelVisible = value;
      if (role == kRoleAlternate) dialog->alternateVisible = value;
      break;
    // The dialog keeps one value for all three buttons, so making one button the default takes
    // that state from whichever had it. The cancel state works the same way.
    case kDefaultFlag: dialog->defaultButton = value ? role : kRoleUnknown; break;
    case kCancelFlag: dialog->cancelBehaviour = value ? role : kRoleUnknown; break;
    default: break;
  }
}

QV_EXPORT StringRecord* MDBCaptionGetter(RuntimeObject* button) {
  int32_t role;
  MessageDialog* dialog = DialogOfButton(button, &role);
  if (!dialog) return nullptr;
  // The caption is answered through a local copy; Detach takes the string out of it, so the copy's
  // destructor does not release what the caller receives.
  MORVstring copy;
  copy.AssignCopy(CaptionOf(dialog, role)->Record());
  return copy.Detach();
}

QV_EXPORT void MDBCaptionSetter(RuntimeObject* button, int32_t, StringRecord* caption) {
  int32_t role;
  if (MessageDialog* dialog = DialogOfButton(button, &role)) *CaptionOf(dialog, role) = MORVstring(caption);
}

QV_EXPORT RuntimeObject* MessageDialogShowModal(RuntimeObject* dialog) {
  return MessageDialogShowModalWithin(dialog, nullptr);
}

QV_EXPORT RuntimeObject* MessageDialogShowModalWithin(RuntimeObject* dialog, RuntimeObject* window) {
  MessageDialog* record = RecordOf(dialog);
  if (!record) return nullptr;
  // The dialog is held during the run, because the record lies inside it and would vanish if the
  // last other reference were dropped meanwhile.
  RuntimeLockObject(dialog);
  int32_t role = RunMessageDialog(record, window ? OpenPaneOf(window) : nullptr);
  // The answer is looked up and locked before the dialog is unlocked, as that unlock may free the
  // record and its buttons.
  RuntimeObject* answer = Answer(record, role);
  RuntimeUnlockObject(dialog);
  return answer;
}
