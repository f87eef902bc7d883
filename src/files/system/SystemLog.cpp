#include <windows.h>

#include "debugger/DebuggerLink.h"
#include "debugger/DebuggerUserMessage.h"
#include "files/paths/WidePath.h"
#include "files/system/SystemExports.h"

namespace {

constexpr int32_t kDebugLevel = 1007;

}  // namespace

QV_EXPORT void SystemDebugLogger(RuntimeObject*, StringRecord* message) {
  if (!message) return;
  MORVstring text(message);
  if (DebuggerLinkActive()) DebuggerSendUserMessage(kDebugLevel, text);
  OutputDebugStringW(WidePath(text).get());
}

QV_EXPORT void QV_System_DebugLog(StringRecord* message) { SystemDebugLogger(nullptr, message); }
