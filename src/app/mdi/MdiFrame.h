#pragma once
// Start-up and the main loop reach the MDI frame through this header.
#include <windows.h>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The frame and its MDI client; nil outside MDI mode.
HWND MDIFrameWindow();
HWND MDIClientWindow();
// Makes the frame window (MDI mode is active once it exists).
void CreateMDIFrameWindow(int32_t width, int32_t height, const MORVstring& caption);
class WindowPane;
// A new MDI child of the client for the pane (its window word and handle are
// set while it is created); it becomes active once created.
HWND CreateMDIChildWindow(DWORD style, int32_t width, int32_t height, const MORVstring& title, WindowPane* pane);
LRESULT CALLBACK MDIFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MDIChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// True when the MDI accelerators took the message.
bool TranslateMDIAccelerators(MSG* message);
// Gives the application's menu bar to the frame (nil removes the frame's menu).
void InstallMDIMenuBar(RuntimeObject* menuBar);
// The Open sequence shows the frame when the application's MDIWindow object
// is marked visible and the frame is not.
void ShowMDIFrameIfWanted(RuntimeObject* mdiWindow);
