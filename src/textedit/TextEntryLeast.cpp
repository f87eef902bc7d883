#include "textedit/TextEntry.h"

// There are no text controls yet, so no pane is a text entry.
bool PaneIsTextEntry(SubPane*) { return false; }
bool TextEntryKeepsTab(SubPane*) { return false; }
bool TextEntryKeepsReturn(SubPane*) { return false; }
HBRUSH TextEntryColorBrush(SubPane*, HDC) { return nullptr; }
