#pragma once
// The link reaches the platform object that DebugRuntimeInit made through this header.
#include "core/Export.h"
#include "debugger/protocol/DebuggerPlatform.h"

// Null before DebugRuntimeInit.
DebuggerPlatform* TheDebuggerPlatform();
// For tests: the platform in its place (null removes it); the caller keeps it.
void SetDebuggerPlatform(DebuggerPlatform* platform);

// Makes the link active: the platform, the function map, and the MDI frame
// when the program asks for one.
QV_EXPORT void DebugRuntimeInit();
