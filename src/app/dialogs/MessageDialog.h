#pragma once
// MsgBox, the fatal-error dialog and MessageDialog objects run alert dialogs through this header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class WindowPane;

// The alert dialog record, the fields of a MessageDialog object after its
// header: an icon, a message and an explanation, and up to three buttons
// (action, cancel, alternate action). In message-box mode it is shown by the
// system's message box, otherwise drawn by the library.
struct MessageDialog {
  RuntimeObject* actionButton;  // owned; nil when the program has no button classes
  RuntimeObject* cancelButton;
  RuntimeObject* alternateButton;
  int32_t icon;  // -1 none, 0 note, 1 caution, 2 stop, 3 question
  MORVstring title;
  MORVstring message;
  MORVstring explanation;
  uint8_t cancelVisible;
  uint8_t alternateVisible;  // the action button always shows
  uint8_t reserved;
  MORVstring actionCaption;
  MORVstring cancelCaption;
  MORVstring alternateCaption;
  int32_t defaultButton;    // 1 action, 0 cancel, 2 alternate, -1 none (3 counts as action)
  int32_t cancelBehaviour;  // the button Escape presses, same codes (3 counts as cancel)
  uint8_t messageBoxMode;
  int32_t layoutStyle;
  WindowPane* owner;  // while it shows
  uint32_t messageBoxStyle;
  int32_t msgBoxButtonCode;  // the button set of a MsgBox code, -1 when not set from one
};
static_assert(sizeof(MORVstring) == 4);
static_assert(offsetof(MessageDialog, actionButton) == 0);
static_assert(offsetof(MessageDialog, cancelButton) == 4);
static_assert(offsetof(MessageDialog, alternateButton) == 8);
static_assert(offsetof(MessageDialog, icon) == 12);
static_assert(offsetof(MessageDialog, title) == 16);
static_assert(offsetof(MessageDialog, message) == 20);
static_assert(offsetof(MessageDialog, explanation) == 24);
static_assert(offsetof(MessageDialog, cancelVisible) == 28);
static_assert(offsetof(MessageDialog, alternateVisible) == 29);
static_assert(offsetof(MessageDialog, reserved) == 30);
static_assert(offsetof(MessageDialog, actionCaption) == 32);
static_assert(offsetof(MessageDialog, cancelCaption) == 36);
static_assert(offsetof(MessageDialog, alternateCaption) == 40);
static_assert(offsetof(MessageDialog, defaultButton) == 44);
static_assert(offsetof(MessageDialog, cancelBehaviour) == 48);
static_assert(offsetof(MessageDialog, messageBoxMode) == 52);
static_assert(offsetof(MessageDialog, layoutStyle) == 56);
static_assert(offsetof(MessageDialog, owner) == 60);
static_assert(offsetof(MessageDialog, messageBoxStyle) == 64);
static_assert(offsetof(MessageDialog, msgBoxButtonCode) == 68);
static_assert(sizeof(MessageDialog) == 72);

// Roles of the buttons, as RunMessageDialog answers them.
enum MessageDialogRole : int32_t {
  kRoleUnknown = -1,
  kRoleCancel = 0,
  kRoleAction = 1,
  kRoleAlternate = 2,
};

// Prepares a record in place: its three button objects (when the program has
// their classes), a note icon, the action button as default, the cancel
// button for Escape, the others hidden, and the dialog owner window's
// caption as title.
void MessageDialogInit(MessageDialog* dialog);
// Drops the buttons, the texts and the captions.
void MessageDialogReleaseFields(MessageDialog* dialog);
// Sets buttons, captions, default button and icon from a classic MsgBox code
// (set in bits 0-3, icon in 4-6, default in 8-9) and the result code of each
// role.
void ApplyMsgBoxButtonCode(MessageDialog* dialog, int32_t code, int32_t* actionResult,
                           int32_t* cancelResult, int32_t* alternateResult);
uint32_t ComputeMessageBoxStyle(const MessageDialog* dialog);
int32_t ButtonRoleFromMessageBoxResult(int32_t id);
// The message, then two line ends and the explanation when there is one.
MORVstring MessageDialogText(const MessageDialog* dialog);
// The MsgBox answer of a role: a role of no button (the box could not be
// shown) answers as Escape would, by the cancel button's result when there is
// one, else the alternate's, else 0.
int32_t MsgBoxResultOfRole(const MessageDialog* dialog, int32_t role, int32_t actionResult,
                           int32_t cancelResult, int32_t alternateResult);
// Shows the dialog modally, owned by the pane when one is given; answers the
// role of the button pressed, kRoleUnknown when none was.
int32_t RunMessageDialog(MessageDialog* dialog, WindowPane* owner);
// The message box of a record in message-box mode.
int32_t RunMessageBox(MessageDialog* dialog);
// The library's own dialog window of a record.
int32_t RunMessageDialogPane(MessageDialog* dialog);
