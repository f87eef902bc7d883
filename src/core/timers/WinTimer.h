#pragma once
// Every Windows timer of the library runs through this header's hidden window.
#include <windows.h>

#include <cstdint>

struct WinTimerRecord;
using WinTimerCallback = void (*)(WinTimerRecord* record, void* data);

// One repeating Windows timer of the timer window; its address is the timer
// id. The window owns it and frees it once it is cancelled.
struct WinTimerRecord {
  WinTimerCallback callback;
  uint32_t period;  // milliseconds
  void* data;
  uint8_t cancelled;
};

// Registers "WinTimerClass" for the instance and makes the hidden window;
// later calls keep the first window.
HWND CreateTimerWindow(HINSTANCE instance);
// The window, made again on the thread that asked for it first when making
// it failed; nil when it cannot be made.
HWND TimerWindow();
// May be called on any thread: the timer is armed on the window's thread.
WinTimerRecord* WinTimerCreate(WinTimerCallback callback, uint32_t period, void* data);
// The record must not be used afterwards.
void WinTimerCancel(WinTimerRecord* record);

// Hands a record to the timer window, which arms it (or frees it once cancelled).
constexpr UINT kArmTimerMessage = WM_USER + 100;
