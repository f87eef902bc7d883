/*
 * Passes a character to the cell editor if the pane given is its open one.
 */
#include "listbox/pane/ListBoxPane.h"
#include "textedit/panes/RichEditPane.h"

bool ListBoxPane::CellEditorKeyDown(SubPane* editor, uint32_t character) {
  if (!editor_.IsOpen() || static_cast<SubPane*>(editor_.Pane()) != editor) return false;
  return editor_.KeyCode(editor_.Pane(), static_cast<int32_t>(character));
}
