#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// The language's MsgBox: the text before the first pair of line ends is the
// message, the rest the explanation, shown in the system's message box.
QV_EXPORT void RuntimeMsgBox(StringRecord* message);
// Answers the classic code of the button pressed (1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No).
QV_EXPORT int32_t VB_RuntimeMsgBox(StringRecord* message, int32_t buttons, StringRecord* title);
