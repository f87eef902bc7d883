// The global methods that ask the user for one file.
#include "app/dialogs/files/FolderItemDialog.h"
#include "graphics/port/ActivePort.h"

RuntimeObject* ShowNewDialog(ClassRef* ref, StringRecord* filter, StringRecord* suggestedName) {
  // The dialog's messages may draw any window: nothing may stay mid-drawing.
  EndCurrentGraphicsPort();
  RuntimeObject* dialog = NewObjectFromClassRef(ref);
  if (!dialog) return nullptr;
  FolderItemDialogFilterSetter(dialog, 0, filter);
  FolderItemDialogSuggestedFileNameSetter(dialog, 0, suggestedName);
  RuntimeObject* chosen = FolderItemDialogShowModal(dialog);
  RuntimeUnlockObject(dialog);
  return chosen;
}

QV_EXPORT RuntimeObject* RuntimeGetOpenFolderItem(StringRecord* filter) {
  return ShowNewDialog(OpenDialogClassRef(), filter, nullptr);
}

QV_EXPORT RuntimeObject* RuntimeGetSaveFolderItem(StringRecord* filter, StringRecord* defaultName) {
  return ShowNewDialog(SaveAsDialogClassRef(), filter, defaultName);
}
