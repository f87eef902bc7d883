/*
 * Finds the list from the editor pane's parent and passes the character to that list's CellEditor.
 */
#include "listbox/editing/CellEditorKeys.h"

#include "app/panes/SubPane.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/pane/ListBoxPane.h"
#include "textedit/panes/RichEditPane.h"

bool ListboxCellEditorKeyDown(SubPane* editor, uint32_t character, uint32_t, uint16_t) {
  SubPane* parent = editor ? editor->Parent() : nullptr;
  RuntimeObject* list = parent ? parent->RunControl() : nullptr;
  if (!list || !ClassRefIsa(list, ListboxClassRef())) return false;
  ListBoxPane* pane = ListboxPaneOf(list);
  CellEditor& cellEditor = pane->Editor();
  // A list can have other child panes, so being its child is not enough: the pane must be the
  // editor of an open edit.
  if (!cellEditor.IsOpen() || static_cast<SubPane*>(cellEditor.Pane()) != editor) return false;
  return cellEditor.KeyCode(cellEditor.Pane(), static_cast<int32_t>(character));
}
