/*
 * Routes one line by the keyword in its field 1. The control table is searched first and ignores
 * the stop number in field 0; the stop tables come next and run only for the current stop. What is
 * left, a stop command with an outdated number included, goes to the platform. The bool from a
 * control handler travels back to the caller and says whether a stopped thread resumes; stop and
 * platform commands leave it stopped.
 */
#include "debugger/protocol/DebuggerDispatcher.h"

#include <new>

#include "debugger/protocol/DebuggerCommands.h"

namespace {

// The commands obeyed whatever stop number they carry; true resumes.
using ControlCommand = bool (*)(const DebuggerRequest& request);

struct ControlKeyword {
  const char* keyword;
  ControlCommand run;
};

bool Quit(const DebuggerRequest& r) {
  r.target.Quit();
  return false;
}

bool Run(const DebuggerRequest& r) {
  r.target.Run();
  return true;
}

bool SetBreakpoint(const DebuggerRequest& r) {
  r.target.SetBreakpoint(r.Hex32(0), true);
  return false;
}

bool ClearBreakpoint(const DebuggerRequest& r) {
  r.target.SetBreakpoint(r.Hex32(0), false);
  return false;
}

// Gives false so that a handler can return this call directly and the thread stays stopped.
bool ReplyWord(const DebuggerRequest& r, const char* keyword, uint32_t value) {
  DebuggerMessage reply(keyword);
  reply.AddHex32(value);
  r.Send(reply);
  return false;
}

bool DataSection(const DebuggerRequest& r) { return ReplyWord(r, "TOC", r.platform.DataBase()); }
bool ProcessID(const DebuggerRequest& r) { return ReplyWord(r, "PID", r.platform.ProcessID()); }

// A missing or zero argument reads as 0 and is ignored, here and in ForgetObject.
bool WatchObject(const DebuggerRequest& r) {
  if (uint32_t object = r.Hex32(0)) r.target.Watch(object, true);
  return false;
}

bool ForgetObject(const DebuggerRequest& r) {
  if (uint32_t object = r.Hex32(0)) r.target.Watch(object, false);
  return false;
}

bool Trap(const DebuggerRequest& r) {
  // Width 1 keeps only the last two digits: "01" turns the trap on, while "100" reads as 00 and
  // turns it off.
  r.target.SetTrap(r.Hex(0, 1) != 0);
  return false;
}

// The mode is a template argument because control entries have no form to carry it. A missing
// thread field reads as 0, the current thread.
template <int Mode>
bool Step(const DebuggerRequest& r) {
  r.target.Step(Mode, r.Hex32(0));
  return true;
}

bool Break(const DebuggerRequest& r) {
  r.target.BreakSoon();
  return true;
}

constexpr ControlKeyword kControlCommands[] = {
    {"QUIT", Quit},          {"RUN", Run},         {"BPS", SetBreakpoint}, {"BPC", ClearBreakpoint},
    {"TOC", DataSection},    {"PID", ProcessID},   {"OWLS", WatchObject},  {"OWLR", ForgetObject},
    {"TRAP", Trap},          {"STEP", Step<1>},    {"STEPOVER", Step<2>},  {"STEPOUT", Step<3>},
    {"BREAK", Break},
};

// The counts are defined in other source files, so their values are no constants here. Their
// addresses are, which lets the table below be constexpr.
struct CommandGroup {
  const DebuggerKeyword* commands;
  const uint32_t* count;
};

constexpr CommandGroup kStopCommands[] = {
    {kMemoryCommands, &kMemoryCommandCount},
    {kValueCommands, &kValueCommandCount},
    {kGetterCommands, &kGetterCommandCount},
    {kThreadCommands, &kThreadCommandCount},
};

// Matches the whole field, so "DS" does not take a "DSS" line; the first match wins.
const DebuggerKeyword* FindStopCommand(ByteSpan keyword) {
  for (const CommandGroup& group : kStopCommands)
    for (uint32_t i = 0; i < *group.count; ++i)
      if (FieldIs(keyword, group.commands[i].keyword)) return &group.commands[i];
  return nullptr;
}

// A field 0 that is no decimal number counts as a mismatch. At stop 8 the line "7 DB 00401000" is
// therefore not run as a memory read.
bool ForCurrentStop(const DebuggerRequest& r) {
  uint64_t number = 0;
  return ReadDecimalField(LineField(r.line, 0), &number) && number == r.target.StopNumber();
}

void HandToPlatform(const DebuggerRequest& r) {
  if (DebuggerMessage* reply = r.platform.HandleCommand(r.line)) {
    // Send drops a reply that failed to build; the reply is deleted here either way.
    r.Send(*reply);
    delete reply;
  }
}

}  // namespace

bool DispatchDebuggerLine(ByteSpan line, DebuggerTarget& target, DebuggerPlatform& platform) {
  DebuggerRequest request{line, target, platform};
  ByteSpan keyword = LineField(line, 1);
  for (const ControlKeyword& command : kControlCommands)
    if (FieldIs(keyword, command.keyword)) return command.run(request);
  const DebuggerKeyword* command = FindStopCommand(keyword);
  if (command && ForCurrentStop(request))
    command->run(request, command->form);
  else
    HandToPlatform(request);
  return false;
}
