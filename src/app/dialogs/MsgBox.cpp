/*
 * Builds a temporary MessageDialog record for each MsgBox call, runs it without an owner window
 * and releases its fields afterwards. The version with a button code also translates the role
 * pressed into a classic result number.
 */
#include "app/dialogs/MsgBox.h"

#include "app/dialogs/MessageDialog.h"
#include "strings/classic/StringDerivations.h"
#include "strings/search/StringSearch.h"

namespace {

// A separator at the very start does not split.
void SplitMessage(StringRecord* message, MessageDialog* dialog) {
  MORVstring text(message);
  MORVstring separator("\r\n\r\n", kEncodingASCII);
  // InStrB counts bytes from 1 and gives 0 when nothing is found. For "Save?", the separator and
  // "Now" it gives 6: the message is the first 5 bytes and the explanation starts at offset 9.
  // Only the first separator splits.
  int32_t pos = message ? InStrB(message, separator.Record(), 1) : 0;
  if (pos > 1) {
    dialog->message = StringLeftBytes(text, pos - 1);
    dialog->explanation = StringFromByteOffset(text, pos - 1 + static_cast<int32_t>(separator.ByteLength()));
  } else {
    dialog->message = text;
    dialog->explanation = MORVstring();
  }
}

void PrepareDialog(StringRecord* message, MessageDialog* dialog) {
  MessageDialogInit(dialog);
  SplitMessage(message, dialog);
  dialog->messageBoxMode = 1;
}

}  // namespace

void RuntimeMsgBox(StringRecord* message) {
  MessageDialog dialog;
  PrepareDialog(message, &dialog);
  RunMessageDialog(&dialog, nullptr);
  MessageDialogReleaseFields(&dialog);
}

int32_t VB_RuntimeMsgBox(StringRecord* message, int32_t buttons, StringRecord* title) {
  MessageDialog dialog;
  PrepareDialog(message, &dialog);
  dialog.title = MORVstring(title);
  // Result codes for the three roles, passed by address so that the button code can change them
  // before the role is translated.
  int32_t action = 1, cancel = 2, alternate = 5;
  ApplyMsgBoxButtonCode(&dialog, buttons, &action, &cancel, &alternate);
  int32_t role = RunMessageDialog(&dialog, nullptr);
  int32_t result = MsgBoxResultOfRole(&dialog, role, action, cancel, alternate);
  MessageDialogReleaseFields(&dialog);
  return result;
}
