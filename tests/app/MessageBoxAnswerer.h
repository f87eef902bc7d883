#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

// Finds the next message box of this process, notes what it shows and presses
// one of its buttons, from a thread of its own while the test waits in the box.
class MessageBoxAnswerer {
 public:
  struct Seen {
    std::wstring title;
    std::wstring text;
    bool buttons[8] = {};  // by command id, IDOK (1) to IDNO (7)
    int defaultId = 0;
    bool owned = false;
    bool found = false;
  };

  explicit MessageBoxAnswerer(int pressId) : press_(pressId), thread_([this] { Run(); }) {}
  ~MessageBoxAnswerer() {
    stop_ = true;
    thread_.join();
  }
  // Valid once the box has been answered (the call that showed it returned).
  const Seen& seen() const { return seen_; }

 private:
  static BOOL CALLBACK Match(HWND window, LPARAM data) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char type[16] = {};
    GetClassNameA(window, type, sizeof type);
    if (process != GetCurrentProcessId() || strcmp(type, "#32770") != 0 || !IsWindowVisible(window))
      return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }

  void Note(HWND box) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(box, buffer, 1024);
    seen_.title = buffer;
    GetDlgItemTextW(box, 0xFFFF, buffer, 1024);
    seen_.text = buffer;
    for (int id = IDOK; id <= IDNO; ++id) {
      HWND button = GetDlgItem(box, id);
      seen_.buttons[id] = button != nullptr;
      if (button && (GetWindowLongW(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) seen_.defaultId = id;
    }
    seen_.owned = GetWindow(box, GW_OWNER) != nullptr;
    seen_.found = true;
  }

  void Run() {
    while (!stop_) {
      HWND box = nullptr;
      EnumWindows(Match, reinterpret_cast<LPARAM>(&box));
      if (box) {
        Note(box);
        PostMessageW(box, WM_COMMAND, press_, 0);
        return;
      }
      Sleep(10);
    }
  }

  int press_;
  Seen seen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
