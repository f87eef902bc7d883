#pragma once
// The main loop and the quit sequence reach the application's open windows through this header.

// The application's list of open view panes is not empty.
bool AnyOpenViewPane();
// Closes the first open view pane until the list is empty or its first pane
// does not change.
void CloseAllViewWindows();
// Asks every framework window, top-level ones in EnumWindows order and then
// the MDI children, whether it may close for quitting: a view pane whose
// Window has a CancelClose handler asks it (with appQuitting true; exactly 1
// refuses), one that lost its Window refuses, every other pane agrees.
bool WindowsAgreeToQuit();
// Closes every framework window in that order, forced and without a second
// CancelClose, ending at a view pane that lost its Window or at a close that
// reports itself cancelled.
void CloseWindowsForQuit();
