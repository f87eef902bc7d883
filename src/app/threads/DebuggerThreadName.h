#pragma once
#include "strings/classic/StringRecord.h"

// Names the calling thread for an attached native debugger: raises the
// structured exception that debuggers read thread names from, only while one
// is attached, under a handler that lets execution go on.
void SetDebuggerThreadName(const char* name);
// The same, for a thread's DebugIdentifier: nothing for an empty name or one
// of undetermined encoding; others are read as ASCII.
void NameThreadForDebugger(const MORVstring& identifier);
// The raise itself, attached debugger or not.
void RaiseThreadNameException(const char* name);
