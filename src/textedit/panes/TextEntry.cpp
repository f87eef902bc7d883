#include "textedit/TextEntry.h"

#include "core/objects/FrameworkClasses.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/panes/RichEditPane.h"

namespace {

bool IsEditWindowClass(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, 255);
  for (const char* edit : {"RICHEDIT", "RICHEDIT20W", "RICHEDIT50W", "Edit"})
    if (lstrcmpiA(name, edit) == 0) return true;
  return false;
}

// A list box's cell editor has no control of its own.
bool IsCellEditor(SubPane* pane) {
  SubPane* parent = pane->Parent();
  ClassRef* listbox = FrameworkClassRefNamed("Listbox");
  return parent && listbox && ClassRefIsa(parent->RunControl(), listbox) && IsEditWindowClass(pane->Window());
}

// Text entries are always text panes.
RichEditPane* EntryPane(SubPane* pane) { return PaneIsTextEntry(pane) ? static_cast<RichEditPane*>(pane) : nullptr; }

}  // namespace

bool PaneIsTextEntry(SubPane* pane) {
  if (!pane) return false;
  if (RuntimeObject* control = pane->RunControl()) return IsEditControl(control);
  return IsCellEditor(pane);
}

bool TextEntryKeepsTab(SubPane* pane) {
  RichEditPane* entry = EntryPane(pane);
  return entry && entry->TabFlag();
}

bool TextEntryKeepsReturn(SubPane* pane) {
  RichEditPane* entry = EntryPane(pane);
  return entry && entry->IsMultiline();
}

HBRUSH TextEntryColorBrush(SubPane* pane, HDC dc) {
  RichEditPane* entry = EntryPane(pane);
  return entry ? entry->ControlColorBrush(dc) : nullptr;
}
