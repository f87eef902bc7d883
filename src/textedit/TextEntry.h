#pragma once
// The window procedures ask the text controls about their panes through this header.
#include <windows.h>

class SubPane;

// The pane of an EditField, TextField or TextArea, or a list box's cell editor.
bool PaneIsTextEntry(SubPane* pane);
// Whether a text entry keeps Tab and Return keys as text (a text area).
bool TextEntryKeepsTab(SubPane* pane);
bool TextEntryKeepsReturn(SubPane* pane);
// The text control's background brush, with the colours set on the device
// context; nil when it has none.
HBRUSH TextEntryColorBrush(SubPane* pane, HDC dc);
