#pragma once
// The window procedures measure and draw owner-drawn menu entries through this header.
#include <windows.h>

#include "strings/classic/StringRecord.h"

// The entry's implementation is its item data; both always answer true.
bool MeasureMenuItem(MEASUREITEMSTRUCT* item);
bool DrawMenuItem(DRAWITEMSTRUCT* item);
// The text left-aligned and the shortcut right-aligned in the rectangle.
void DrawMenuItemText(HDC dc, const RECT& rect, const MORVstring& text, const MORVstring& shortcut,
                      COLORREF colour);
