/*
 * Sends real keystrokes, either directly as a chord or from a new thread once a pop-up menu of
 * this process is visible.
 */
#include "support/KeyInput.h"

#include <cwchar>
#include <vector>

#include "support/Delivery.h"

namespace {

// The system's window class for pop-up menus.
constexpr wchar_t kPopUpMenuClass[] = L"#32768";

BOOL CALLBACK FindOwnMenu(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t type[16] = L"";
  GetClassNameW(window, type, 16);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window) || wcscmp(type, kPopUpMenuClass) != 0)
    return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

bool OwnMenuShows() {
  bool found = false;
  EnumWindows(FindOwnMenu, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

void SendKeyChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  // Walks back from the end: Ctrl, C goes out as Ctrl down, C down, C up, Ctrl up.
  for (auto key = keys.end(); key != keys.begin();) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *--key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  // One call for the whole chord, so that no other input gets between its events.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::thread TypeIntoPopUpMenu(std::vector<WORD> keys) {
  // The keys are captured by copy, since the thread outlives this function's parameter.
  return std::thread([keys] {
    // Typed anyway when it never shows, so that a menu that shows late still ends.
    DeliverUntil(OwnMenuShows);
    for (WORD key : keys) SendKeyChord({key});
  });
}
