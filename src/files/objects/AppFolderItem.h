#pragma once
// The application and the System module find the running executable through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// A new FolderItem of the running executable, or nil.
QV_EXPORT RuntimeObject* AppFolderItemGetter(int32_t unused);
