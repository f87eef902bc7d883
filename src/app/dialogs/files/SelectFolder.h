#pragma once
// The folder browser's global method as compiled code calls it.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// The folder the user chose, as a new FolderItem, or nil.
QV_EXPORT RuntimeObject* RuntimeSelectFolder();
