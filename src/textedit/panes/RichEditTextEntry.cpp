#include "app/windows/WindowClasses.h"
#include "core/objects/FrameworkClasses.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/panes/RichEditPane.h"

namespace {

bool IsEditWindowClass(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, 255);
  return IsEditClassName(name);
}

// A list box's cell editor has no control of its own.
bool IsCellEditor(SubPane* pane) {
  SubPane* parent = pane->Parent();
  ClassRef* listbox = FrameworkClassRefNamed("Listbox");
  return parent && listbox && ClassRefIsa(parent->RunControl(), listbox) && IsEditWindowClass(pane->Window());
}

}  // namespace

bool RichEditPane::IsTextEntry() {
  if (RuntimeObject* control = RunControl()) return IsEditControl(control);
  return IsCellEditor(this);
}

bool RichEditPane::KeepsTabAsText() { return IsTextEntry() && TabFlag(); }

bool RichEditPane::KeepsReturnAsText() { return IsTextEntry() && IsMultiline(); }

HBRUSH RichEditPane::TextEntryColorBrush(HDC dc) { return IsTextEntry() ? ControlColorBrush(dc) : nullptr; }
