#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// The alert dialog record: an icon, a message and an explanation, and up to
// three buttons (action, cancel, alternate action). Only the mode that shows
// the system's message box is built so far: every record runs through it.
struct MessageDialog {
  int32_t icon;  // -1 none, 0 note, 1 caution, 2 stop, 3 question
  MORVstring title;
  MORVstring message;
  MORVstring explanation;
  uint8_t cancelVisible;
  uint8_t alternateVisible;
  MORVstring actionCaption;
  MORVstring cancelCaption;
  MORVstring alternateCaption;
  int32_t defaultButton;    // 1 action, 0 cancel, 2 alternate, -1 none
  int32_t cancelBehaviour;  // the button Escape presses, same codes
  uint8_t messageBoxMode;
  int32_t layoutStyle;
  uint32_t messageBoxStyle;
  int32_t msgBoxButtonCode;  // the button set of a MsgBox code, -1 when not set from one
};

// Roles of the buttons, as RunMessageDialog answers them.
enum MessageDialogRole : int32_t {
  kRoleUnknown = -1,
  kRoleCancel = 0,
  kRoleAction = 1,
  kRoleAlternate = 2,
};

// Defaults: a note icon, the action button as default, the cancel button for
// Escape, the others hidden, and the active window's caption as title.
void MessageDialogInit(MessageDialog* dialog);
void MessageDialogReleaseFields(MessageDialog* dialog);
// Sets buttons, captions, default button and icon from a classic MsgBox code
// (set in bits 0-3, icon in 4-6, default in 8-9) and the result code of each
// role.
void ApplyMsgBoxButtonCode(MessageDialog* dialog, int32_t code, int32_t* actionResult,
                           int32_t* cancelResult, int32_t* alternateResult);
uint32_t ComputeMessageBoxStyle(const MessageDialog* dialog);
int32_t ButtonRoleFromMessageBoxResult(int32_t id);
// Shows the dialog modally; answers the role of the button pressed.
int32_t RunMessageDialog(MessageDialog* dialog, void* owner);
