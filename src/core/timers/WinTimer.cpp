#include "core/timers/WinTimer.h"

#include <new>

#include "core/containers/SimpleVector.h"
#include "core/exceptions/Assert.h"

namespace {

constexpr char kTimerClass[] = "WinTimerClass";

HWND gTimerWindow = nullptr;

// The records made here and not yet freed. A message to the window from
// another process may carry any word: only these are ever dereferenced.
SimpleVector<WinTimerRecord*>& LiveRecords() {
  static SimpleVector<WinTimerRecord*> records(16);
  return records;
}

bool TakeLiveRecord(WinTimerRecord* record, bool remove) {
  SimpleVector<WinTimerRecord*>& records = LiveRecords();
  for (uint32_t i = records.Count(); i-- > 0;)
    if (records[i] == record) {
      if (remove) records.RemoveAt(i);
      return true;
    }
  return false;
}

void FreeRecord(WinTimerRecord* record) {
  TakeLiveRecord(record, true);
  delete record;
}

LRESULT TimerWindowArm(HWND window, WPARAM word) {
  auto* record = reinterpret_cast<WinTimerRecord*>(word);
  if (!TakeLiveRecord(record, false)) return 0;
  if (record->cancelled)
    FreeRecord(record);
  else
    SetTimer(window, word, record->period, nullptr);
  return 1;
}

LRESULT TimerWindowTick(HWND window, WPARAM word) {
  auto* record = reinterpret_cast<WinTimerRecord*>(word);
  if (!TakeLiveRecord(record, false)) return 0;
  if (record->cancelled) {
    KillTimer(window, word);
    FreeRecord(record);
  } else {
    record->callback(record, record->data);
  }
  return 0;
}

LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kArmTimerMessage: return TimerWindowArm(window, wParam);
    case WM_TIMER: return TimerWindowTick(window, wParam);
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

// The window belongs to the thread that asked for it first: only that thread
// may make it again.
HINSTANCE gTimerInstance = nullptr;
DWORD gTimerThread = 0;

HWND MakeTimerWindow() {
  gTimerWindow = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 1, 1, nullptr, nullptr, gTimerInstance, nullptr);
  return gTimerWindow;
}

}  // namespace

HWND CreateTimerWindow(HINSTANCE instance) {
  if (gTimerWindow) return gTimerWindow;
  gTimerInstance = instance;
  gTimerThread = GetCurrentThreadId();
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = TimerWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kTimerClass;
  RegisterClassA(&windowClass);
  return MakeTimerWindow();
}

// The system may refuse the first window of a process while the desktop is
// still starting; a later window is made.
HWND TimerWindow() {
  if (!gTimerWindow && gTimerThread == GetCurrentThreadId()) MakeTimerWindow();
  return gTimerWindow;
}

WinTimerRecord* WinTimerCreate(WinTimerCallback callback, uint32_t period, void* data) {
  if (!QV_CHECK_TEXT(TimerWindow(), "sTimerWND")) return nullptr;
  auto* record = new (std::nothrow) WinTimerRecord{callback, period, data, 0};
  if (!record) return nullptr;
  if (!LiveRecords().Append(record)) {
    delete record;
    return nullptr;
  }
  SendNotifyMessageA(gTimerWindow, kArmTimerMessage, reinterpret_cast<WPARAM>(record), 0);
  return record;
}

void WinTimerCancel(WinTimerRecord* record) {
  QV_CHECK_TEXT(gTimerWindow, "sTimerWND");
  if (record) record->cancelled = 1;
}
