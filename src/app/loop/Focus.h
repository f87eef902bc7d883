#pragma once
// Panes and controls read and move the keyboard focus and the mouse capture through this header.
#include "core/Export.h"

class SubPane;

SubPane* FocusedPane();
SubPane* CapturePane();

// Gives the keyboard focus to the pane's focus owner; the old focus pane is
// told first and may move the focus elsewhere itself.
void FocusPane(SubPane* pane);
QV_EXPORT void clearFocus();
void SetMouseCapturePane(SubPane* pane);
void ReleaseMouseCapture();
