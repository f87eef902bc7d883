#pragma once
// Serial ports reach the system's communication functions through this table; tests swap it.
#include <windows.h>

// Every call the serial driver makes on a device, kernel32's by default.
struct CommFunctions {
  HANDLE(WINAPI* CreateFileA)(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
  BOOL(WINAPI* CloseHandle)(HANDLE);
  BOOL(WINAPI* GetCommState)(HANDLE, LPDCB);
  BOOL(WINAPI* SetCommState)(HANDLE, LPDCB);
  BOOL(WINAPI* SetCommTimeouts)(HANDLE, LPCOMMTIMEOUTS);
  BOOL(WINAPI* EscapeCommFunction)(HANDLE, DWORD);
  BOOL(WINAPI* ClearCommError)(HANDLE, LPDWORD, LPCOMSTAT);
  BOOL(WINAPI* GetCommModemStatus)(HANDLE, LPDWORD);
  BOOL(WINAPI* GetCommProperties)(HANDLE, LPCOMMPROP);
  BOOL(WINAPI* SetCommBreak)(HANDLE);
  BOOL(WINAPI* ClearCommBreak)(HANDLE);
  BOOL(WINAPI* ReadFile)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
  BOOL(WINAPI* WriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
  BOOL(WINAPI* GetOverlappedResult)(HANDLE, LPOVERLAPPED, LPDWORD, BOOL);
  DWORD(WINAPI* WaitForSingleObject)(HANDLE, DWORD);
  BOOL(WINAPI* CancelIo)(HANDLE);
  DWORD(WINAPI* QueryDosDeviceA)(LPCSTR, LPSTR, DWORD);
  BOOL(WINAPI* GetDefaultCommConfigA)(LPCSTR, LPCOMMCONFIG, LPDWORD);
};

// The table in use.
const CommFunctions& Comm();
// The table is copied; null puts the system's back.
void UseCommFunctions(const CommFunctions* table);
