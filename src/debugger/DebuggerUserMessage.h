#pragma once
// The System module reports to an attached debugger through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Hands the level and text to the debugger's connection while the link is
// active and connected; nothing otherwise.
void DebuggerSendUserMessage(int32_t level, MORVstring text);

// The connection's sender of user-message lines, set while a debugger is
// connected (null: none).
using DebuggerUserMessageSender = void (*)(int32_t level, const MORVstring& text);
void DebuggerSetUserMessageSender(DebuggerUserMessageSender sender);
