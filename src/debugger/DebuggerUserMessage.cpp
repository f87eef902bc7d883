#include "debugger/DebuggerUserMessage.h"

#include "core/loader/StartupRegistration.h"
#include "debugger/DebuggerLink.h"
#include "files/system/SystemMessageListener.h"

namespace {

DebuggerUserMessageSender gSender = nullptr;

// What the System module logs reaches the debugger while it is linked.
void HearSystemMessage(int32_t level, const MORVstring& text) { DebuggerSendUserMessage(level, text); }

const StartupRegistration gSystemMessages{[] { SetSystemMessageListener(HearSystemMessage); }};

}  // namespace

void DebuggerSetUserMessageSender(DebuggerUserMessageSender sender) { gSender = sender; }

void DebuggerSendUserMessage(int32_t level, MORVstring text) {
  if (DebuggerLinkActive() && gSender) gSender(level, text);
}
