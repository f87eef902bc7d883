/*
 * Puts the keyboard and mouse into a known state before a test and reports the desktop around it.
 * One table of keys and buttons serves both the release at a test's start and the "held" line of
 * the report. The start releases what is down and lists other processes' windows; the end prints
 * the full state only for a failed test. Windows reach the output through one formatter, and
 * everything goes to standard output.
 */
#include "support/DesktopState.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct HeldKey {
  int vk;
  const char* name;
  DWORD upFlag;  // a mouse button's release, or 0 for a key
};

// Left and right modifiers stand apart, so that a release names the side that is down. The order
// here is the order in the report.
constexpr HeldKey kHeldKeys[] = {
    {VK_LBUTTON, "left button", MOUSEEVENTF_LEFTUP}, {VK_RBUTTON, "right button", MOUSEEVENTF_RIGHTUP},
    {VK_MBUTTON, "middle button", MOUSEEVENTF_MIDDLEUP}, {VK_LSHIFT, "left Shift", 0},
    {VK_RSHIFT, "right Shift", 0}, {VK_LCONTROL, "left Ctrl", 0},
    {VK_RCONTROL, "right Ctrl", 0}, {VK_LMENU, "left Alt", 0},
    {VK_RMENU, "right Alt", 0}, {VK_LWIN, "left Windows key", 0},
    {VK_RWIN, "right Windows key", 0}, {VK_ESCAPE, "Escape", 0},
    {VK_RETURN, "Return", 0}, {VK_TAB, "Tab", 0},
};

// The high bit means down now; the low bit, a press since an earlier call, is masked out.
bool IsHeld(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

std::string HeldKeys() {
  std::string held;
  for (const HeldKey& key : kHeldKeys)
    if (IsHeld(key.vk)) held += std::string(held.empty() ? "" : ", ") + key.name;
  return held.empty() ? "none" : held;
}

// A button's release carries no move flag, so the pointer stays where it is.
void Release(const HeldKey& key) {
  INPUT input = {};
  if (key.upFlag) {
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = key.upFlag;
  } else {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key.vk);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
  }
  SendInput(1, &input, sizeof input);
}

// The length -1 converts the terminator too. Callers pass at most 63 UTF-16 units, at most 3 bytes
// each in UTF-8: 189 bytes and the terminator fit in 256.
std::string Narrow(const wchar_t* text) {
  char bytes[256] = "";
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}

std::string Describe(HWND window) {
  if (!window) return "none";
  wchar_t name[64] = L"", title[64] = L"";
  GetClassNameW(window, name, 64);
  // Sends nothing, so a hung window of this process cannot stop the report.
  InternalGetWindowText(window, title, 64);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT r = {};
  GetWindowRect(window, &r);
  char line[400];
  // A longer line is cut at 399 characters and still terminated.
  snprintf(line, sizeof line, "%p %s \"%s\" process %lu%s at %ld,%ld to %ld,%ld", static_cast<void*>(window),
           Narrow(name).c_str(), Narrow(title).c_str(), static_cast<unsigned long>(process),
           process == GetCurrentProcessId() ? " (this test)" : "", r.left, r.top, r.right, r.bottom);
  std::string text = line;
  if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) text += ", topmost";
  return text;
}

BOOL CALLBACK PrintVisible(HWND window, LPARAM) {
  if (IsWindowVisible(window)) printf("    %s\n", Describe(window).c_str());
  return TRUE;
}

// A window of another process that shows any area, left by an earlier test
// or a service, may lie over the program's windows.
BOOL CALLBACK PrintForeign(HWND window, LPARAM) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT r = {};
  // The rectangle call also fails for a window destroyed since it was enumerated, which is then
  // skipped.
  if (!IsWindowVisible(window) || process == GetCurrentProcessId() || !GetWindowRect(window, &r) || IsRectEmpty(&r))
    return TRUE;
  printf("[ desktop  ] shown at the start: %s\n", Describe(window).c_str());
  return TRUE;
}

}  // namespace

void DesktopStateListener::OnTestStart(const testing::TestInfo&) {
  for (const HeldKey& key : kHeldKeys) {
    if (!IsHeld(key.vk)) continue;
    printf("[ desktop  ] %s was held at the start: released\n", key.name);
    Release(key);
  }
  EnumWindows(PrintForeign, 0);
  // Flushed now, because a test that ends the process abruptly would lose buffered output.
  fflush(stdout);
}

void DesktopStateListener::OnTestEnd(const testing::TestInfo& test) {
  if (test.result()->Failed()) PrintDesktop();
}

void PrintDesktop() {
  POINT pointer = {};
  GetCursorPos(&pointer);
  printf("[ desktop  ] front window: %s\n", Describe(GetForegroundWindow()).c_str());
  // The point may lie over a child control; its root is the top-level window that the list below
  // names too.
  printf("[ desktop  ] pointer at %ld,%ld over %s\n", pointer.x, pointer.y,
         Describe(GetAncestor(WindowFromPoint(pointer), GA_ROOT)).c_str());
  printf("[ desktop  ] held: %s\n", HeldKeys().c_str());
  printf("[ desktop  ] visible windows, top first:\n");
  EnumWindows(PrintVisible, 0);
  fflush(stdout);
}
