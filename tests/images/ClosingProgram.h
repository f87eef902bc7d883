// What the packed programs whose handlers close their window from real input
// share: the case that QVT_CLOSING names, and the close a handler makes once,
// saying so in the log. The program's step timer ends it a few steps after.
#pragma once

#include "qvclasskit.h"

extern "C" uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);

namespace closing {

inline char gCase[24];
inline RuntimeObject* gWindow;
inline bool gClosed;

inline void ReadCase() { GetEnvironmentVariableA("QVT_CLOSING", gCase, sizeof gCase); }

inline bool Case(const char* name) {
  const char* given = gCase;
  while (*given && *given == *name) ++given, ++name;
  return *given == *name;
}

// Logs the event, and the first time closes the window.
inline void CloseFrom(const char* event) {
  qvkit::Log(event);
  if (gClosed) return;
  gClosed = true;
  qvkit::Log("  closing the window");
  RuntimeCloseWindow(gWindow);
}

// The window's Close handler.
inline void WindowClosed(RuntimeObject*) { qvkit::Log("window closed"); }

}  // namespace closing
