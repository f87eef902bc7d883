#pragma once
// Window classes and message pumps reach the library's window procedures through this header.
#include <windows.h>

#include <cstdint>

class SubPane;
class WindowPane;

// "QVWindow" and "QV_ModelessDialog".
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// "QV_Pane" and "QV_CanvasPane".
LRESULT CALLBACK PaneProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Hands notifications sent to a parent window to the native control that
// caused them; true when fully handled (then *result holds the answer where
// the message has one).
bool ReflectMessageToControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT* result);
// True when an enabled menu item of the id ran its action.
bool MenuCommand(uint16_t commandId);

// The pane kept in window word 0, or nil.
SubPane* PaneOfWindow(HWND window);
WindowPane* WindowPaneOfWindow(HWND window);

// A typed character for the pane: KeyDown below 256, KeyDownUnicode above.
bool OfferCharacter(SubPane* pane, uint32_t character);
// The brush of the text entry whose control window asks for its colours;
// false when it is none or has none.
bool AnswerTextEntryColor(HWND control, HDC dc, LRESULT* result);

// The pane window procedure's own handling; false for default processing.
bool HandlePaneMessage(SubPane* pane, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result);
