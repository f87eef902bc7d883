#include "app/windows/ViewPanes.h"

// No windows can be opened until the Window object lands.
bool AnyOpenViewPane() { return false; }
void CloseAllViewWindows() {}
bool WindowsAgreeToQuit() { return true; }
void CloseWindowsForQuit() {}
