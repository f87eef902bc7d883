#pragma once
// Window and native-control procedures answer WM_SETCURSOR through this header.
#include <windows.h>

#include <cstdint>

class SubPane;

// The WM_SETCURSOR decision for a screen point over the pane: true when a
// cursor other than the system's `cursorId` was set.
bool SetCursorForPane(SubPane* pane, LPCSTR cursorId, int32_t y, int32_t x);
