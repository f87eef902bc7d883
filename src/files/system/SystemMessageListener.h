#pragma once
// An attached debugger hears what the System module logs through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Told each message that System.DebugLog and System.Log write, with its
// level, before it goes to the debugging output or the event log; the
// debugger's link sets it while the library loads (nil: none).
using SystemMessageListener = void (*)(int32_t level, const MORVstring& text);
void SetSystemMessageListener(SystemMessageListener listener);
void TellSystemMessageListener(int32_t level, const MORVstring& text);
