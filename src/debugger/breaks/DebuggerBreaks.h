#pragma once
// The link's commands and connection change when the program stops through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// What the first break sets up once connected: the watched-object and
// exception hooks, the code's range and an empty breakpoint map.
void PrepareBreaks();
// BPS and BPC: offsets outside the code are reported and change nothing;
// before the first break there is nothing to change.
void SetBreakpointAt(uint32_t offset, bool set);
enum StepMode : int32_t { kNoStep = 0, kStepInto = 1, kStepOver = 2, kStepOut = 3 };
// For the thread record given (0: the current thread).
void BeginStep(StepMode mode, uint32_t threadRecord);
// RUN: no stepping, no break pending.
void StopStepping();
void SetTrapSetting(bool on);
bool BreakIsPending();
void ClearPendingBreak();
// The frame of the runtime entry that stopped last.
uint32_t LastBreakFrame();

// Statement calls of compiled debug code.
QV_EXPORT void DebuggerHook();
QV_EXPORT void RuntimeDebuggerBreak();
QV_EXPORT void DebugBreakASAP();
// 0 traps exceptions, 1 does not, anything else goes back to the debugger's setting.
QV_EXPORT void BreakOnExceptions(int32_t mode);
