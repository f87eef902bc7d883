#pragma once
// New windows and dialogs are placed on the right screen through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"

// The screen that overlaps the rectangle most; with no overlap, the screen
// whose top-left corner is nearest to the rectangle's.
int32_t ScreenIndexForRect(const Rect16& rect);
// The same choice among the given screen rectangles.
int32_t ScreenIndexAmong(const Rect16* screens, int32_t count, const Rect16& rect);
// Moves the rectangle into the work area of its screen, its top at least 25
// below the work area's top.
void KeepRectOnScreen(Rect16* rect);
// Placements: 0 offset, 1 over the parent window, 2 centred on the main
// screen, 3 and 5 centred on the screen of the window of the same kind,
// 4 staggered; then kept on screen.
void PlaceNewWindow(Rect16* rect, int32_t placement, int32_t frameType);
