#pragma once
// Panes draw the small themed or classic parts they share (arrow buttons, edit frames) through this header.
#include <windows.h>

#include <cstdint>

// Direction 0 first (left, with a bar), 1 left, 2 and 3 no glyph, 4 last
// (right, with a bar), 5 right; state 0 normal, 1 hot, 2 pressed, 3 disabled.
void DrawArrowButton(HDC dc, int32_t direction, int32_t state, const RECT& rect);
// The sunken frame of an edit field, themed when visual styles are active
// (and a theme opens) and classicOnly is false, else classic.
void DrawEditFrame(HDC dc, bool enabled, const RECT& rect, bool classicOnly);
void DrawThemedEditFrame(HDC dc, bool enabled, const RECT& rect);
void DrawClassicEditFrame(HDC dc, const RECT& rect);
