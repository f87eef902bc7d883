// Windows and controls say which drags their panes take. A window not yet
// built, or a control without a pane, takes the call and changes nothing; a
// ContainerControl's window passes it to its host control's pane.
#include "app/dragdrop/droptarget/DropTargetAcceptance.h"

#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowFields.h"
#include "controls/control/Control.h"

namespace {

SubPane* WindowDropPane(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return nullptr;
  return fields->pane ? fields->pane : ControlPane(fields->hostControl);
}

void AcceptText(SubPane* pane) {
  if (!pane) return;
  pane->AcceptDragType(MORVstring("TEXT", kEncodingASCII));
  pane->AcceptDragType(MORVstring("utxt", kEncodingASCII));
}

void AcceptPicture(SubPane* pane) {
  if (pane) pane->AcceptDragType(MORVstring("PICT", kEncodingASCII));
}

void AcceptDragType(SubPane* pane, StringRecord* type) {
  if (pane) pane->AcceptDragType(MORVstring(type));
}

void AcceptFileType(SubPane* pane, StringRecord* fileType) {
  if (pane) pane->AcceptFileType(MORVstring(fileType));
}

}  // namespace

QV_EXPORT void formAcceptTextDrop(RuntimeObject* window) { AcceptText(WindowDropPane(window)); }
QV_EXPORT void formAcceptPictureDrop(RuntimeObject* window) { AcceptPicture(WindowDropPane(window)); }
QV_EXPORT void formAcceptMacDataDrop(RuntimeObject* window, StringRecord* type) {
  AcceptDragType(WindowDropPane(window), type);
}
QV_EXPORT void formAcceptFileDrop(RuntimeObject* window, StringRecord* fileType) {
  AcceptFileType(WindowDropPane(window), fileType);
}

QV_EXPORT void controlAcceptTextDrop(RuntimeObject* control) { AcceptText(ControlPane(control)); }
QV_EXPORT void controlAcceptPictureDrop(RuntimeObject* control) { AcceptPicture(ControlPane(control)); }
QV_EXPORT void controlAcceptMacDataDrop(RuntimeObject* control, StringRecord* type) {
  AcceptDragType(ControlPane(control), type);
}
QV_EXPORT void controlAcceptFileDrop(RuntimeObject* control, StringRecord* fileType) {
  AcceptFileType(ControlPane(control), fileType);
}
