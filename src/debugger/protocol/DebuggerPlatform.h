#pragma once
// What the debugger link needs of the operating system, behind one object.
#include <cstdint>

#include "debugger/protocol/DebuggerFields.h"

class DebuggerMessage;
class ByteKeyMap;

class DebuggerPlatform {
 public:
  virtual ~DebuggerPlatform() = default;
  // The loaded program's code and the address of its data section.
  virtual uint32_t CodeRange(uint32_t* length) = 0;
  virtual uint32_t DataBase() = 0;
  // Asks the user whether to go on waiting; false ends the process.
  virtual bool ShowCannotConnect(ByteSpan address) = 0;
  virtual void BringApplicationToFront() = 0;
  // count bytes at the address; false (nothing read) when the memory cannot be read.
  virtual bool ReadMemory(uint32_t address, uint32_t count, GrowableBytes* out) = 0;
  // A break at the main loop's next poll of its pollable objects.
  virtual void ScheduleIdleBreak() = 0;
  virtual uint32_t ProcessID() = 0;
  // Names to the inspection functions that the debugger may run.
  virtual void FillFunctionMap(ByteKeyMap* map) = 0;
  virtual void DeleteShutdownHooks() = 0;
  // A line that no keyword of the protocol took: a new reply to send (the
  // caller deletes it), or null.
  virtual DebuggerMessage* HandleCommand(ByteSpan line) = 0;
};

// The platform's own keywords: GetHWND, or SwitchToDebugger with a decimal
// window handle (none when it is no number).
struct PlatformCommand {
  enum Kind { kNone, kGetWindow, kSwitchToWindow } kind = kNone;
  uint32_t window = 0;
};
PlatformCommand ParsePlatformCommand(ByteSpan line);
