#pragma once
#include <windows.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

// Waits, on a thread of its own, for a visible window of this process with
// the class and title, and then hands it to the step (which runs on that
// thread; SendMessage from it waits for the window's thread). A nil class
// finds the library's own message dialogs: a framework window ("QV...") that
// carries its text in a static 0xFFFF, whatever its title.
class WindowDriver {
 public:
  WindowDriver(const char* windowClass, const wchar_t* title, std::function<void(HWND)> step)
      : class_(windowClass ? windowClass : ""),
        title_(title ? title : L""),
        step_(std::move(step)),
        thread_([this] { Run(); }) {}
  ~WindowDriver() {
    stop_ = true;
    thread_.join();
  }
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  bool Found() const { return found_; }

 private:
  struct Search {
    WindowDriver* driver;
    HWND found;
  };
  static BOOL CALLBACK Match(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char type[64] = {};
    GetClassNameA(window, type, sizeof type);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    if (!search->driver->Matches(window, type)) return TRUE;
    search->found = window;
    return FALSE;
  }

  bool Matches(HWND window, const char* type) const {
    if (class_.empty()) return strncmp(type, "QV", 2) == 0 && GetDlgItem(window, 0xFFFF);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return class_ == type && title_ == title;
  }

  void Run() {
    while (!stop_) {
      Search search = {this, nullptr};
      EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
      if (search.found) {
        found_ = true;
        step_(search.found);
        return;
      }
      Sleep(10);
    }
  }

  std::string class_;
  std::wstring title_;
  std::function<void(HWND)> step_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> found_{false};
  std::thread thread_;
};

// Clicks the dialog's button with the id as its notification would.
inline void SendDialogButton(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
