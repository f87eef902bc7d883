#pragma once
// The colour picker of compiled code.
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// Runs the system's colour dialog owned by the dialog owner window, starting
// at *value (0xAARRGGBB); true with the chosen colour (alpha 0) stored in
// *value, false with *value untouched when cancelled or while a dialog from
// an earlier call is still up. The prompt is not shown.
QV_EXPORT bool selectColor(uint32_t* value, StringRecord* prompt);

// The sixteen custom colours (0x00BBGGRR) the next dialog is handed; they keep
// what the user stored for the life of the process.
const uint32_t* SelectColorCustomColors();
