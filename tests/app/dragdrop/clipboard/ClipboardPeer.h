#pragma once
#include <windows.h>

#include <string>

// Runs a program of the test folder with its arguments to its end (at most
// 20 seconds) and gives its exit code; 99 when it did not start or end.
DWORD RunPeer(const std::string& commandLine);

// The block of a clipboard format (a number, or a registered name) as another
// process reads it; false when the format is absent.
bool ReadInPeer(const std::string& format, std::string* bytes);

// ctest runs test processes side by side and the session has one clipboard:
// a named mutex lets one clipboard test at a time have it.
class ClipboardTurn {
 public:
  ClipboardTurn();
  ~ClipboardTurn();
  ClipboardTurn(const ClipboardTurn&) = delete;
  ClipboardTurn& operator=(const ClipboardTurn&) = delete;
  bool Held() const { return held_; }

 private:
  HANDLE mutex_;
  bool held_;
};
