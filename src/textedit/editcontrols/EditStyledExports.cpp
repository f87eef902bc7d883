// The edit controls' StyledText property, files, printing and value binding.
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/events/BindingInterfaces.h"
#include "files/objects/FolderItem.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "controls/control/Control.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"
#include "textedit/styled/StyledTextObjects.h"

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

void CopyRuns(RuntimeObject* from, RuntimeObject* to) {
  int32_t count = StyledTextRunCountGetter(from);
  for (int32_t i = 0; i < count; ++i) {
    RuntimeObject* run = StyledTextRunGetter(from, i);
    AppendStyledTextRun(to, run);
    RuntimeUnlockObject(run);
  }
}

void CopyAlignments(RuntimeObject* from, RuntimeObject* to) {
  int32_t count = StyledTextParagraphCountGetter(from);
  for (int32_t i = 0; i < count; ++i) {
    RuntimeObject* paragraph = StyledTextParagraphGetter(from, i);
    if (!QV_CHECK_TEXT(paragraph, "para")) continue;
    int32_t alignment = StyledFieldsOf<ParagraphFields>(paragraph)->alignment;
    if (alignment != 0) StyledTextSetAlignment(to, i, alignment);
    RuntimeUnlockObject(paragraph);
  }
}

}  // namespace

QV_EXPORT RuntimeObject* StyledTextObjectGetter(RuntimeObject* control) {
  if (!QV_CHECK_TEXT(control, "ctl")) return nullptr;
  RuntimeObject* text = EditFieldsOf(control)->styledText;
  RuntimeLockObject(text);
  return text;
}

// The given text's runs and set paragraph alignments are copied into the
// control; the control's StyledText is made anew over its pane.
QV_EXPORT void StyledTextObjectSetter(RuntimeObject* control, int32_t, RuntimeObject* styledText) {
  if (!QV_CHECK_TEXT(control, "ctl")) return;
  EditFields* own = EditFieldsOf(control);
  if (styledText == own->styledText || !own->styled) return;
  if (styledText && !StyledFieldsOf<StyledTextFields>(styledText)->imp) return;
  RichEditPane* pane = EditPaneOf(control);
  ReplaceCountedObject(&own->styledText, nullptr);
  own->styledText = NewStyledTextOver(pane);
  StringRelease(own->text);
  own->text = nullptr;
  if (pane) pane->SetText(MORVstring());
  if (!styledText) return;
  CopyRuns(styledText, own->styledText);
  CopyAlignments(styledText, own->styledText);
  RuntimeControlRefresh(control, 1);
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

QV_EXPORT RuntimeObject* editStyleTextPrinter(RuntimeObject* control, RuntimeObject* graphics, int32_t width) {
  if (!graphics) {
    RaiseExceptionNamed("NilObjectException", 0, "Graphics cannot be Nil");
    return nullptr;
  }
  RichEditPane* pane = EditPaneOf(control);
  return pane ? pane->NewStyledTextPrinter(graphics, width) : nullptr;
}

QV_EXPORT void editBindValue(RuntimeObject* control, RuntimeObject* source) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  CallNotifier(own->boundNotifier, "removeDataNotificationReceiver", control);
  ReplaceCountedObject(&own->boundNotifier, source);
  CallNotifier(source, "addDataNotificationReceiver", control);
}
