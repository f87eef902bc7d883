#pragma once
// File sounds send their MCI command strings through this header; tests put a recording sender in place.
#include <windows.h>

#include <cstdint>

// Where MCI command strings go: winmm by default.
class MciSender {
 public:
  virtual ~MciSender() = default;
  // The command with a window for its notification (or none); 0 on success.
  virtual uint32_t Send(const wchar_t* command, HWND callback);
  virtual uint32_t SendAnsi(const char* command);
};

MciSender& TheMciSender();
// Puts a sender in place (null for winmm's) and gives the one it replaces.
MciSender* SetMciSender(MciSender* sender);
