#pragma once
// The shortcut pre-translation hands keys of a list box's cell editor to the list through this header.
#include <cstdint>

class SubPane;

// The key as the list's cell editor takes it (its KeyDown and CellKeyDown
// events, Escape ending the edit); false when the pane is not the open
// editor of a Listbox or the key went unhandled.
bool ListboxCellEditorKeyDown(SubPane* editor, uint32_t character, uint32_t virtualKey, uint16_t modifiers);
