#pragma once
// The connection hands every complete incoming line to this header's dispatcher.
#include "debugger/protocol/DebuggerFields.h"

class DebuggerPlatform;
class DebuggerTarget;

// Runs one line: the keywords that act at any stop number, else (when the
// line's number is the current stop's) those that read and write the
// program, else the platform's. True when a stopped thread is to resume.
bool DispatchDebuggerLine(ByteSpan line, DebuggerTarget& target, DebuggerPlatform& platform);
