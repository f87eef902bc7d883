#pragma once
#include <windows.h>

// ctest runs test processes side by side and the session has one clipboard:
// a named mutex lets one clipboard test at a time have it, from putting
// something on it to reading it back.
class ClipboardTurn {
 public:
  ClipboardTurn() : mutex_(CreateMutexA(nullptr, FALSE, "qvt_clipboard_tests")), held_(Take(mutex_)) {}
  ~ClipboardTurn() {
    if (held_) ReleaseMutex(mutex_);
    if (mutex_) CloseHandle(mutex_);
  }
  ClipboardTurn(const ClipboardTurn&) = delete;
  ClipboardTurn& operator=(const ClipboardTurn&) = delete;
  bool Held() const { return held_; }

 private:
  // A test process that ended while holding it leaves it abandoned, which
  // still hands it over.
  static bool Take(HANDLE mutex) {
    if (!mutex) return false;
    DWORD waited = WaitForSingleObject(mutex, 60000);
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  HANDLE mutex_;
  bool held_;
};
