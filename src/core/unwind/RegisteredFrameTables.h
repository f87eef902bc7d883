#pragma once
#include <cstdint>

#include "core/Export.h"

// The FDEs that compiled code registers for its functions, in registration
// order (duplicates allowed). Owners unregister an FDE before its memory goes.
QV_EXPORT void RegisterFDE(const uint8_t* fde);
// Removes the first equal entry; an address never registered changes nothing.
QV_EXPORT void UnregisterFDE(const uint8_t* fde);

// The first registered FDE whose function holds `address`, or null.
const uint8_t* FindRegisteredFDE(uint32_t address);
