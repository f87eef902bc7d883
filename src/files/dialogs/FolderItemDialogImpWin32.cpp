/*
 * Creates the object for one run of a dialog and prepares its start folder from the dialog's
 * record. A dialog without a record, or of the bare kind, gets no such object.
 */
#include "files/dialogs/FolderItemDialogImpWin32.h"

#include <new>

#include "files/objects/FolderItem.h"
#include "files/paths/WidePath.h"

FolderItemDialogImp* NewFolderItemDialogImp(RuntimeObject* dialog) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record || record->kind == kBareFolderItemDialog) return nullptr;
  return new (std::nothrow) FolderItemDialogImpWin32(dialog);
}

FolderItemDialogImpWin32::FolderItemDialogImpWin32(RuntimeObject* dialog)
    : dialog_(dialog), record_(FolderItemDialogOf(dialog)) {}

bool FolderItemDialogImpWin32::Run(SubPane* owner, FolderItemDialogResults* results) {
  switch (record_ ? record_->kind : kBareFolderItemDialog) {
    default:
      return false;
  }
}

const wchar_t* FolderItemDialogImpWin32::InitialDirectory() {
  // Emptied first, so that a folder from an earlier call does not remain when the record has none.
  initialDirectory_[0] = 0;
  FolderItemImp* imp = record_ ? FolderItemImpOf(record_->initialDirectory) : nullptr;
  if (!imp) return initialDirectory_;
  WidePath path(imp->AbsolutePath());
  // One unit is kept for the terminator: a path of 300 units is cut to 259.
  uint32_t units = path.size() < kDialogShortPathUnits ? path.size() : kDialogShortPathUnits - 1;
  wmemcpy(initialDirectory_, path.get(), units);
  initialDirectory_[units] = 0;
  return initialDirectory_;
}
