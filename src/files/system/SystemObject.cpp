/*
 * Answers System calls about the mouse, command line and environment straight from Windows,
 * keeping no state between calls. Gestalt, window metrics and pen queries have fixed answers, so
 * their callers get defined values.
 */
#include <windows.h>

#include <cstdlib>
#include <initializer_list>

#include "core/exceptions/Assert.h"
#include "files/paths/WidePath.h"
#include "files/system/SystemExports.h"
#include "files/system/SystemRecords.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr DWORD kFirstEnvironmentUnits = 1024;

POINT CursorPosition() {
  // If the position cannot be read, the point stays at 0, 0.
  POINT point = {0, 0};
  GetCursorPos(&point);
  return point;
}

}  // namespace

QV_EXPORT int32_t getMouseX(RuntimeObject*) { return CursorPosition().x; }

QV_EXPORT int32_t getMouseY(RuntimeObject*) { return CursorPosition().y; }

QV_EXPORT bool getMouseDown(RuntimeObject*) {
  // GetAsyncKeyState reports the physical buttons, so with swapped buttons the primary one is the
  // right.
  int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(primary) & 0x8000) != 0;
}

QV_EXPORT StringRecord* SystemGetCommandLine(RuntimeObject*) {
  return Utf8FromWide(GetCommandLineW()).Detach();
}

// A value longer than the first buffer is read whole: the call reports the
// size it needs, and is asked again with that.
QV_EXPORT StringRecord* SystemGetEnvVariable(RuntimeObject*, StringRecord* name) {
  if (!name) return nullptr;
  WidePath wide{MORVstring(name)};
  DWORD room = kFirstEnvironmentUnits;
  // The variable may grow between two calls, so the new size can again be too small; four tries
  // bound the loop.
  for (int attempt = 0; attempt < 4; ++attempt) {
    auto* buffer = static_cast<wchar_t*>(std::malloc(room * sizeof(wchar_t)));
    if (!buffer) return nullptr;
    DWORD length = GetEnvironmentVariableW(wide.get(), buffer, room);
    // Success returns the length without the terminator, which is below room; a short buffer
    // returns the size with the terminator. For 1500 units the first call gives 1501, not below
    // 1024, and the second, with room for 1501, gives 1500. A variable that does not exist gives 0
    // and takes the same path as an empty value.
    if (length < room) {
      StringRecord* value = Utf8FromWide(buffer, static_cast<int32_t>(length)).Detach();
      std::free(buffer);
      return value;
    }
    std::free(buffer);
    room = length;
  }
  return nullptr;
}

QV_EXPORT void SystemSetEnvVariable(RuntimeObject*, StringRecord* name, StringRecord* value) {
  if (!name) return;
  SetEnvironmentVariableW(WidePath{MORVstring(name)}.get(), WidePath{MORVstring(value)}.get());
}

// This platform answers no selector.
QV_EXPORT bool systemGestalt(RuntimeObject*, int32_t, int32_t* result) {
  if (!QV_CHECK_TEXT(result, "result")) return false;
  *result = 0;
  return false;
}

QV_EXPORT void SystemGetWindowMetrics(RuntimeObject*, int32_t, int32_t* first, int32_t* second,
                                      int32_t* third) {
  for (int32_t* out : {first, second, third})
    if (out) *out = 0;
}

// There is no pen input.
QV_EXPORT double SystemGetPenPressure(RuntimeObject*) { return 0.0; }
QV_EXPORT int32_t SystemGetPenType(RuntimeObject*) { return 0; }
QV_EXPORT bool SystemGetPenButton(RuntimeObject*, int32_t) { return false; }

QV_EXPORT void KeyChainItemDestructor(RuntimeObject* item) {
  if (!item) return;
  // The loop variable is a reference, so setting it to null clears the field itself and no
  // released string stays reachable from the item.
  for (StringRecord*& text : SystemFieldsOf<KeyChainItemFields>(item)->strings) {
    StringRelease(text);
    text = nullptr;
  }
}
