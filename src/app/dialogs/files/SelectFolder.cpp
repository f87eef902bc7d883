/*
 * Opens a new folder dialog per call, returning ShowNewDialog's result unchanged.
 */
#include "app/dialogs/files/SelectFolder.h"

#include "app/dialogs/files/FolderItemDialog.h"

QV_EXPORT RuntimeObject* RuntimeSelectFolder() {
  return ShowNewDialog(SelectFolderDialogClassRef(), nullptr, nullptr);
}
