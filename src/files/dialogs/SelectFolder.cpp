/*
 * Returns what ShowNewDialog gives for a dialog of the select-folder class.
 */
#include "files/dialogs/SelectFolder.h"

#include "files/dialogs/FolderItemDialog.h"

QV_EXPORT RuntimeObject* RuntimeSelectFolder() {
  return ShowNewDialog(SelectFolderDialogClassRef(), nullptr, nullptr);
}
