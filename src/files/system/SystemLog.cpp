/*
 * Hands each debug message to an optional listener and then to the debugger's output. The listener
 * pointer is shared with SystemLogger, which reaches it through TellSystemMessageListener.
 */
#include <windows.h>

#include "files/paths/WidePath.h"
#include "files/system/SystemExports.h"
#include "files/system/SystemMessageListener.h"

namespace {

constexpr int32_t kDebugLevel = 1007;

SystemMessageListener gListener = nullptr;

}  // namespace

void SetSystemMessageListener(SystemMessageListener listener) { gListener = listener; }

void TellSystemMessageListener(int32_t level, const MORVstring& text) {
  if (gListener) gListener(level, text);
}

QV_EXPORT void SystemDebugLogger(RuntimeObject*, StringRecord* message) {
  if (!message) return;
  MORVstring text(message);
  TellSystemMessageListener(kDebugLevel, text);
  OutputDebugStringW(WidePath(text).get());
}

// Null can stand for the System object because SystemDebugLogger never looks at it.
QV_EXPORT void QV_System_DebugLog(StringRecord* message) { SystemDebugLogger(nullptr, message); }
