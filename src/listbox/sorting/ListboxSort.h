#pragma once
// The list pane sorts its rows by a column through this header, with the
// Listbox's SortColumn and CompareRows events deciding on the way.
#include <cstdint>

class ListBoxPane;

// Selected rows stay selected wherever they move. A sort asked for while the
// same list is sorting (from a CompareRows handler) does nothing.
void SortListByColumn(ListBoxPane& list, int32_t column);
