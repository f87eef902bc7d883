#pragma once
// The Listbox's exports bind it to the DataControl its DataSource names
// through this header.
#include "core/objects/RuntimeObject.h"

// With a pane: binds to the DataControl of the list's DataSource, or unbinds
// for an empty name or none found; without one, nothing.
void BindListbox(RuntimeObject* list);
