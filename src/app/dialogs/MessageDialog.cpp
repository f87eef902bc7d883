/*
 * Fills alert dialog records, translates them to and from the system message box's codes, and runs
 * them. MessageDialogInit comes first, since ApplyMsgBoxButtonCode may leave the icon, buttons or
 * default as they were. RunMessageDialog then shows the record by one of two routes, chosen by
 * messageBoxMode, and both answer a button role. MsgBoxResultOfRole turns that role into a result,
 * using the three numbers ApplyMsgBoxButtonCode handed out. The record keeps its buttons and texts
 * until MessageDialogReleaseFields.
 */
#include "app/dialogs/MessageDialog.h"

#include <windows.h>

#include <initializer_list>

#include "app/dialogs/MessageDialogObject.h"
#include "app/windows/WindowList.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "strings/classic/StringDerivations.h"

namespace {

struct ButtonSet {
  const char* action;  // null keeps the default caption
  const char* cancel;
  const char* alternate;
  bool cancelVisible, alternateVisible;
  int32_t actionResult, cancelResult, alternateResult;
  // defaultButton for default bits 0, 0x100, 0x200 (0x300 always none).
  int32_t defaults[3];
};

// Tells ApplyButtonSet to leave defaultButton alone; it lies outside the role codes, so it cannot
// be mistaken for one. kNone, by contrast, is stored.
constexpr int32_t kUnchanged = 99;
constexpr int32_t kNone = -1;

// Sets 0 to 5 of a MsgBox code; the action button always shows.
const ButtonSet kButtonSets[] = {
    {nullptr, nullptr, nullptr, false, false, 1, 2, 5, {kUnchanged, kNone, kNone}},
    {nullptr, nullptr, nullptr, true, false, 1, 2, 5, {kUnchanged, kRoleCancel, kNone}},
    {"Retry", "Abort", "Ignore", true, true, 4, 3, 5, {kRoleCancel, kRoleAction, kRoleAlternate}},
    {"Yes", "Cancel", "No", true, true, 6, 2, 7, {kRoleAction, kRoleCancel, kRoleAlternate}},
    {"Yes", nullptr, "No", false, true, 6, 2, 7, {kRoleAction, kRoleCancel, kNone}},
    {"Retry", "Cancel", nullptr, true, false, 4, 2, 5, {kRoleAction, kRoleCancel, kNone}},
};

MORVstring AsciiCaption(const char* text) { return MORVstring(text, kEncodingASCII); }

MORVstring OwnerCaption() {
  HWND window = DialogOwnerWindow();
  if (!window) return MORVstring();
  wchar_t caption[512];
  // A caption longer than 511 characters is cut to leave room for the terminating NUL. An empty
  // caption or a failure gives 0, and the title stays empty.
  int n = GetWindowTextW(window, caption, 512);
  MORVstring title;
  if (n > 0) title.AssignUtf16(reinterpret_cast<const uint16_t*>(caption), static_cast<uint32_t>(n));
  return title;
}

void ApplyButtonSet(MessageDialog* dialog, const ButtonSet& set, int32_t defaultBits) {
  if (set.action) dialog->actionCaption = AsciiCaption(set.action);
  if (set.cancel) dialog->cancelCaption = AsciiCaption(set.cancel);
  if (set.alternate) dialog->alternateCaption = AsciiCaption(set.alternate);
  dialog->cancelVisible = set.cancelVisible;
  dialog->alternateVisible = set.alternateVisible;
  // The value 3 is caught first because `defaults` has only three entries, 0 to 2.
  int32_t chosen = defaultBits == 3 ? kNone : set.defaults[defaultBits];
  if (chosen != kUnchanged) dialog->defaultButton = chosen;
}

// The caller masks with 0x70, so the remaining values 80, 96 and 112 reach the default case and
// keep the current icon.
int32_t IconFromCode(int32_t iconBits, int32_t current) {
  switch (iconBits) {
    case 0: return -1;
    case 16: return 2;
    case 32: return 3;
    case 48: return 1;
    case 64: return 0;
    default: return current;
  }
}

uint32_t IconStyle(int32_t icon) {
  switch (icon) {
    case -1: return 0;
    case 0: return MB_ICONINFORMATION;
    case 1: return MB_ICONEXCLAMATION;
    case 2: return MB_ICONHAND;
    case 3: return MB_ICONQUESTION;
  }
  AssertFailed(__FILE__, __LINE__, "icon", "The MessageDialog's Icon was invalid", "");
  return 0;
}

// Button codes 0 to 5 are the system's own MB_OK to MB_RETRYCANCEL and pass straight through. For
// -1 or 6 to 15 the style follows from which buttons are visible.
uint32_t ButtonStyle(const MessageDialog* dialog) {
  if (dialog->msgBoxButtonCode >= 0 && dialog->msgBoxButtonCode <= 5)
    return static_cast<uint32_t>(dialog->msgBoxButtonCode);
  if (dialog->alternateVisible) return dialog->cancelVisible ? MB_YESNOCANCEL : MB_YESNO;
  return dialog->cancelVisible ? MB_OKCANCEL : MB_OK;
}

// The result 0 is MB_DEFBUTTON1, so the action role, no default (-1) and 3 all select the first
// button.
uint32_t DefaultStyle(int32_t defaultButton) {
  if (defaultButton < -1 || defaultButton > 3) {
    AssertFailed(__FILE__, __LINE__, "defaultButton",
                 "The MessageDialog's default button behavior was assigned to an invalid button "
                 "index",
                 "");
    return 0;
  }
  if (defaultButton == kRoleCancel) return MB_DEFBUTTON2;
  if (defaultButton == kRoleAlternate) return MB_DEFBUTTON3;
  return 0;
}

// NUL-terminated UTF-16 (a record's text is followed by zero bytes).
const wchar_t* WideText(const MORVstring& utf16) {
  return utf16.IsEmpty() ? L"" : reinterpret_cast<const wchar_t*>(utf16.DataPtr());
}

}  // namespace

