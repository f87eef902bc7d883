// The edit controls' StyledText property, files, printing and value binding.
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "database/binding/BindingInterfaces.h"
#include "files/objects/FolderItem.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/panes/RichEditPane.h"

namespace {

// A "dataNotifier"'s method that takes the control as a receiver; nothing
// when the object is none or its class lacks the method.
void CallNotifier(RuntimeObject* notifier, const char* method, RuntimeObject* control) {
  if (!notifier) return;
  using ReceiverCall = void (*)(RuntimeObject* notifier, RuntimeObject* receiver);
  auto call = reinterpret_cast<ReceiverCall>(
      FindInterfaceMethod(notifier, DataNotifierInterfaceRef(), MORVstring(method, kEncodingASCII)));
  if (call) call(notifier, control);
}

}  // namespace

QV_EXPORT RuntimeObject* StyledTextObjectGetter(RuntimeObject* control) {
  if (!QV_CHECK_TEXT(control, "ctl")) return nullptr;
  RuntimeObject* text = EditFieldsOf(control)->styledText;
  RuntimeLockObject(text);
  return text;
}

// The control's StyledText stays nil until styled panes carry their runs.
QV_EXPORT void StyledTextObjectSetter(RuntimeObject* control, int32_t, RuntimeObject*) {
  QV_CHECK_TEXT(control, "ctl");
}

QV_EXPORT uint8_t TextAreaOpenFile(RuntimeObject* control, RuntimeObject* folderItem) {
  RichEditPane* pane = EditPaneOf(control);
  FolderItemImp* file = FolderItemImpOf(folderItem);
  if (!pane || !file || !file->Exists()) return 0;
  return pane->LoadStyledFile(file);
}

QV_EXPORT uint8_t TextAreaSaveFile(RuntimeObject* control, RuntimeObject* folderItem, uint8_t asRTF) {
  RichEditPane* pane = EditPaneOf(control);
  if (!pane) return 0;
  return pane->SaveStyledFile(FolderItemImpOf(folderItem), asRTF != 0);
}

// Text areas print through their StyledText, which they do not make yet.
QV_EXPORT RuntimeObject* editStyleTextPrinter(RuntimeObject* control, RuntimeObject* graphics, int32_t) {
  if (!graphics) RaiseExceptionNamed("NilObjectException", 0, "Graphics cannot be Nil");
  return nullptr;
}

QV_EXPORT void editBindValue(RuntimeObject* control, RuntimeObject* source) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  CallNotifier(own->boundNotifier, "removeDataNotificationReceiver", control);
  ReplaceCountedObject(&own->boundNotifier, source);
  CallNotifier(source, "addDataNotificationReceiver", control);
}
