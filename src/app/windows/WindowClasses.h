#pragma once
// Start-up registers the library's window classes through this header; panes and windows name them from it.
#include <windows.h>

inline constexpr wchar_t kWindowClass[] = L"QVWindow";
inline constexpr wchar_t kModelessDialogClass[] = L"QV_ModelessDialog";
inline constexpr char kPaneClass[] = "QV_Pane";
inline constexpr char kCanvasPaneClass[] = "QV_CanvasPane";
// The resource id of the application icon that the window classes show.
inline constexpr int kApplicationIcon = 102;

// Registers "QVWindow", "QV_Pane", "QV_CanvasPane" and, when the system
// dialog class can be read, "QV_ModelessDialog"; once, at start-up.
void RegisterWindowClasses();
// The instance the classes are registered for and their windows made with.
HINSTANCE WindowInstance();

// True when the window's class name equals `name` without regard to case.
bool WindowClassIs(HWND window, const char* name);
// One of the system's edit classes ("Edit" and the RichEdit classes), without regard to case.
bool IsEditClassName(const char* name);
// A "QV_Pane" or "QV_CanvasPane" window, which keeps its pane in word 0.
bool IsFrameworkPaneWindow(HWND window);
