#pragma once
#include "core/objects/RuntimeObject.h"
#include "files/registry/RegKey.h"

// The item's key; an item whose construction failed answers through a closed
// key, which fails every operation.
const RegKey& RegistryItemKey(RuntimeObject* item);
void RaiseRegistryAccessError();
