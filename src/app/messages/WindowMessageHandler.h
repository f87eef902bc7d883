#pragma once
// The top-level window procedures hand their messages to the handler through this header.
#include <windows.h>

#include <cstdint>

class WindowPane;

// Turns a top-level window's message into its pane's operations; false for
// default processing. *result comes preset by the procedure and is left
// alone by cases that have no answer of their own.
bool HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// Keeps a drag rectangle (screen coordinates, WMSZ edge) within the pane's
// size limits.
void ClampSizingRect(WindowPane* pane, WPARAM edge, RECT* dragRect);
// The frame's metrics and the content limits a drag of its edge keeps to.
struct DragFrame {
  int32_t fx, fy, caption, menu;
};
struct DragLimits {
  int32_t minWidth, maxWidth, minHeight, maxHeight;
};
void ClampDragRect(WPARAM edge, RECT* drag, const RECT& client, const DragFrame& frame, const DragLimits& limits);
void CALLBACK TrayClickTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
// WM_MOVE, WM_SIZE and WM_SIZING are ignored while the gate is shut, as it
// is while a window is being built.
void SetSizeGate(bool open);
bool SizeGateOpen();
// The registered "TaskbarCreated" message.
UINT TaskbarCreatedMessage();