void MessageDialogInit(MessageDialog* dialog) {
  dialog->actionButton = NewMessageDialogButton(kRoleAction, dialog);
  dialog->cancelButton = NewMessageDialogButton(kRoleCancel, dialog);
  dialog->alternateButton = NewMessageDialogButton(kRoleAlternate, dialog);
  dialog->icon = 0;
  dialog->title = OwnerCaption();
  dialog->message = MORVstring();
  dialog->explanation = MORVstring();
  dialog->cancelVisible = 0;
  dialog->alternateVisible = 0;
  dialog->reserved = 0;
  dialog->defaultButton = kRoleAction;
  dialog->cancelBehaviour = kRoleCancel;
  dialog->messageBoxMode = 0;
  dialog->layoutStyle = 1;
  dialog->owner = nullptr;
  dialog->messageBoxStyle = 0;
  // Outside 0 to 5, so ButtonStyle goes by the visibility flags until a MsgBox code is applied.
  dialog->msgBoxButtonCode = -1;
}

void MessageDialogReleaseFields(MessageDialog* dialog) {
  for (RuntimeObject** button :
       {&dialog->actionButton, &dialog->cancelButton, &dialog->alternateButton}) {
    // The field is cleared before the release, so code run by the release finds no pointer to a
    // button that is going away, and the button is not released twice.
    RuntimeObject* released = *button;
    *button = nullptr;
    RuntimeUnlockObject(released);
  }
  for (MORVstring* field : {&dialog->title, &dialog->message, &dialog->explanation,
                            &dialog->actionCaption, &dialog->cancelCaption,
                            &dialog->alternateCaption})
    *field = MORVstring();
}

