#include "debugger/protocol/DebuggerPlatform.h"

PlatformCommand ParsePlatformCommand(ByteSpan line) {
  PlatformCommand command;
  ByteSpan keyword = LineField(line, 1);
  uint64_t window = 0;
  if (FieldIs(keyword, "GetHWND")) {
    command.kind = PlatformCommand::kGetWindow;
  } else if (FieldIs(keyword, "SwitchToDebugger") && ReadDecimalField(LineField(line, 2), &window) &&
             window <= UINT32_MAX) {
    command.kind = PlatformCommand::kSwitchToWindow;
    command.window = static_cast<uint32_t>(window);
  }
  return command;
}
