#pragma once
// Panes inside a tab panel draw the panel's themed page behind themselves through this header.
#include <windows.h>

class SubPane;

// The themed page of the tab panel the pane lies in, drawn into dc at the
// pane's own origin: by the parent itself when it is the panel, else the
// page part over the panel's area below its tabs. Placed by the windows'
// positions, so it holds while DrawInto has moved the pane's bounds.
void DrawTabPageBehind(SubPane* pane, HDC dc);