// Code 0x123 splits into set 3, default bits 1 and icon bits 0x20: Yes, No and Cancel, kRoleCancel
// as default, icon 3, and the results 6, 2 and 7. Sets 6 to 15 keep the buttons and default as
// they are and answer 1, 2 and 5, but the icon bits still apply.
void ApplyMsgBoxButtonCode(MessageDialog* dialog, int32_t code, int32_t* actionResult,
                           int32_t* cancelResult, int32_t* alternateResult) {
  int32_t set = code & 15;
  dialog->msgBoxButtonCode = set;
  *actionResult = 1;
  *cancelResult = 2;
  *alternateResult = 5;
  if (set < 6) {
    const ButtonSet& buttons = kButtonSets[set];
    ApplyButtonSet(dialog, buttons, (code & 0x300) >> 8);
    *actionResult = buttons.actionResult;
    *cancelResult = buttons.cancelResult;
    *alternateResult = buttons.alternateResult;
  }
  dialog->icon = IconFromCode(code & 0x70, dialog->icon);
}

// The three parts use separate bits, so they can be joined with OR. A record set from code 0x123
// gives 0x20, 3 and 0x100, which is 0x123 again.
uint32_t ComputeMessageBoxStyle(const MessageDialog* dialog) {
  return IconStyle(dialog->icon) | ButtonStyle(dialog) | DefaultStyle(dialog->defaultButton);
}

// Several ids share a role: Retry and Yes are both the action button, and the set's own result, 4
// or 6, tells them apart later. MessageBoxW answers 0 when it fails.
int32_t ButtonRoleFromMessageBoxResult(int32_t id) {
  switch (id) {
    case IDOK:
    case IDRETRY:
    case IDYES:
      return kRoleAction;
    case IDCANCEL:
    case IDABORT:
      return kRoleCancel;
    case IDIGNORE:
    case IDNO:
      return kRoleAlternate;
    case 0:
      return kRoleUnknown;
  }
  AssertFailedFormat(__FILE__, __LINE__, "id", "", "Unknown button pressed: (%d)", id);
  return kRoleUnknown;
}

MORVstring MessageDialogText(const MessageDialog* dialog) {
  if (dialog->explanation.IsEmpty()) return dialog->message;
  MORVstring text = StringConcat(dialog->message, MORVstring("\r\n\r\n", kEncodingASCII));
  return StringConcat(text, dialog->explanation);
}

int32_t MsgBoxResultOfRole(const MessageDialog* dialog, int32_t role, int32_t actionResult,
                           int32_t cancelResult, int32_t alternateResult) {
  if (role == kRoleUnknown) {
    if (dialog->cancelVisible) return cancelResult;
    return dialog->alternateVisible ? alternateResult : 0;
  }
  if (role == kRoleCancel) return cancelResult;
  if (role == kRoleAlternate) return alternateResult;
  return actionResult;
}

int32_t RunMessageDialog(MessageDialog* dialog, WindowPane* owner) {
  EndCurrentGraphicsPort();
  dialog->owner = owner;
  int32_t role = dialog->messageBoxMode ? RunMessageBox(dialog) : RunMessageDialogPane(dialog);
  // The pane pointer is held only while the dialog runs, so the record does not keep it after the
  // pane may have gone.
  dialog->owner = nullptr;
  return role;
}

int32_t RunMessageBox(MessageDialog* dialog) {
  dialog->messageBoxStyle = ComputeMessageBoxStyle(dialog);
  // Both UTF-16 strings stay in locals because WideText returns a pointer into them, which must
  // remain valid during the call.
  MORVstring text = StringToUtf16(MessageDialogText(dialog));
  MORVstring caption = StringToUtf16(dialog->title);
  // The box has no owner window; MB_TASKMODAL instead disables the thread's top-level windows
  // while it shows. The flag is added here and is not part of the stored style.
  int answer = MessageBoxW(nullptr, WideText(text), WideText(caption),
                           dialog->messageBoxStyle | MB_TASKMODAL);
  return ButtonRoleFromMessageBoxResult(answer);
}
