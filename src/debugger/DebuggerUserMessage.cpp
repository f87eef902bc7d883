#include "debugger/DebuggerUserMessage.h"

#include "debugger/DebuggerLink.h"

namespace {
DebuggerUserMessageSender gSender = nullptr;
}  // namespace

void DebuggerSetUserMessageSender(DebuggerUserMessageSender sender) { gSender = sender; }

void DebuggerSendUserMessage(int32_t level, MORVstring text) {
  if (DebuggerLinkActive() && gSender) gSender(level, text);
}
