#pragma once
// Native controls that hold other native controls answer their colour requests
// through this header.
#include <windows.h>

class Win32Control;

// A native control that is the parent window of other native controls (the
// tab control of those on its pages, the group box of those inside it) gets
// their WM_CTLCOLORBTN and WM_CTLCOLORSTATIC instead of a pane window: it
// answers with the child's own brush, as a pane window does. False when the
// message is another or the child has no brush of its own.
bool AnswerNativeChildColor(Win32Control* parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
