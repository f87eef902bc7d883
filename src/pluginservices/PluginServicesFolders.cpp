#include "core/Export.h"
#include "files/objects/FolderItem.h"

// The application's folder, with a reference for the plugin.
QV_EXPORT RuntimeObject* MORVGetProjectFolder() { return NewFolderItemForPath(MORVstring(), 0, 1); }
