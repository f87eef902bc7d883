#include "textedit/styledata/StyledFiles.h"

#include "files/objects/FolderItemAccess.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/panes/RichEditPane.h"

namespace {

RichEditPane* RichPaneOf(RuntimeObject* editField) {
  RichEditPane* pane = EditPaneOf(editField);
  return pane && pane->IsRich() ? pane : nullptr;
}

}  // namespace

bool LoadEditFieldStyledFile(RuntimeObject* editField, FolderItemImp* file) {
  RichEditPane* pane = RichPaneOf(editField);
  return pane && file && pane->LoadStyledFile(file);
}

bool SaveEditFieldStyledFile(RuntimeObject* editField, FolderItemImp* file, bool asRTF) {
  RichEditPane* pane = RichPaneOf(editField);
  return pane && file && pane->SaveStyledFile(file, asRTF);
}

QV_EXPORT void FolderItemOpenStyledEditField(RuntimeObject* item, RuntimeObject* editField) {
  if (FolderItemImp* imp = CheckedImp(item)) LoadEditFieldStyledFile(editField, imp);
}

QV_EXPORT void FolderItemSaveStyledEditField(RuntimeObject* item, RuntimeObject* editField) {
  if (FolderItemImp* imp = CheckedImp(item)) SaveEditFieldStyledFile(editField, imp, true);
}
