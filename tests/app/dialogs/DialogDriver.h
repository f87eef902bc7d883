#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Waits, on a thread of its own, for a visible window of this process with
// the class and title, and then hands it to the step (which runs on that
// thread; SendMessage from it waits for the window's thread).
class DialogDriver {
 public:
  DialogDriver(const char* windowClass, const wchar_t* title, std::function<void(HWND)> step)
      : class_(windowClass), title_(title), step_(std::move(step)), thread_([this] { Run(); }) {}
  ~DialogDriver() {
    stop_ = true;
    thread_.join();
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  bool Found() const { return found_; }

 private:
  struct Search {
    DialogDriver* driver;
    HWND found;
  };
  static BOOL CALLBACK Match(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char type[64] = {};
    GetClassNameA(window, type, sizeof type);
    if (process != GetCurrentProcessId() || search->driver->class_ != type || !IsWindowVisible(window))
      return TRUE;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (search->driver->title_ != title) return TRUE;
    search->found = window;
    return FALSE;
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
inline void PressDialogButton(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
