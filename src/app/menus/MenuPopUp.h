#pragma once
// Pop-up and contextual menus are tracked through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"

// Pops the menu up at the screen point and answers the chosen item with a
// reference, nil when none was chosen; nothing is dispatched.
RuntimeObject* TrackMenuChoice(RuntimeObject* menu, int32_t x, int32_t y);
